/*
 * Runs the squad editor. The constructor lays out the widgets, and setUp loads the season, fills
 * the grid, starts reading the team photo and connects the buttons. An edit to a player takes the
 * selected row, writes the change through DaoGiocatore, and only on success updates the grid and
 * has the session's season read its players again. Photos come back from popups through callbacks:
 * the picture is stored first, then shown in its frame. Popups, the form and the photo loader can
 * finish late or vanish early, so they are held and called through guarded pointers.
 */
#include "RosaScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "RosaGrid.h"
#include "RosaModel.h"
#include "Session.h"
#include "SessionKeys.h"
#include "dao/DaoGiocatore.h"
#include "entity/Stagione.h"
#include "gui/UpinsertGiocGui.h"
#include "inserisci_squadra_305.h"
#include "logo_inserisci_24.h"
#include "screens/SceneNames.h"
#include "screens/home/PhotoLoader.h"
#include "styles/CustomRowColors.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"
#include "tools/Popup_ok.h"
#include "tools/Popup_scatta_carica.h"
#include "tools/Popup_si_annulla.h"
#include "utils/Clock.h"
#include "utils/ErrorGuard.h"
#include "utils/ImgUtility.h"
#include "widgets/SeasonHeading.h"
#include "widgets/inserisci_foto_150.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int Left = RosaScreen::GRID_X;
constexpr int Right = Left + RosaGrid::WIDTH;
// The heading, the buttons and the caption end here: the top right corner is the picture frames'.
constexpr int BandRight = 880;
constexpr int FrameTop = 8;
constexpr int ButtonsTop = SeasonHeading::HEIGHT + 20;
constexpr int ButtonHeight = 72;
constexpr int ButtonGap = 14;
// The caption gets the height left between the buttons and the grid. It starts at the heading's
// height plus 98 (20 + 72 + 6), which leaves 126 minus the heading's height above GRID_Y at 224.
constexpr int CaptionTop = ButtonsTop + ButtonHeight + 6;
constexpr int BottomTop = RosaScreen::GRID_Y + RosaGrid::HEIGHT + 12;
constexpr int BottomHeight = 60;

// Builds one entry of the colour key. The attivo value is the same 1 or 0 that the rows hold, so
// the key follows a change of the row colours.
QWidget *legenda(const QString &text, int attivo, QWidget *parent)
{
    auto *item = new QWidget(parent);
    auto *layout = new QHBoxLayout(item);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // A swatch of the rows' own colour, as the grid's cell paints it.
    QPixmap swatch(26, 26);
    swatch.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the label.
        QPainter p(&swatch);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 1));
        p.setBrush(CustomRowColors::sfondo(attivo, false));
        // The half pixel offset centres the 1 pixel pen on whole pixels: the outline runs from 0.5
        // to 25.5 and so fills the 26 pixel swatch exactly without being cut.
        p.drawRoundedRect(QRectF(0.5, 0.5, 25, 25), 6, 6);
    }
    auto *chip = new QLabel(item);
    chip->setPixmap(swatch);
    auto *label = new QLabel(text, item);
    label->setObjectName(QStringLiteral("legenda_testo"));
    layout->addWidget(chip);
    layout->addWidget(label);
    return item;
}

} // namespace

RosaScreen::RosaScreen(DocumentClass &window) : Screen(window)
{
    m_heading = new SeasonHeading(this, BandRight);
    // These labels belong to the heading; the screen only keeps pointers to them.
    campoSocieta = m_heading->societa();
    campoAnnoStagione = m_heading->stagione();
    campoCategoria = m_heading->categoria();
    campoMister = m_heading->mister();

    ins_giocmod_btn = OrvaldaStyle::button(QStringLiteral("ins_giocmod_btn"), QStringLiteral("Nuovo\ngiocatore"),
                                           OrvaldaStyle::Variant::Confirm, this);
    modif_giocmod_btn = OrvaldaStyle::button(QStringLiteral("modif_giocmod_btn"), QStringLiteral("Modifica\ngiocatore"),
                                             OrvaldaStyle::Variant::Primary, this);
    ritira_giocmod_btn = OrvaldaStyle::button(QStringLiteral("ritira_giocmod_btn"), QStringLiteral("Ritira\ngiocatore"),
                                              OrvaldaStyle::Variant::Primary, this);
    riabilita_giocmod_btn =
        OrvaldaStyle::button(QStringLiteral("riabilita_giocmod_btn"), QStringLiteral("Riabilita\ngiocatore"),
                             OrvaldaStyle::Variant::Primary, this);
    canc_giocmod_btn = OrvaldaStyle::button(QStringLiteral("canc_giocmod_btn"), QStringLiteral("Elimina\ngiocatore"),
                                            OrvaldaStyle::Variant::Danger, this);
    const QList<QPushButton *> azioni{ins_giocmod_btn, modif_giocmod_btn, ritira_giocmod_btn, riabilita_giocmod_btn,
                                      canc_giocmod_btn};
    const int n = int(azioni.size());
    // Five buttons with four gaps share 880 - 40 - 56 = 784 pixels, which gives 156 each after
    // integer division. They start at 40, 210, 380, 550 and 720, and the last ends at 876, just
    // inside the band.
    const int buttonWidth = (BandRight - Left - ButtonGap * (n - 1)) / n;
    for (int i = 0; i < n; ++i) {
        azioni.at(i)->setProperty("rosa", true);
        azioni.at(i)->setGeometry(Left + i * (buttonWidth + ButtonGap), ButtonsTop, buttonWidth, ButtonHeight);
    }

    auto *titolo = new QLabel(QStringLiteral("Giocatori della rosa"), this);
    titolo->setObjectName(QStringLiteral("titolo_rosa"));
    titolo->setGeometry(Left + 2, CaptionTop, 420, GRID_Y - CaptionTop);
    auto *legende = new QWidget(this);
    auto *legendeLayout = new QHBoxLayout(legende);
    legendeLayout->setContentsMargins(0, 0, 0, 0);
    legendeLayout->setSpacing(28);
    legendeLayout->addWidget(legenda(QStringLiteral("Attivo"), 1, legende));
    legendeLayout->addWidget(legenda(QStringLiteral("Ritirato"), 0, legende));
    // The size has to be settled first, because the next line uses the width to align the key to
    // the right and the height to centre it.
    legende->adjustSize();
    legende->move(BandRight - legende->width(), CaptionTop + (GRID_Y - CaptionTop - legende->height()) / 2);

    rosa = new RosaModel(this);
    lista_giocatori_grid = new RosaGrid(rosa, this);
    lista_giocatori_grid->move(GRID_X, GRID_Y);
    // Selection is the one trigger for the photo frame: a tap on a row and clearSelection both
    // arrive at gioc_selected.
    connect(lista_giocatori_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ErrorGuard::run("gioc_selected", [this] { gioc_selected(); }); });

    condividistagione_btn =
        OrvaldaStyle::button(QStringLiteral("condividistagione_btn"), QStringLiteral("Condividi la rosa"),
                             OrvaldaStyle::Variant::Primary, this);
    condividistagione_btn->setGeometry(Left, BottomTop, 260, BottomHeight);
    escimod_btn = OrvaldaStyle::button(QStringLiteral("escimod_btn"), QStringLiteral("Esci"),
                                       OrvaldaStyle::Variant::Neutral, this);
    escimod_btn->setGeometry(Right - 180, BottomTop, 180, BottomHeight);

    // The player's photo at the stage's right edge, the team photo and the logo before it.
    inserisci_foto_mc = new inserisci_foto_150(this);
    // The frames are placed from right to left. The photo keeps the same margin from the stage's
    // right edge as the grid has on the left, and the team photo's place is worked out from it.
    inserisci_foto_mc->move(OrvaldaStyle::STAGE_WIDTH - Left - inserisci_foto_150::SIZE.width(), FrameTop);
    inserisci_foto_squadra_mc = new inserisci_squadra_305(this);
    const int teamLeft = inserisci_foto_mc->x() - 20 - inserisci_squadra_305::SIZE.width();
    inserisci_foto_squadra_mc->move(teamLeft, FrameTop + 4);
    logo_mc = new logo_inserisci_24(this);
    // Centres the logo under the team photo.
    logo_mc->move(teamLeft + (inserisci_squadra_305::SIZE.width() - logo_inserisci_24::SIZE.width()) / 2,
                  inserisci_foto_squadra_mc->geometry().bottom() + 14);
}

RosaScreen::~RosaScreen()
{
    // The form and the photo popups lie in the popup layer while the visit lasts; they go with it.
    delete upinsert;
    // This still uses the team photo frame, which is alive here: child widgets are destroyed only
    // after this body has run.
    forgetPhotos();
}

// A limit of 25 gives "... il limite massimo di 25 giocatori nella rosa".
QString RosaScreen::messaggioLimite(int limite)
{
    return MSG_LIMITE + QString::number(limite) + MSG_LIMITE_FINE;
}

// Prepares a visit; the position is not used. The order matters: the season must be known before
// the rows are built, and the previous visit's photos and popups must be gone before new ones are
// made.
void RosaScreen::setUp(int)
{
    Session &session = App::getSession();
    // The template is dropped on this path too, or a later visit with a season would copy its
    // players into that one.
    if (!session.exists(SessionKeys::CUR_STAGIONE)) {
        // Nothing to edit without a season: the home screen says what to do.
        doc().template_stagione.reset();
        doc().showPosition(SceneNames::HOME, 1);
        return;
    }
    const auto stagione = session.value<Stagione>(SessionKeys::CUR_STAGIONE);
    // The team photo and logo handlers save and delete through this copy, so it has to be set
    // before their popups can answer.
    doc().stagione = stagione;
    // Every change is written at once: nothing here is ever left unsaved.
    doc().modified = false;
    m_idStagione = stagione.getId();
    m_heading->fill(stagione, App::get_mister());

    // Noted before the rows are built, as it decides whether the session must be refreshed
    // afterwards.
    const bool conModello = doc().template_stagione.has_value();
    rosa->setRighe(righe(stagione));
    if (conModello) {
        // The copies were inserted after the session's season was read, so its player list is out
        // of date. Dropping the template afterwards keeps the next visit from inserting the same
        // players again.
        rileggi_giocatori();
        doc().template_stagione.reset();
    }
    lista_giocatori_grid->clearSelection();
    // Cleared explicitly, because clearing a selection that is already empty emits no change and
    // gioc_selected would not run.
    inserisci_foto_mc->carica_foto_anteprima(QImage());

    forgetPhotos();
    // A season without a team photo file skips the loader, and the frame stays empty as
    // forgetPhotos left it.
    if (const auto file = stagione.getFotoSquadraFile()) {
        auto *loader = new PhotoLoader(this);
        // Kept so that a later save or delete of the team photo can stop a read that is still
        // going on.
        fileLoaderSq = loader;
        // Loading goes in two steps: the bytes read are passed to loadFotoSquadra, which asks the
        // same loader to decode them, and the decoded picture then reaches displayImageEvent.
        connect(loader, &PhotoLoader::bytesRead, this, [this](const QByteArray &bytes) {
            ErrorGuard::run("loadFotoSquadra", [&] { loadFotoSquadra(bytes); });
        });
        connect(loader, &PhotoLoader::readFailed, this,
                [this] { ErrorGuard::run("loaderIOErrorHandlerSquadra", [this] { loaderIOErrorHandlerSquadra(); }); });
        // Bytes that are no picture are as unreadable as a file that cannot be read.
        connect(loader, &PhotoLoader::decodeFailed, this,
                [this] { ErrorGuard::run("loaderIOErrorHandlerSquadra", [this] { loaderIOErrorHandlerSquadra(); }); });
        connect(loader, &PhotoLoader::decoded, this, [this](const QImage &picture) {
            ErrorGuard::run("displayImageEvent", [&] { displayImageEvent(picture); });
        });
        // Started only after the connections above, so that no result can be missed.
        loader->load(*file);
    }
    // Made without a picture: the player can change between taps, so show_popup_foto hands over
    // the selected one's photo at each opening.
    pp_scatta_foto = photoPopup(QStringLiteral("faccia"), QImage(), &RosaScreen::foto_scelta, &RosaScreen::canc_foto);

    wire(inserisci_foto_mc, &QAbstractButton::clicked, &RosaScreen::show_popup_foto);
    wire(inserisci_foto_squadra_mc, &QAbstractButton::clicked, &RosaScreen::show_popup_foto_squadra);
    wire(logo_mc, &QAbstractButton::clicked, &RosaScreen::show_popup_logo);
    wire(ins_giocmod_btn, &QAbstractButton::pressed, &RosaScreen::inserisci_gioc_popup);
    wire(modif_giocmod_btn, &QAbstractButton::clicked, &RosaScreen::modifica_giocatore);
    wire(canc_giocmod_btn, &QAbstractButton::pressed, &RosaScreen::canc_from_list_edit);
    wire(ritira_giocmod_btn, &QAbstractButton::pressed, &RosaScreen::ritira_giocatore);
    wire(riabilita_giocmod_btn, &QAbstractButton::pressed, &RosaScreen::riabilita_giocatore);
    wire(condividistagione_btn, &QAbstractButton::clicked, &RosaScreen::condividi_stagione);
    wire(escimod_btn, &QAbstractButton::pressed, &RosaScreen::esci_rosa);
}

// With a template pending this is more than a read: it inserts players into the season. It must
// therefore run once per template, which setUp ensures by resetting the template afterwards.
QList<QVariantMap> RosaScreen::righe(const Stagione &stagione)
{
    if (doc().template_stagione)
        return copiaModello(*doc().template_stagione, stagione.getId());
    // The session's season holds its players as last read: every change to the squad reads them
    // again, so they are the stored ones. Their photos are decoded here, once, for the grid to keep
    // while the editor is shown. A season without its list reads it.
    const QList<Giocatore> giocatori =
        stagione.hasGiocatori() ? stagione.getGiocatori() : DaoGiocatore::getGiocatoriByIdStagione(stagione.getId());
    QList<QVariantMap> result;
    for (const Giocatore &g : giocatori)
        result.append(RosaModel::rigaDi(g));
    return result;
}

// Each template player becomes a player of the new season, withdrawn ones withdrawn, photo included;
// one whose insert fails is left out and the others go on.
QList<QVariantMap> RosaScreen::copiaModello(const Stagione &modello, int idStagione)
{
    QList<QVariantMap> result;
    // One time for the whole batch, so the copied players share the same insertion moment.
    const QDateTime adesso = Clock::now();
    for (const Giocatore &g : modello.getGiocatori()) {
        QVariantMap riga = RosaModel::rigaDi(g);
        // The insert takes the photo as text, while rigaDi supplies only the image.
        riga.insert(RosaModel::FOTO_STR, ImgUtility::BmpDataToString(riga.value(RosaModel::FOTO_BMP).value<QImage>()));
        // Clears the template player's id, so the new row cannot be taken for the old player. The
        // real id replaces it once the insert has returned one.
        riga.insert(RosaModel::ID, -1);
        const int id = DaoGiocatore::insert_giocatore(idStagione, riga, adesso);
        if (id == -1)
            continue;
        riga.insert(RosaModel::ID, id);
        result.append(riga);
    }
    return result;
}

// Makes the form on first use and again if it has been deleted, since the guarded pointer is then
// null. The callback holds the screen through a guarded pointer too, so a form that answers after
// the screen is gone does nothing.
UpinsertGiocGui *RosaScreen::form()
{
    if (!upinsert) {
        QPointer<RosaScreen> self(this);
        upinsert = new UpinsertGiocGui([self](const QString &mode) {
            if (self)
                self->inserisci_gioc(mode);
        });
    }
    return upinsert;
}

// Makes a new popup for each message; the screen keeps no pointer to it.
void RosaScreen::messaggio(const QString &text)
{
    (new Popup_ok(text))->addTo(doc().popupLayer());
}

void RosaScreen::inserisci_gioc_popup()
{
    const int limite = doc().LIMITE_GIOCATORI;
    // Checked before the form opens, so nobody fills it in for nothing. With a limit of 25, the
    // form opens at 24 rows and the message appears at 25.
    if (rosa->rowCount() >= limite) {
        messaggio(messaggioLimite(limite));
        return;
    }
    UpinsertGiocGui *f = form();
    f->prepare_insert();
    f->apri(doc().popupLayer());
}

void RosaScreen::modifica_giocatore()
{
    const int row = lista_giocatori_grid->selectedRow();
    if (row < 0) {
        messaggio(MSG_SELEZIONA_MODIFICA);
        return;
    }
    // The id is remembered instead of the row number, because a sort would make the number point
    // at another player by the time the form answers.
    m_idInModifica = rosa->riga(row).value(RosaModel::ID).toInt();
    UpinsertGiocGui *f = form();
    f->prepare_mod(rosa->riga(row));
    f->apri(doc().popupLayer());
}

// Called back by the form with the mode it was opened in. The values are read from the form,
// written to the database, and only then shown in the grid.
void RosaScreen::inserisci_gioc(const QString &mode)
{
    UpinsertGiocGui *f = form();
    if (mode == UpinsertGiocGui::MODE_NEW) {
        // A new player starts active and without a photo; the photo is added later through the
        // frame. The id of -1 is a placeholder until the insert returns the real one.
        QVariantMap riga{
            {RosaModel::ID, -1},
            {RosaModel::FOTO_BMP, QImage()},
            {RosaModel::FOTO_STR, QString()},
            {RosaModel::FOTO, RosaModel::NO},
            {RosaModel::ATTIVO, 1},
            {RosaModel::NOME, f->getNome()},
            {RosaModel::COGNOME, f->getCognome()},
            {RosaModel::ANNO, f->getData()},
            {RosaModel::RUOLO, f->getRuolo()},
            {RosaModel::TELEFONO, f->getTelefono()},
        };
        const int id = DaoGiocatore::insert_giocatore(m_idStagione, riga, f->getInsertFrom());
        if (id == -1) {
            messaggio(MSG_NON_INSERITO);
        } else {
            // The real id must be in the row before it joins the grid, since later changes, photos
            // and deletion address the player by it.
            riga.insert(RosaModel::ID, id);
            rosa->append(riga);
            rileggi_giocatori();
        }
    } else if (mode == UpinsertGiocGui::MODE_MOD) {
        // The row is looked up again from the id. If the player is no longer in the grid, nothing
        // is written.
        const int row = rosa->rigaConId(m_idInModifica);
        if (row < 0)
            return;
        // Starting from the held row keeps what the form does not edit here: the id, the active
        // flag and the photo keys.
        QVariantMap riga = rosa->riga(row);
        riga.insert(RosaModel::NOME, f->getNome());
        riga.insert(RosaModel::COGNOME, f->getCognome());
        riga.insert(RosaModel::ANNO, f->getData());
        riga.insert(RosaModel::RUOLO, f->getRuolo());
        riga.insert(RosaModel::TELEFONO, f->getTelefono());
        // The row takes the new values only once they are stored.
        if (DaoGiocatore::modifica_giocatore(riga) == 0) {
            rosa->setRiga(row, riga);
            rileggi_giocatori();
        } else {
            messaggio(MSG_NON_MODIFICATO);
        }
    }
    // Runs after success and failure alike, and through gioc_selected it also empties the photo
    // frame.
    lista_giocatori_grid->clearSelection();
}

void RosaScreen::canc_from_list_edit()
{
    const int row = lista_giocatori_grid->selectedRow();
    if (row < 0) {
        messaggio(MSG_SELEZIONA_ELIMINA);
        return;
    }
    // The question is answered later, so the id is captured now and the row is looked up again on
    // confirmation.
    const int id = rosa->riga(row).value(RosaModel::ID).toInt();
    QPointer<RosaScreen> self(this);
    (new Popup_si_annulla(DOMANDA_ELIMINA))
        ->onSi([self, id] {
            if (self)
                self->cancella_giocatore_action(id);
        })
        ->addTo(doc().popupLayer());
}

// Deletes from the database first, so on failure the player stays in the grid. The season id goes
// along with the player id.
void RosaScreen::cancella_giocatore_action(int idGiocatore)
{
    if (DaoGiocatore::elimina_giocatore(idGiocatore, m_idStagione) != 0) {
        messaggio(MSG_ERRORE_ELIMINA);
        return;
    }
    // If the id is not found, rigaConId gives -1 and removeRiga ignores it.
    rosa->removeRiga(rosa->rigaConId(idGiocatore));
    lista_giocatori_grid->clearSelection();
    rileggi_giocatori();
}

void RosaScreen::ritira_giocatore()
{
    setAttivo(0, MSG_SELEZIONA_RITIRA);
}

void RosaScreen::riabilita_giocatore()
{
    setAttivo(1, MSG_SELEZIONA_RIABILITA);
}

// Shared by withdraw and re-enable, which differ only in the flag and in the message shown when no
// row is selected.
void RosaScreen::setAttivo(int attivo, const QString &senzaSelezione)
{
    const int row = lista_giocatori_grid->selectedRow();
    if (row < 0) {
        messaggio(senzaSelezione);
        return;
    }
    QVariantMap riga = rosa->riga(row);
    // A player already in the wanted state needs no write and no message.
    if (riga.value(RosaModel::ATTIVO).toInt() == attivo)
        return;
    riga.insert(RosaModel::ATTIVO, attivo);
    if (DaoGiocatore::modifica_giocatore(riga) != 0) {
        messaggio(MSG_NON_MODIFICATO);
        return;
    }
    // Only the data of the row changes, so the player stays selected and can be switched back at
    // once.
    rosa->setRiga(row, riga);
    rileggi_giocatori();
}

void RosaScreen::condividi_stagione()
{
    // Without a current season the tap does nothing.
    if (App::getSession().exists(SessionKeys::CUR_STAGIONE))
        doc().showPosition(SceneNames::STAGIONECONDIVIDI, 1);
}

void RosaScreen::esci_rosa()
{
    doc().showPosition(SceneNames::HOME, 1);
}

// Must follow each stored change to the players. Otherwise the session keeps the old list, and
// righe, which prefers that list to a new read, would show it at the next visit.
void RosaScreen::rileggi_giocatori()
{
    Session &session = App::getSession();
    if (!session.exists(SessionKeys::CUR_STAGIONE))
        return;
    auto stagione = session.value<Stagione>(SessionKeys::CUR_STAGIONE);
    stagione.reload_giocatori();
    // The reloaded season is put back in both places, so that the session and the window hold the
    // same players.
    session.set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(stagione));
    doc().stagione = stagione;
}

// Drops what belongs to one visit: the running read, the held pictures and the three popups. It is
// used at the start of a visit and on destruction, and works when nothing has been made yet, since
// deleting a null pointer does nothing.
void RosaScreen::forgetPhotos()
{
    // Goes first, so that a read from the previous visit cannot deliver its picture into the new
    // one.
    delete fileLoaderSq;
    imgSquadraBD = QImage();
    imgLogoBD = QImage();
    for (QPointer<Popup_scatta_carica> *popup : {&pp_scatta_foto, &pp_scatta_foto_squadra, &pp_scatta_logo}) {
        delete popup->data();
        *popup = nullptr;
    }
    inserisci_foto_squadra_mc->carica_foto_anteprima_squadra(QImage());
}

// Builds a popup whose save and delete answers are sent to the given member functions. The popup
// can outlive the screen, so both callbacks check a guarded pointer before they call.
Popup_scatta_carica *RosaScreen::photoPopup(const QString &kind, const QImage &picture, void (RosaScreen::*saved)(),
                                            void (RosaScreen::*deleted)())
{
    QPointer<RosaScreen> self(this);
    // The names are held as byte arrays and captured by copy, because the raw pointer passed to
    // ErrorGuard needs storage that is still there when the callback runs.
    const QByteArray savedName = kind.toLatin1() + " saved";
    const QByteArray deletedName = kind.toLatin1() + " deleted";
    return new Popup_scatta_carica(
        kind, picture,
        [self, saved, savedName] {
            if (self)
                ErrorGuard::run(savedName.constData(), [&] { (self->*saved)(); });
        },
        [self, deleted, deletedName] {
            if (self)
                ErrorGuard::run(deletedName.constData(), [&] { (self->*deleted)(); });
        });
}

void RosaScreen::keepInPopup(Popup_scatta_carica *popup, const QImage &picture)
{
    QPointer<Popup_scatta_carica> guarded(popup);
    // A zero timer runs once control is back in the event loop, thus after the popup's own delete
    // handling. Setting the picture directly would let that handling clear it again. The popup may
    // be gone by then, hence the guard.
    QTimer::singleShot(0, this, [guarded, picture] {
        if (guarded)
            guarded->set_anteprima(picture);
    });
}

void RosaScreen::reselect(int row, const QVariantMap &riga)
{
    // Selecting a row that is already selected may emit no change, so foto_scelta and canc_foto
    // update the photo frame themselves after this call.
    rosa->setRiga(row, riga);
    lista_giocatori_grid->selectRow(row);
}

// Shows the selected player's photo; with no selection or no photo, a null image empties the
// frame.
void RosaScreen::gioc_selected()
{
    const int row = lista_giocatori_grid->selectedRow();
    inserisci_foto_mc->carica_foto_anteprima(row < 0 ? QImage()
                                                     : rosa->riga(row).value(RosaModel::FOTO_BMP).value<QImage>());
}

void RosaScreen::show_popup_foto()
{
    const int row = lista_giocatori_grid->selectedRow();
    if (row < 0) {
        messaggio(MSG_SELEZIONA_FOTO);
        return;
    }
    if (!pp_scatta_foto)
        return;
    // Replaces whatever the popup held for the player shown before.
    pp_scatta_foto->set_anteprima(rosa->riga(row).value(RosaModel::FOTO_BMP).value<QImage>());
    PopupLayer::add(pp_scatta_foto, doc().popupLayer());
}

// Stores the picture chosen in the popup for the selected player. The selection is read again
// here, and without a row, a popup or a picture nothing happens.
void RosaScreen::foto_scelta()
{
    const int row = lista_giocatori_grid->selectedRow();
    if (!pp_scatta_foto || row < 0)
        return;
    const QImage picture = pp_scatta_foto->getBitmapData();
    if (picture.isNull())
        return;
    // The database gets the resized picture as text, and the frame shows that same one. The row in
    // the grid keeps the picture as it was chosen.
    const QImage half = ImgUtility::resize(picture);
    const QString text = ImgUtility::BmpDataToString(half);
    QVariantMap riga = rosa->riga(row);
    // A conversion that yields no text counts as a failure, and the short circuit keeps it from
    // being written.
    if (text.isEmpty() || DaoGiocatore::modifica_foto_giocatore(riga.value(RosaModel::ID).toInt(), text) != 0) {
        messaggio(MSG_ERRORE_SALVA_FOTO);
        return;
    }
    // The flag, the image and the text change together, so the grid's photo mark and the popup's
    // next preview agree.
    riga.insert(RosaModel::FOTO, RosaModel::SI);
    riga.insert(RosaModel::FOTO_BMP, picture);
    riga.insert(RosaModel::FOTO_STR, text);
    reselect(row, riga);
    inserisci_foto_mc->carica_foto_anteprima(half);
    rileggi_giocatori();
}

void RosaScreen::canc_foto()
{
    const int row = lista_giocatori_grid->selectedRow();
    if (row < 0)
        return;
    QVariantMap riga = rosa->riga(row);
    // Removing a photo is the same database call as saving one, with an empty text.
    if (DaoGiocatore::modifica_foto_giocatore(riga.value(RosaModel::ID).toInt(), QString()) != 0) {
        messaggio(MSG_ERRORE_ELIMINA_FOTO);
        // The row is untouched on failure, so its image is what the popup has to show again.
        keepInPopup(pp_scatta_foto, riga.value(RosaModel::FOTO_BMP).value<QImage>());
        return;
    }
    riga.insert(RosaModel::FOTO, RosaModel::NO);
    riga.insert(RosaModel::FOTO_BMP, QImage());
    riga.insert(RosaModel::FOTO_STR, QString());
    reselect(row, riga);
    inserisci_foto_mc->carica_foto_anteprima(QImage());
    rileggi_giocatori();
}

// The team photo popup is made at the first tap of the visit, with the team photo known then (none
// while the file is still being read), and shown again as it was left on later taps.
void RosaScreen::show_popup_foto_squadra()
{
    if (!pp_scatta_foto_squadra)
        pp_scatta_foto_squadra = photoPopup(QStringLiteral("squadra"), imgSquadraBD, &RosaScreen::foto_squadra_scelta,
                                            &RosaScreen::canc_foto_squadra);
    PopupLayer::add(pp_scatta_foto_squadra, doc().popupLayer());
}

// A file that cannot be written or deleted is said at once; the frame and the held picture then
// stay as they were, so what is shown is what is stored.
void RosaScreen::foto_squadra_scelta()
{
    if (!pp_scatta_foto_squadra)
        return;
    const QImage picture = pp_scatta_foto_squadra->getBitmapData();
    if (picture.isNull())
        return;
    // A missing season is treated like a failed save, so the user is told instead of seeing a
    // picture that was not stored.
    if (!doc().stagione || !doc().stagione->saveFotoSquadra(picture)) {
        messaggio(MSG_ERRORE_SALVA_FOTO);
        return;
    }
    // Stops a read of the old file that is still running; it would otherwise finish later and put
    // the old picture over the new one.
    delete fileLoaderSq;
    imgSquadraBD = picture;
    inserisci_foto_squadra_mc->carica_foto_anteprima_squadra(imgSquadraBD);
}

void RosaScreen::canc_foto_squadra()
{
    // Without a season there is nothing to delete, and the frame is simply cleared.
    if (doc().stagione && !doc().stagione->deleteFotoSquadra()) {
        messaggio(MSG_ERRORE_ELIMINA_FOTO);
        keepInPopup(pp_scatta_foto_squadra, imgSquadraBD);
        return;
    }
    // As after a save, a late read must not bring the deleted picture back.
    delete fileLoaderSq;
    imgSquadraBD = QImage();
    inserisci_foto_squadra_mc->carica_foto_anteprima_squadra(QImage());
}

void RosaScreen::show_popup_logo()
{
    if (!pp_scatta_logo) {
        // The logo is taken from its frame, not from a loader of this screen. It is also kept in
        // imgLogoBD, so a failed delete can put it back in the popup.
        imgLogoBD = logo_mc->anteprima_logo();
        pp_scatta_logo =
            photoPopup(QStringLiteral("logo"), imgLogoBD, &RosaScreen::foto_logo_scelta, &RosaScreen::canc_foto_logo);
    }
    PopupLayer::add(pp_scatta_logo, doc().popupLayer());
}

// Works like the team photo, with no loader to stop: store first, then update the held picture and
// the frame.
void RosaScreen::foto_logo_scelta()
{
    if (!pp_scatta_logo)
        return;
    const QImage picture = pp_scatta_logo->getBitmapData();
    if (picture.isNull())
        return;
    if (!doc().stagione || !doc().stagione->saveFotoLogo(picture)) {
        messaggio(MSG_ERRORE_SALVA_FOTO);
        return;
    }
    imgLogoBD = picture;
    logo_mc->carica_foto_anteprima_logo(imgLogoBD);
}

void RosaScreen::canc_foto_logo()
{
    if (doc().stagione && !doc().stagione->deleteFotoLogo()) {
        messaggio(MSG_ERRORE_ELIMINA_FOTO);
        // imgLogoBD still holds the stored logo here, because it is cleared only after a
        // successful delete.
        keepInPopup(pp_scatta_logo, imgLogoBD);
        return;
    }
    imgLogoBD = QImage();
    logo_mc->carica_foto_anteprima_logo(QImage());
}

void RosaScreen::loadFotoSquadra(const QByteArray &bytes)
{
    // The loader may have been deleted by a save, a delete or a new visit, in which case the bytes
    // are dropped.
    if (fileLoaderSq)
        fileLoaderSq->decode(bytes);
}

void RosaScreen::displayImageEvent(const QImage &picture)
{
    // Held as well as shown: the team popup starts from this picture, and a failed delete restores
    // it.
    imgSquadraBD = picture;
    inserisci_foto_squadra_mc->carica_foto_anteprima_squadra(imgSquadraBD);
}

// Serves both a file that cannot be read and bytes that cannot be decoded. The held picture is not
// touched, and a new team photo can still be chosen.
void RosaScreen::loaderIOErrorHandlerSquadra()
{
    App::timer_popup(doc().popupLayer(), MSG_ERRORE_FOTO_SQUADRA);
}
