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
#include "screens/SceneNames.h"
#include "styles/CustomRowColors.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_ok.h"
#include "tools/Popup_si_annulla.h"
#include "utils/Clock.h"
#include "utils/ImgUtility.h"
#include "widgets/SeasonHeading.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Left = RosaScreen::GRID_X;
constexpr int Right = Left + RosaGrid::WIDTH;
// The heading, the buttons and the caption end here: the top right corner is the player photo's.
constexpr int BandRight = 1015;
constexpr int ButtonsTop = SeasonHeading::HEIGHT + 20;
constexpr int ButtonHeight = 72;
constexpr int ButtonGap = 14;
constexpr int CaptionTop = ButtonsTop + ButtonHeight + 6;
constexpr int BottomTop = RosaScreen::GRID_Y + RosaGrid::HEIGHT + 12;
constexpr int BottomHeight = 60;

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
        QPainter p(&swatch);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 1));
        p.setBrush(CustomRowColors::sfondo(attivo, false));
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
    legende->adjustSize();
    legende->move(BandRight - legende->width(), CaptionTop + (GRID_Y - CaptionTop - legende->height()) / 2);

    rosa = new RosaModel(this);
    lista_giocatori_grid = new RosaGrid(rosa, this);
    lista_giocatori_grid->move(GRID_X, GRID_Y);

    condividistagione_btn =
        OrvaldaStyle::button(QStringLiteral("condividistagione_btn"), QStringLiteral("Condividi la rosa"),
                             OrvaldaStyle::Variant::Primary, this);
    condividistagione_btn->setGeometry(Left, BottomTop, 260, BottomHeight);
    escimod_btn = OrvaldaStyle::button(QStringLiteral("escimod_btn"), QStringLiteral("Esci"),
                                       OrvaldaStyle::Variant::Neutral, this);
    escimod_btn->setGeometry(Right - 180, BottomTop, 180, BottomHeight);
}

RosaScreen::~RosaScreen()
{
    // The form lies in the popup layer while the visit lasts; it goes with the visit.
    delete upinsert;
}

QString RosaScreen::messaggioLimite(int limite)
{
    return MSG_LIMITE + QString::number(limite) + MSG_LIMITE_FINE;
}

void RosaScreen::setUp(int)
{
    Session &session = App::getSession();
    if (!session.exists(SessionKeys::CUR_STAGIONE)) {
        // Nothing to edit without a season: the home screen says what to do.
        doc().template_stagione.reset();
        doc().showPosition(SceneNames::HOME, 1);
        return;
    }
    const auto stagione = session.value<Stagione>(SessionKeys::CUR_STAGIONE);
    doc().stagione = stagione;
    // Every change is written at once: nothing here is ever left unsaved.
    doc().modified = false;
    m_idStagione = stagione.getId();
    m_heading->fill(stagione, App::get_mister());

    const bool conModello = doc().template_stagione.has_value();
    rosa->setRighe(righe(stagione));
    if (conModello) {
        rileggi_giocatori();
        doc().template_stagione.reset();
    }
    lista_giocatori_grid->clearSelection();

    wire(ins_giocmod_btn, &QAbstractButton::pressed, &RosaScreen::inserisci_gioc_popup);
    wire(modif_giocmod_btn, &QAbstractButton::clicked, &RosaScreen::modifica_giocatore);
    wire(canc_giocmod_btn, &QAbstractButton::pressed, &RosaScreen::canc_from_list_edit);
    wire(ritira_giocmod_btn, &QAbstractButton::pressed, &RosaScreen::ritira_giocatore);
    wire(riabilita_giocmod_btn, &QAbstractButton::pressed, &RosaScreen::riabilita_giocatore);
    wire(condividistagione_btn, &QAbstractButton::clicked, &RosaScreen::condividi_stagione);
    wire(escimod_btn, &QAbstractButton::pressed, &RosaScreen::esci_rosa);
}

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
    const QDateTime adesso = Clock::now();
    for (const Giocatore &g : modello.getGiocatori()) {
        QVariantMap riga = RosaModel::rigaDi(g);
        riga.insert(RosaModel::FOTO_STR, ImgUtility::BmpDataToString(riga.value(RosaModel::FOTO_BMP).value<QImage>()));
        riga.insert(RosaModel::ID, -1);
        const int id = DaoGiocatore::insert_giocatore(idStagione, riga, adesso);
        if (id == -1)
            continue;
        riga.insert(RosaModel::ID, id);
        result.append(riga);
    }
    return result;
}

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

void RosaScreen::messaggio(const QString &text)
{
    (new Popup_ok(text))->addTo(doc().popupLayer());
}

void RosaScreen::inserisci_gioc_popup()
{
    const int limite = doc().LIMITE_GIOCATORI;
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
    m_idInModifica = rosa->riga(row).value(RosaModel::ID).toInt();
    UpinsertGiocGui *f = form();
    f->prepare_mod(rosa->riga(row));
    f->apri(doc().popupLayer());
}

void RosaScreen::inserisci_gioc(const QString &mode)
{
    UpinsertGiocGui *f = form();
    if (mode == UpinsertGiocGui::MODE_NEW) {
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
            riga.insert(RosaModel::ID, id);
            rosa->append(riga);
            rileggi_giocatori();
        }
    } else if (mode == UpinsertGiocGui::MODE_MOD) {
        const int row = rosa->rigaConId(m_idInModifica);
        if (row < 0)
            return;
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
    lista_giocatori_grid->clearSelection();
}

void RosaScreen::canc_from_list_edit()
{
    const int row = lista_giocatori_grid->selectedRow();
    if (row < 0) {
        messaggio(MSG_SELEZIONA_ELIMINA);
        return;
    }
    const int id = rosa->riga(row).value(RosaModel::ID).toInt();
    QPointer<RosaScreen> self(this);
    (new Popup_si_annulla(DOMANDA_ELIMINA))
        ->onSi([self, id] {
            if (self)
                self->cancella_giocatore_action(id);
        })
        ->addTo(doc().popupLayer());
}

void RosaScreen::cancella_giocatore_action(int idGiocatore)
{
    if (DaoGiocatore::elimina_giocatore(idGiocatore, m_idStagione) != 0) {
        messaggio(MSG_ERRORE_ELIMINA);
        return;
    }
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

void RosaScreen::setAttivo(int attivo, const QString &senzaSelezione)
{
    const int row = lista_giocatori_grid->selectedRow();
    if (row < 0) {
        messaggio(senzaSelezione);
        return;
    }
    QVariantMap riga = rosa->riga(row);
    if (riga.value(RosaModel::ATTIVO).toInt() == attivo)
        return;
    riga.insert(RosaModel::ATTIVO, attivo);
    if (DaoGiocatore::modifica_giocatore(riga) != 0) {
        messaggio(MSG_NON_MODIFICATO);
        return;
    }
    rosa->setRiga(row, riga);
    rileggi_giocatori();
}

void RosaScreen::condividi_stagione()
{
    if (App::getSession().exists(SessionKeys::CUR_STAGIONE))
        doc().showPosition(SceneNames::STAGIONECONDIVIDI, 1);
}

void RosaScreen::esci_rosa()
{
    doc().showPosition(SceneNames::HOME, 1);
}

void RosaScreen::rileggi_giocatori()
{
    Session &session = App::getSession();
    if (!session.exists(SessionKeys::CUR_STAGIONE))
        return;
    auto stagione = session.value<Stagione>(SessionKeys::CUR_STAGIONE);
    stagione.reload_giocatori();
    session.set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(stagione));
    doc().stagione = stagione;
}
