#include "DocumentClass.h"

#include "App.h"
#include "Platform.h"
#include "screens/EmptyScreen.h"
#include "screens/Screen.h"
#include "screens/StageLayer.h"
#include "screens/home/HomeMenuGallerie.h"
#include "screens/home/HomeMenuImpostazioni.h"
#include "screens/home/HomeMenuLavagne.h"
#include "screens/home/HomeMenuStatistiche.h"
#include "screens/home/HomeMenuTest.h"
#include "screens/home/HomeMenuValutazioni.h"
#include "screens/home/HomeScreen.h"
#include "screens/home/HomeSlide.h"
#include "screens/info/HomeMenuInfo.h"
#include "screens/info/HomeMenuVisitaci.h"
#include "screens/info/InformazioniScreen.h"
#include "screens/info/QuestionarioScreen.h"
#include "screens/library/LivelloAvanzatoScreen.h"
#include "screens/library/LivelloIntermedioScreen.h"
#include "screens/library/LivelloPrincipianteScreen.h"
#include "screens/matches/PartitaHeaderScreen.h"
#include "screens/matches/PartitaTabVuoto.h"
#include "screens/matches/PartiteScreen.h"
#include "screens/seasons/CreaStagioneScreen.h"
#include "screens/seasons/RosaScreen.h"
#include "screens/seasons/SceltaStagioneScreen.h"
#include "screens/seasons/StagioniScreen.h"
#include "screens/settings/ImpostazioniScreen.h"
#include "screens/shell/AnimazioneScreen.h"
#include "screens/shell/ErroreMemoriaScreen.h"
#include "screens/shell/InizioScreen.h"
#include "screens/shell/OpeningScreen.h"
#include "screens/shell/StartUp.h"
#include "screens/trainings/AllenamentoCreaFrame.h"
#include "screens/trainings/AllenamentoHeaderScreen.h"
#include "screens/trainings/ListaAllenamentiScreen.h"
#include "utils/ErrorGuard.h"

#include <QDebug>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QResizeEvent>

using Step = SceneTable::Step;

// The scene table. Every scene and position of the application is here; a screen that is not
// built yet is an EmptyScreen on its run, and building it means writing its class and putting its
// name in place of EmptyScreen on its line. Runs that share controls are one line (the home
// screen's buttons over all of `home`); the screens of inner runs follow the line of the run that
// holds them and are stacked above it. Positions with no line of their own are transitions or
// vacant.
SceneTable DocumentClass::sceneTable()
{
    SceneTable t;
    t.scene(openingScene(), 1).add<OpeningScreen>(1).setUp(1, Step::Holds);
    t.scene(QStringLiteral("animazione"), 45).add<AnimazioneScreen>(1, 45).setUp(1).setUp(45, Step::Holds);
    t.scene(QStringLiteral("inizio"), 1).add<InizioScreen>(1).setUp(1);
    t.scene(QStringLiteral("errore_memoria"), 1).add<ErroreMemoriaScreen>(1).setUp(1);

    {
        SceneTable::Scene &home = t.scene(QStringLiteral("home"), 34);
        using From = HomeSlide::From;
        auto slide = [](int first, int last, From from, const char *title, QRect target,
                        std::optional<HomeArt::Icon> icon = std::nullopt) {
            return [=](DocumentClass &w) -> Screen * {
                return new HomeSlide(w, first, last, from, QString::fromUtf8(title), target, icon);
            };
        };
        home.add<HomeScreen>(1, 34).setUp(1, Step::Holds); // home screen: season bar, home buttons
        home.add(2, 5, slide(2, 5, From::Top, "Le tue stagioni", HomeArt::LIST_PANEL));
        home.add<StagioniScreen>(6).setUp(6, Step::Holds); // seasons panel
        home.add(7, 11, slide(7, 11, From::Left, "Allenamenti", HomeArt::LIST_PANEL));
        home.add<ListaAllenamentiScreen>(12).setUp(12, Step::Holds); // trainings list
        home.add(13, 17, slide(13, 17, From::Left, "Partite", HomeArt::LIST_PANEL));
        home.add<PartiteScreen>(18).setUp(18, Step::Holds); // matches list
        home.add(19, 23, slide(19, 23, From::Left, "Statistiche", HomeMenu::cardRect(5), HomeArt::Icon::Statistiche))
            .setUp(19); // its step does nothing
        home.add<HomeMenuStatistiche>(24).setUp(24, Step::Holds);
        home.add<HomeMenuTest>(26).setUp(26);
        home.add<HomeMenuValutazioni>(27).setUp(27);
        home.add<HomeMenuLavagne>(28).setUp(28);
        home.add<HomeMenuGallerie>(30).setUp(30);
        home.add<HomeMenuVisitaci>(32).setUp(32);
        home.add<HomeMenuInfo>(33).setUp(33);
        home.add<HomeMenuImpostazioni>(34).setUp(34);
        // 25, 29 and 31 are vacant.
    }
    {
        SceneTable::Scene &test = t.scene(QStringLiteral("test"), 5);
        test.add<EmptyScreen>(1).setUp(1); // test sessions
        test.add<EmptyScreen>(2).setUp(2); // "Velocità"
        test.add<EmptyScreen>(3).setUp(3); // "Resistenza alla velocità"
        test.add<EmptyScreen>(4).setUp(4); // "Potenza aerobica"
        test.add<EmptyScreen>(5).setUp(5); // "Forza"
    }
    t.scene(QStringLiteral("test_inserisci"), 1).add<EmptyScreen>(1).setUp(1);
    t.scene(QStringLiteral("test_condividi_sessioni"), 1).add<EmptyScreen>(1).setUp(1);
    t.scene(QStringLiteral("test_condividi_misurazioni"), 1).add<EmptyScreen>(1).setUp(1);
    t.scene(QStringLiteral("test_condividi_giocatore"), 1).add<EmptyScreen>(1).setUp(1);
    t.scene(QStringLiteral("galleria_esercizio"), 1).add<EmptyScreen>(1).setUp(1);
    t.scene(QStringLiteral("galleria_stagione"), 1).add<EmptyScreen>(1).setUp(1); // the gallery sets itself up
    t.scene(QStringLiteral("lavagna_tattica"), 1).add<EmptyScreen>(1).setUp(1);
    t.scene(QStringLiteral("lavagna_esercizi"), 1).add<EmptyScreen>(1).setUp(1);
    t.scene(QStringLiteral("lavagna_moduli"), 1).add<EmptyScreen>(1).setUp(1);
    {
        SceneTable::Scene &info = t.scene(QStringLiteral("informazioni"), 4);
        for (int page = 1; page <= InformazioniScreen::PAGES; ++page)
            info.add(page, page, [page](DocumentClass &w) -> Screen * { return new InformazioniScreen(w, page); })
                .setUp(page);
    }
    {
        SceneTable::Scene &settings = t.scene(QStringLiteral("impostazioni"), 4);
        settings.add(1, 1, ImpostazioniScreen::factory(1)).setUp(1); // snapshot quality
        settings.add(2, 2, ImpostazioniScreen::factory(2)).setUp(2); // coach data
        settings.add(3, 3, ImpostazioniScreen::factory(3)).setUp(3); // test vote range
        settings.add(4, 4, ImpostazioniScreen::factory(4)).setUp(4); // database backup and restore
    }
    t.scene(QStringLiteral("questionario"), 1).add<QuestionarioScreen>(1).setUp(1);
    {
        SceneTable::Scene &structures = t.scene(QStringLiteral("valutazione_struttura"), 3);
        structures.add<EmptyScreen>(1).setUp(1); // goalkeepers' structure
        structures.add<EmptyScreen>(2).setUp(2); // the other players' structure
        structures.add<EmptyScreen>(3).setUp(3); // players to evaluate
    }
    t.scene(QStringLiteral("valutazione"), 1).add<EmptyScreen>(1).setUp(1);
    t.scene(QStringLiteral("valutazionecondividi"), 1).add<EmptyScreen>(1).setUp(1);
    t.scene(QStringLiteral("valutazioneglobale"), 1).add<EmptyScreen>(1).setUp(1);
    {
        SceneTable::Scene &training = t.scene(QStringLiteral("allenamentocrea"), 4);
        training.add<AllenamentoCreaFrame>(1, 4);          // heading and tab bar of the four tabs
        training.add<AllenamentoHeaderScreen>(1).setUp(1); // header
        training.add<EmptyScreen>(2).setUp(2);             // attendance
        training.add<EmptyScreen>(3).setUp(3);             // phases
        training.add<EmptyScreen>(4).setUp(4);             // Borg ratings
    }
    {
        SceneTable::Scene &report = t.scene(QStringLiteral("allenamentocondividi"), 3);
        report.add<EmptyScreen>(1).setUp(1); // training report
        report.add<EmptyScreen>(2).setUp(2); // attachment pages
        report.add<EmptyScreen>(3).setUp(3); // bounce position: its step is empty
    }
    {
        SceneTable::Scene &report = t.scene(QStringLiteral("partitacondividi"), 5);
        report.add<EmptyScreen>(1).setUp(1); // call-ups
        report.add<EmptyScreen>(2).setUp(2); // formation on a flat pitch
        report.add<EmptyScreen>(3).setUp(3); // assignments
        report.add<EmptyScreen>(4).setUp(4); // result
        report.add<EmptyScreen>(5).setUp(5); // formation in perspective
    }
    {
        SceneTable::Scene &match = t.scene(QStringLiteral("partitacrea"), 5);
        match.add<PartitaHeaderScreen>(1, 5).setUp(1);         // header, with the heading and tab bar of every tab
        match.add(2, 2, PartitaTabVuoto::factory(2)).setUp(2); // call-ups
        match.add(3, 3, PartitaTabVuoto::factory(3)).setUp(3); // formation
        match.add(4, 4, PartitaTabVuoto::factory(4)).setUp(4); // assignments
        match.add(5, 5, PartitaTabVuoto::factory(5)).setUp(5); // result
    }
    {
        SceneTable::Scene &report = t.scene(QStringLiteral("stagionecondividi"), 2);
        report.add<EmptyScreen>(1).setUp(1); // squad list
        report.add<EmptyScreen>(2).setUp(2); // squad with photos
    }
    {
        SceneTable::Scene &season = t.scene(QStringLiteral("stagionemodifica"), 3);
        season.add<SceltaStagioneScreen>(1).setUp(1); // last season or a new one
        season.add<CreaStagioneScreen>(2).setUp(2);   // season creation
        season.add<RosaScreen>(3).setUp(3);           // squad editor
    }
    t.scene(QStringLiteral("statistichegiocatori"), 1).add<EmptyScreen>(1).setUp(1);
    {
        SceneTable::Scene &trainings = t.scene(QStringLiteral("statisticheallenamenti"), 2);
        trainings.add<EmptyScreen>(1).setUp(1); // intermediate and advanced seasons
        trainings.add<EmptyScreen>(2).setUp(2); // beginner seasons
    }
    t.scene(QStringLiteral("statisticheallenamentipresenze"), 1).add<EmptyScreen>(1).setUp(1);
    {
        SceneTable::Scene &player = t.scene(QStringLiteral("statistichepresenze"), 3);
        player.add<EmptyScreen>(1).setUp(1); // training calendar
        player.add<EmptyScreen>(3).setUp(3); // match sheet; 2 is vacant
    }
    t.scene(QStringLiteral("statistichepartita"), 1).add<EmptyScreen>(1).setUp(1);
    {
        // Each level's menu stays on screen over its topic pages, which only hold.
        SceneTable::Scene &levels = t.scene(QStringLiteral("livelli"), 19);
        levels.add<LivelloPrincipianteScreen>(1, 5).setUp(1).setUp(2, 5, Step::Holds);
        levels.add<LivelloIntermedioScreen>(6, 12).setUp(6).setUp(7, 12, Step::Holds);
        levels.add<LivelloAvanzatoScreen>(13, 19).setUp(13).setUp(14, 19, Step::Holds);
    }
    return t;
}

DocumentClass::DocumentClass(SceneTable scenes, Launch launch, QWidget *parent)
    : QWidget(parent), m_table(std::move(scenes))
{
    setWindowTitle(QStringLiteral("Orvalda"));
    resize(STAGE_WIDTH, STAGE_HEIGHT);

    m_stage = new QWidget;
    m_stage->setObjectName(QStringLiteral("stage"));
    m_stage->setFixedSize(STAGE_WIDTH, STAGE_HEIGHT);
    m_stage->setAutoFillBackground(true);

    m_screenHost = new QWidget(m_stage);
    m_screenHost->setObjectName(QStringLiteral("screens"));
    m_screenHost->setGeometry(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
    m_popupLayer = new StageLayer(m_stage);
    m_popupLayer->setObjectName(QStringLiteral("popups"));
    m_popupLayer->raise();

    auto *scene = new QGraphicsScene(this);
    m_proxy = scene->addWidget(m_stage);
    scene->setSceneRect(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
    m_view = new QGraphicsView(scene, this);
    m_view->setObjectName(QStringLiteral("stage_view"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setBackgroundBrush(Qt::black);
    m_view->setAlignment(Qt::AlignCenter);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    m_view->setGeometry(rect());
    m_view->viewport()->installEventFilter(this);
    fitStage();

    m_ticker.setInterval(1000 / FRAME_RATE);
    connect(&m_ticker, &QTimer::timeout, this,
            [this] { ErrorGuard::run("DocumentClass::advance", [this] { advance(); }); });

    // An e-mail or a web page that the device could not open is said over the stage.
    Platform::setFailureHandler([this](Platform::Outside what) {
        App::timer_popup(
            m_popupLayer,
            what == Platform::Outside::Mail
                ? QStringLiteral("Funzioni di condivisione non disponibili per il tuo dispositivo.")
                : QStringLiteral("Impossibile aprire la pagina: nessun browser disponibile sul tuo dispositivo."));
    });

    m_startUp = new StartUp(*this);
    showPosition(openingScene(), 1);
    if (launch == Launch::StartUp)
        ErrorGuard::run("StartUp::check_mem_permission", [this] { m_startUp->check_mem_permission(); });
}

DocumentClass::~DocumentClass()
{
    Platform::setFailureHandler({});
    m_ticker.stop();
    for (const Placed &placed : std::as_const(m_placed))
        delete placed.screen.data();
    m_placed.clear();
}

QString DocumentClass::currentScene() const
{
    return m_scene ? m_scene->name : QString();
}

QWidget *DocumentClass::popupLayer() const
{
    return m_popupLayer;
}

void DocumentClass::showPosition(const QString &scene, int position)
{
    hold();
    enter(scene, position);
}

void DocumentClass::showPosition(int position)
{
    showPosition(currentScene(), position);
}

void DocumentClass::showNext()
{
    if (m_scene && m_position < m_scene->positions)
        showPosition(m_position + 1);
}

void DocumentClass::showPrevious()
{
    if (m_scene && m_position > 1)
        showPosition(m_position - 1);
}

void DocumentClass::play(const QString &scene, int position)
{
    m_playing = true;
    if (!enter(scene, position)) {
        hold();
        return;
    }
    if (m_playing)
        m_ticker.start();
}

void DocumentClass::play(int position)
{
    play(currentScene(), position);
}

void DocumentClass::hold()
{
    m_playing = false;
    m_ticker.stop();
}

void DocumentClass::playOn()
{
    m_playing = true;
    if (!m_ticker.isActive())
        m_ticker.start();
}

void DocumentClass::advance()
{
    if (!m_playing || !m_scene) {
        hold();
        return;
    }
    if (m_position >= m_scene->positions) {
        hold(); // no played run crosses into the next scene
        return;
    }
    enter(m_scene->name, m_position + 1);
}

bool DocumentClass::enter(const QString &sceneName, int position)
{
    const SceneTable::Scene *scene = m_table.find(sceneName);
    if (!scene || position < 1 || position > scene->positions) {
        qWarning().noquote() << "no position" << position << "in scene" << sceneName;
        return false;
    }
    if (scene == m_scene && position == m_position)
        return true;

    const quint64 generation = ++m_generation;
    const bool sameScene = scene == m_scene;
    m_scene = scene;
    m_position = position;

    // Screens whose run holds both the old and the new position stay, handlers and state included;
    // the others leave, and the runs entered from outside get fresh screens.
    QList<Placed> kept;
    for (const Placed &placed : std::as_const(m_placed)) {
        if (sameScene && placed.entry->covers(position) && placed.screen)
            kept.append(placed);
        else if (placed.screen)
            retire(placed.screen);
    }
    QList<Placed> placedNow;
    for (const SceneTable::Entry &entry : scene->entries) {
        if (!entry.covers(position))
            continue;
        Placed placed{&entry, nullptr};
        for (const Placed &k : std::as_const(kept)) {
            if (k.entry == &entry)
                placed.screen = k.screen;
        }
        if (!placed.screen)
            ErrorGuard::run("creating a screen", [&] { placed.screen = entry.make(*this); });
        if (placed.screen)
            placedNow.append(placed);
    }
    m_placed = placedNow;
    restack();

    // A step may enter another position itself; what it leaves behind is not touched afterwards.
    const QList<Placed> placedHere = m_placed;
    for (const Placed &p : placedHere) {
        if (Screen *screen = p.screen)
            ErrorGuard::run(screen->metaObject()->className(), [&] { screen->positionShown(position); });
        if (generation != m_generation)
            return true;
    }

    const SceneTable::Entry *owner = m_table.stepOwner(scene->name, position);
    if (!owner)
        return true;
    if (owner->steps.value(position) == SceneTable::Holds)
        hold();
    for (const Placed &p : placedHere) {
        if (p.entry == owner && p.screen) {
            Screen *screen = p.screen;
            ErrorGuard::run(screen->metaObject()->className(), [&] { screen->setUp(position); });
            break;
        }
    }
    return true;
}

// The lowest screen of the position owns the whole stage; each later one lies above it, clear
// where it has no control, and the front sheets of the runs lie above all of them.
void DocumentClass::restack()
{
    bool lowest = true;
    for (const Placed &placed : std::as_const(m_placed)) {
        placed.screen->setPassThrough(!lowest);
        lowest = false;
        placed.screen->raise();
        placed.screen->show();
    }
    for (const Placed &placed : std::as_const(m_placed)) {
        if (QWidget *front = placed.screen->frontIfAny()) {
            front->raise();
            front->show();
        }
    }
}

// A screen may be leaving from inside its own handler or set-up step, so it goes at the next turn
// of the event loop; until then it is out of the stage and out of sight.
void DocumentClass::retire(Screen *screen)
{
    if (QWidget *front = screen->frontIfAny()) {
        front->hide();
        front->setParent(nullptr);
    }
    screen->hide();
    screen->setParent(nullptr);
    screen->deleteLater();
}

void DocumentClass::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_view->setGeometry(rect());
    fitStage();
}

bool DocumentClass::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        fitStage();
    return QWidget::eventFilter(watched, event);
}

void DocumentClass::fitStage()
{
    const QSize area = m_view->viewport()->size();
    const qreal scale = qMin(area.width() / qreal(STAGE_WIDTH), area.height() / qreal(STAGE_HEIGHT));
    m_view->setTransform(QTransform::fromScale(scale, scale));
}
