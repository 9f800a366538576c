/*
 * Keeps the rail of menu buttons, the season bar and the photos on display throughout the home
 * scene. The constructor builds the widgets once; setUp, at position 1, reads the current season,
 * fills or blanks the season area, wires the buttons and starts loading the photos that have a
 * file. A photo takes two steps: the loader reports its bytes, this class hands them back for
 * decoding, and the finished picture arrives in a second signal. The menu buttons go through
 * toggle, and positionShown outlines the button that belongs to a position.
 */
#include "HomeScreen.h"

#include "App.h"
#include "CheckKeypress.h"
#include "DocumentClass.h"
#include "HomeArt.h"
#include "HomeBackdrop.h"
#include "HomeButton.h"
#include "LevelBadge.h"
#include "PhotoFrame.h"
#include "PhotoLoader.h"
#include "SeasonBar.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "Version.h"
#include "screens/SceneNames.h"
#include "screens/library/LivelliScreen.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"
#include "tools/Popup_scatta_carica.h"
#include "tools/Popup_si_annulla.h"
#include "widgets/ElidingLabel.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {
// Positions of the scene `home`.
constexpr int Home = 1;
constexpr int SeasonsPanel = 6;

// The rail and the bar that frame the home screen; they lie above the screens of the other
// positions, which show in the content area between them.
class FramePanel : public QWidget
{
public:
    FramePanel(QWidget *parent, const QRect &geometry) : QWidget(parent)
    {
        setGeometry(geometry);
        // With this attribute Qt does not erase the background before a paint, so paintEvent has
        // to cover the whole panel itself and fills rect() first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), HomeArt::frame());
        // A fine line where the frame meets the content area.
        p.setPen(QPen(QColor(255, 255, 255, 28), 1));
        // The x position tells the two panels apart. The rail sits at 0 and gets a line down its
        // right edge, starting below the bar; the bar starts at RAIL_WIDTH and gets a line along
        // its bottom. A rail moved away from 0 would be drawn as a bar.
        if (x() == 0)
            p.drawLine(width() - 1, HomeArt::BAR_HEIGHT, width() - 1, height());
        else
            p.drawLine(0, height() - 1, width(), height() - 1);
    }
};

QLabel *frameLabel(QWidget *parent, const char *name, int pixelSize, bool bold, const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(OrvaldaStyle::sansFont(pixelSize, bold));
    // QColor::name() writes #rrggbb, so the label takes the colour without its alpha.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    label->setAlignment(Qt::AlignCenter);
    // Plain text makes Qt show markup characters as they are instead of interpreting them.
    label->setTextFormat(Qt::PlainText);
    // Mouse events pass through the label to the widget beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

HomeButton *tile(QWidget *parent, const char *name, HomeArt::Icon icon, const QString &label, const QRect &geometry)
{
    auto *button = new HomeButton(icon, label, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}
} // namespace

HomeScreen::HomeScreen(DocumentClass &window) : Screen(window)
{
    // Beneath everything: the pitch, the team photo and the no-season cover in the content area.
    new HomeBackdrop(HomeBackdrop::Kind::Pitch, this);
    foto_squadra_home = new PhotoFrame(PhotoFrame::Kind::Squadra, this);
    foto_squadra_home->setGeometry(HomeArt::CONTENT);
    // Sibling widgets stack in the order they are created, so this cover lies above the team
    // photo. It stays hidden until setUp finds no season.
    cover_no_stagione_caricata = new HomeBackdrop(HomeBackdrop::Kind::NoSeason, this);
    cover_no_stagione_caricata->hide();

    // The rail: the coach, the menu buttons and the version.
    auto *rail = new FramePanel(front(), QRect(0, 0, HomeArt::RAIL_WIDTH, OrvaldaStyle::STAGE_HEIGHT));
    rail->setObjectName(QStringLiteral("home_rail"));
    inserisci_fotomister_mc = new PhotoFrame(PhotoFrame::Kind::Mister, rail);
    inserisci_fotomister_mc->setGeometry((HomeArt::RAIL_WIDTH - 156) / 2, 18, 156, 211);
    // A long name goes onto a second line and then ends in an ellipsis, under the photo frame.
    auto *mister = new ElidingLabel(rail, 18, true, OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark));
    mister->setObjectName(QStringLiteral("mister_tf"));
    mister->setAlignment(Qt::AlignCenter);
    mister->setMaxLines(2);
    mister->setGeometry(8, 234, HomeArt::RAIL_WIDTH - 16, 50);
    mister_tf = mister;

    constexpr int TileW = 96, TileH = 84, Left = 10, Gap = 9, Top = 292, RowGap = 8;
    // Places a button in a grid of two columns, with even indexes on the left. Index 5 gives
    // column 1 and row 2, so x is 10 + 105 = 115 and y is 292 + 2 * 92 = 476.
    auto railTile = [&](const char *name, HomeArt::Icon icon, const QString &label, int index) {
        const int col = index % 2, row = index / 2;
        return tile(rail, name, icon, label,
                    QRect(Left + col * (TileW + Gap), Top + row * (TileH + RowGap), TileW, TileH));
    };
    using Icon = HomeArt::Icon;
    allenamento_btn = railTile("allenamento_btn", Icon::Allenamenti, QStringLiteral("Allenamenti"), 0);
    partita_btn = railTile("partita_btn", Icon::Partite, QStringLiteral("Partite"), 1);
    statistiche_btn = railTile("statistiche_btn", Icon::Statistiche, QStringLiteral("Statistiche"), 2);
    test_btn = railTile("test_btn", Icon::Test, QStringLiteral("Test"), 3);
    valuta_btn = railTile("valuta_btn", Icon::Valutazioni, QStringLiteral("Valutazioni"), 4);
    lavagne_btn = railTile("lavagne_btn", Icon::Lavagne, QStringLiteral("Lavagne"), 5);
    galleria_btn = railTile("galleria_btn", Icon::Galleria, QStringLiteral("Galleria"), 6);
    visitaci_btn = railTile("visitaci_btn", Icon::Visitaci, QStringLiteral("Visitaci"), 7);
    info_btn = railTile("info_btn", Icon::Info, QStringLiteral("Info"), 8);
    inpostazioni_btn = railTile("inpostazioni_btn", Icon::Impostazioni, QStringLiteral("Impostazioni"), 9);

    vers_tf = frameLabel(rail, "vers_tf", 14, false, HomeArt::mutedOnFrame());
    vers_tf->setGeometry(8, OrvaldaStyle::STAGE_HEIGHT - 34, HomeArt::RAIL_WIDTH - 16, 24);

    // The bar: the season, its level, the squad and the exit.
    auto *bar = new FramePanel(
        front(), QRect(HomeArt::RAIL_WIDTH, 0, OrvaldaStyle::STAGE_WIDTH - HomeArt::RAIL_WIDTH, HomeArt::BAR_HEIGHT));
    bar->setObjectName(QStringLiteral("home_bar"));
    constexpr int BarTop = 10, BarItemH = 72, Margin = 16, Spacing = 12, SquareW = 96, BadgeW = 196;
    // The bar is laid out from its right edge, each item reading the x of the one placed before
    // it, so the order of the calls matters. For a width W the exit starts at W - 112, the squad
    // button at W - 220 and the level badge at W - 428; the season bar takes the remaining W - 456
    // pixels.
    const int barWidth = bar->width();
    exit_btn = tile(bar, "exit_btn", Icon::Esci, QStringLiteral("Esci"),
                    QRect(barWidth - Margin - SquareW, BarTop, SquareW, BarItemH));
    stagione_btn = tile(bar, "stagione_btn", Icon::Rosa, QStringLiteral("Rosa"),
                        QRect(exit_btn->x() - Spacing - SquareW, BarTop, SquareW, BarItemH));
    livelli_mc = new LevelBadge(bar);
    livelli_mc->setGeometry(stagione_btn->x() - Spacing - BadgeW, BarTop, BadgeW, BarItemH);
    top_stagione_mc = new SeasonBar(bar);
    top_stagione_mc->setGeometry(Margin, BarTop, livelli_mc->x() - Spacing - Margin, BarItemH);
}

HomeScreen::~HomeScreen()
{
    // The popup is shown in the window's popup layer, not inside this screen, so it is released
    // explicitly.
    forgetPopupMister();
}

std::optional<Stagione> HomeScreen::stagioneCorrente()
{
    // A missing key and a value that does not convert to Stagione both give an empty result, so
    // callers have a single case to test.
    const Session &session = App::getSession();
    const QString &key = SessionKeys::CUR_STAGIONE;
    if (!session.exists(key))
        return std::nullopt;
    const QVariant value = session.get(key);
    if (!value.canConvert<Stagione>())
        return std::nullopt;
    return value.value<Stagione>();
}

void HomeScreen::setUp(int position)
{
    if (position != Home)
        return;
    // The scene table holds the window here before this step runs.
    vers_tf->setText(QStringLiteral("v ") + Version::SW_VERSION.join(QLatin1Char('.')));
    // The old squad loader must go before mostraStagione starts a new one; called later, this
    // would delete the new loader.
    forgetFotoSquadra();
    mister_tf->setText(App::get_mister());

    // The window's season is overwritten on each entry into position 1, and becomes empty when the
    // session holds none.
    doc().stag = stagioneCorrente();
    if (doc().stag)
        mostraStagione(*doc().stag);
    else
        mostraNessunaStagione();

    wire(livelli_mc, &HomeScreen::load_livello);
    wire(stagione_btn, &HomeScreen::stagione);
    wire(allenamento_btn, &HomeScreen::allenamento);
    wire(partita_btn, &HomeScreen::partita);
    wire(statistiche_btn, &HomeScreen::statistiche);
    wire(test_btn, &HomeScreen::test);
    wire(valuta_btn, &HomeScreen::valuta);
    wire(lavagne_btn, &HomeScreen::lavagne);
    wire(galleria_btn, &HomeScreen::galleria);
    wire(visitaci_btn, &HomeScreen::visitaci);
    wire(info_btn, &HomeScreen::info);
    wire(inpostazioni_btn, &HomeScreen::inpostazioni);
    wire(top_stagione_mc, &HomeScreen::top_stagione);
    wire(exit_btn, &HomeScreen::exit_app);

    CheckKeypress::install(&doc());

    // Without a file the coach frame keeps what it shows.
    forgetFotoMister();
    file_img = App::getFotoMisterFile();
    if (file_img) {
        fileLoader = new PhotoLoader(this);
        // The bytes are not a picture yet: loadFotoMister returns them to this loader's decode,
        // and the image comes through the decoded signal.
        connect(fileLoader, &PhotoLoader::bytesRead, this,
                [this](const QByteArray &bytes) { ErrorGuard::run("loadFotoMister", [&] { loadFotoMister(bytes); }); });
        connect(fileLoader, &PhotoLoader::readFailed, this,
                [this] { ErrorGuard::run("loaderIOErrorHandlerMister", [this] { loaderIOErrorHandlerMister(); }); });
        connect(fileLoader, &PhotoLoader::decoded, this, [this](const QImage &picture) {
            ErrorGuard::run("displayImageMisterEvent", [&] { displayImageMisterEvent(picture); });
        });
        // Loading starts after the connections are made, so even a signal sent at once finds its
        // handler.
        fileLoader->load(*file_img);
    }

    forgetPopupMister();
    wire(inserisci_fotomister_mc, &HomeScreen::show_popup_foto_mister);
}

void HomeScreen::mostraStagione(const Stagione &season)
{
    top_stagione_mc->societa_tf->setText(season.getSocieta());
    top_stagione_mc->stagione_tf->setText(season.getAnnoFull());
    top_stagione_mc->categoria_tf->setText(season.getNomeCategoria());
    top_stagione_mc->setLook(1);

    liv = season.getLivello();
    // Any level other than LIVELLO_PRINC and LIVELLO_INTER gets look 3.
    livelli_mc->setLook(liv == Symbols::LIVELLO_PRINC ? 1 : liv == Symbols::LIVELLO_INTER ? 2 : 3);
    livelli_mc->show();

    for (HomeButton *button : {allenamento_btn, partita_btn, statistiche_btn})
        button->setEnabled(true);
    cover_no_stagione_caricata->hide();

    // The frame is blanked only if its photo belongs to another season. With the photo of season 4
    // on display, a return to season 4 keeps it until the fresh copy is decoded, while a change to
    // season 7 clears it at once and sets the field to -1, meaning no photo.
    if (m_fotoSquadraStagione != season.getId()) {
        foto_squadra_home->carica_foto_anteprima(QImage());
        m_fotoSquadraStagione = -1;
    }
    file_img_sq = season.getFotoSquadraFile();
    if (!file_img_sq) {
        foto_squadra_home->carica_foto_anteprima(QImage());
        m_fotoSquadraStagione = -1;
        return;
    }
    // The id is copied for the decoded handler, which records the season the load was started for.
    const int seasonId = season.getId();
    fileLoaderSq = new PhotoLoader(this);
    connect(fileLoaderSq, &PhotoLoader::bytesRead, this, [this](const QByteArray &bytes) {
        ErrorGuard::run("loadFotoSquadraHome", [&] { loadFotoSquadraHome(bytes); });
    });
    // A failed read only shows a message; the frame and m_fotoSquadraStagione keep their state.
    connect(fileLoaderSq, &PhotoLoader::readFailed, this,
            [this] { App::timer_popup(stageForMessages(), ERRORE_FOTO_SQUADRA); });
    connect(fileLoaderSq, &PhotoLoader::decoded, this, [this, seasonId](const QImage &picture) {
        ErrorGuard::run("displaySquadraHomeEvent", [&] {
            // Set only when a picture has arrived, so the field names the season whose photo is
            // really in the frame.
            m_fotoSquadraStagione = seasonId;
            displaySquadraHomeEvent(picture);
        });
    });
    fileLoaderSq->load(*file_img_sq);
}

void HomeScreen::mostraNessunaStagione()
{
    top_stagione_mc->setLook(2);
    // These three buttons are switched off as a group. The other rail buttons stay enabled, and
    // menus behind them that need a season check for it on a tap.
    for (HomeButton *button : {allenamento_btn, partita_btn, statistiche_btn})
        button->setEnabled(false);
    livelli_mc->hide();
    cover_no_stagione_caricata->show();
    foto_squadra_home->carica_foto_anteprima(QImage());
    // The blank frame and -1 go together, as in mostraStagione.
    m_fotoSquadraStagione = -1;
}

void HomeScreen::positionShown(int position)
{
    // The button of the menu or list on screen is outlined, also while its transition plays.
    const struct
    {
        HomeButton *button;
        int first, last;
    } runs[] = {{allenamento_btn, 7, 12}, {partita_btn, 13, 18},     {statistiche_btn, 19, 24}, {test_btn, 26, 26},
                {valuta_btn, 27, 27},     {lavagne_btn, 28, 28},     {galleria_btn, 30, 30},    {visitaci_btn, 32, 32},
                {info_btn, 33, 33},       {inpostazioni_btn, 34, 34}};
    // Each range takes in the slide as well as its target: position 9 falls within 7 to 12 and
    // outlines allenamento_btn. Positions 1 to 6 fall in no range, so no rail button is outlined
    // there.
    for (const auto &run : runs)
        run.button->setActive(position >= run.first && position <= run.last);
    top_stagione_mc->setOpen(position >= 2 && position <= SeasonsPanel);
}

// --- Toggles -------------------------------------------------------------------------------------

void HomeScreen::toggle(int position, int playFrom)
{
    // A tap on the button of the position already shown goes back to position 1. During a slide
    // the target is not reached yet: at position 9, toggle(12, 7) fails this test and starts the
    // slide again from 7.
    if (doc().currentScene() == SceneNames::HOME && doc().currentPosition() == position) {
        doc().showPosition(SceneNames::HOME, Home);
        return;
    }
    // A playFrom above 0 is the first position of a slide, played until a position holds. Zero
    // means that the target has no slide and is shown directly.
    if (playFrom > 0)
        doc().play(SceneNames::HOME, playFrom);
    else
        doc().showPosition(SceneNames::HOME, position);
}

void HomeScreen::allenamento()
{
    // The list holds at 12 and its slide starts at 7, as registered in HomeScenes.
    toggle(12, 7);
}

void HomeScreen::partita()
{
    toggle(18, 13);
}

void HomeScreen::statistiche()
{
    toggle(24, 19);
}

void HomeScreen::test()
{
    toggle(26, 0);
}

void HomeScreen::valuta()
{
    toggle(27, 0);
}

void HomeScreen::lavagne()
{
    toggle(28, 0);
}

void HomeScreen::galleria()
{
    toggle(30, 0);
}

void HomeScreen::visitaci()
{
    toggle(32, 0);
}

void HomeScreen::info()
{
    toggle(33, 0);
}

void HomeScreen::inpostazioni()
{
    toggle(34, 0);
}

void HomeScreen::top_stagione()
{
    // At `home` 1 the play runs on through the slide to the seasons panel; from any other position
    // it enters `home` 1, which holds at once.
    doc().play(SceneNames::HOME, Home);
}

// --- Squad, level, exit ----------------------------------------------------------------------------

void HomeScreen::stagione()
{
    // This button stays enabled without a season, so the tap itself has to be answered with a
    // message.
    if (!App::getSession().exists(SessionKeys::CUR_STAGIONE)) {
        App::ok_popup(PRIMA_LA_STAGIONE, stageForMessages());
        return;
    }
    open_stagione();
}

// The squad editor reads what the season form prepares, so the form is entered first.
void HomeScreen::open_stagione()
{
    doc().showPosition(SceneNames::STAGIONEMODIFICA, 2);
    doc().showPosition(SceneNames::STAGIONEMODIFICA, 3);
}

void HomeScreen::load_livello()
{
    LivelliScreen::load_livello(doc());
}

void HomeScreen::exit_app()
{
    auto *box = new Popup_si_annulla(DOMANDA_USCITA);
    // The exit runs only from this callback, which belongs to the yes answer.
    box->onSi([this] { exit_app_action(); });
    box->addTo(stageForMessages());
}

void HomeScreen::exit_app_action()
{
    App::exit();
}

// --- Photos ----------------------------------------------------------------------------------------

void HomeScreen::forgetFotoSquadra()
{
    imgSquadraBD = QImage();
    // Deleting the loader drops its connections to this screen, so a load still under way can no
    // longer deliver an old picture.
    delete fileLoaderSq;
    file_img_sq.reset();
}

void HomeScreen::forgetFotoMister()
{
    // Only the stored image, the loader and the file are dropped; the picture in the frame is left
    // alone.
    imgMisterBD = QImage();
    delete fileLoader;
    file_img.reset();
}

void HomeScreen::forgetPopupMister()
{
    if (pp_scatta_foto_mister)
        pp_scatta_foto_mister->deleteLater();
    pp_scatta_foto_mister = nullptr;
}

void HomeScreen::loadFotoSquadraHome(const QByteArray &bytes)
{
    // The loader that read the bytes also decodes them; with no loader left the bytes are dropped.
    if (fileLoaderSq)
        fileLoaderSq->decode(bytes);
}

void HomeScreen::displaySquadraHomeEvent(const QImage &picture)
{
    imgSquadraBD = picture;
    foto_squadra_home->carica_foto_anteprima(imgSquadraBD);
}

void HomeScreen::loadFotoMister(const QByteArray &bytes)
{
    if (fileLoader)
        fileLoader->decode(bytes);
}

void HomeScreen::displayImageMisterEvent(const QImage &picture)
{
    // The image is also kept here because a newly built photo popup starts from it.
    imgMisterBD = picture;
    inserisci_fotomister_mc->carica_foto_anteprima(imgMisterBD);
}

void HomeScreen::loaderIOErrorHandlerMister()
{
    // After a failed read the frame keeps its picture and imgMisterBD stays null.
    App::timer_popup(stageForMessages(), ERRORE_FOTO_MISTER);
}

// The popup is made on the first tap after each entry into `home` 1, with the coach photo of that
// moment (none while it is still being decoded), and shown again as it was left on later taps.
void HomeScreen::show_popup_foto_mister()
{
    if (!pp_scatta_foto_mister) {
        pp_scatta_foto_mister = new Popup_scatta_carica(
            QStringLiteral("faccia"), imgMisterBD,
            [this] { ErrorGuard::run("foto_mister_scelta", [this] { foto_mister_scelta(); }); },
            [this] { ErrorGuard::run("canc_foto_mister", [this] { canc_foto_mister(); }); });
    }
    PopupLayer::add(pp_scatta_foto_mister, doc().popupLayer());
}

void HomeScreen::foto_mister_scelta()
{
    if (!pp_scatta_foto_mister)
        return;
    const QImage picture = pp_scatta_foto_mister->getBitmapData();
    // Without a picture in the popup there is nothing to take over, so the frame and the saved
    // file stay as they are.
    if (picture.isNull())
        return;
    imgMisterBD = picture;
    inserisci_fotomister_mc->carica_foto_anteprima(imgMisterBD);
    // A write that fails leaves the old file; nothing waits for it and nothing reports it.
    App::saveFotoMister(imgMisterBD);
}

void HomeScreen::canc_foto_mister()
{
    // The file is deleted before anything on screen is cleared, so an exception leaves the frame
    // and imgMisterBD untouched.
    try {
        App::deleteFotoMister();
    } catch (const std::exception &e) {
        // The photo is still there: say so and keep showing it, in the frame and, once the popup
        // has finished clearing its own copy, in the popup too.
        ErrorGuard::report("canc_foto_mister", e.what());
        App::timer_popup(stageForMessages(), ERRORE_ELIMINA_MISTER);
        // The guarded pointer turns null if the popup is destroyed before the timer fires.
        QPointer<Popup_scatta_carica> popup = pp_scatta_foto_mister;
        // Taken from the frame because imgMisterBD is still null while a photo is loading.
        const QImage kept = inserisci_fotomister_mc->picture();
        // With this screen as the context object, Qt drops the call if the screen is destroyed
        // first.
        QTimer::singleShot(0, this, [popup, kept] {
            if (popup)
                popup->set_anteprima(kept);
        });
        return;
    }
    imgMisterBD = QImage();
    inserisci_fotomister_mc->carica_foto_anteprima(QImage());
}

QWidget *HomeScreen::stageForMessages() const
{
    // Messages and the exit question share this layer with the photo popup, outside the screen's
    // own widgets.
    return doc().popupLayer();
}
