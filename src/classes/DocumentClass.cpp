/*
 * Scales a fixed stage to the window and moves it between scene positions. Moves go through
 * enter(), which keeps the screens whose run covers both positions, retires the others, creates
 * the missing ones, restacks them and then runs their steps. showPosition() stops the ticker
 * first, while play() lets advance() step on at each tick until a step holds or the scene ends.
 */
#include "DocumentClass.h"

#include "App.h"
#include "Platform.h"
#include "screens/Screen.h"
#include "screens/StageLayer.h"
#include "screens/boards/BoardLoader.h"
#include "screens/shell/StartUp.h"
#include "utils/ErrorGuard.h"

#include <QDebug>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QResizeEvent>

DocumentClass::DocumentClass(SceneTable scenes, Launch launch, QWidget *parent)
    : QWidget(parent), m_table(std::move(scenes))
{
    setWindowTitle(QStringLiteral("Orvalda"));
    resize(STAGE_WIDTH, STAGE_HEIGHT);

    // Created without a parent because QGraphicsScene::addWidget() embeds top-level widgets; the
    // proxy then owns it.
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
    m_boardLayer = new StageLayer(m_stage);
    m_boardLayer->setObjectName(QStringLiteral("lavagna_stage"));
    m_boardLayer->raise();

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

    // Integer division makes this 33 ms.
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
    // The handler captures this window, so it is withdrawn before anything is torn down.
    Platform::setFailureHandler({});
    m_ticker.stop();
    swfLoader.reset();
    // Screens are deleted while the window's fields still exist; left to the base class, they
    // would go after those members. A screen already destroyed reads as null here, and deleting
    // null does nothing.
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

QWidget *DocumentClass::boardLayer() const
{
    return m_boardLayer;
}

void DocumentClass::showPosition(const QString &scene, int position)
{
    // Holding comes first so that a step calling playOn() during enter() keeps the ticker running;
    // holding afterwards would stop it.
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
    // Set before entering, so a step that calls hold() clears it and the ticker is not started
    // below.
    m_playing = true;
    if (!enter(scene, position)) {
        hold();
        return;
    }
    // start() also restarts a running ticker, which gives the position just entered a whole
    // interval.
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
    // A running ticker is left alone, since starting it again would delay the next position.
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
    // Checked before any change, so a failed entry leaves the current scene, position and screens
    // as they were.
    if (!scene || position < 1 || position > scene->positions) {
        qWarning().noquote() << "no position" << position << "in scene" << sceneName;
        return false;
    }
    // Entering the current position again remakes no screen and reruns no step, though play()
    // still starts the ticker from it.
    if (scene == m_scene && position == m_position)
        return true;

    // A step that navigates causes a nested enter(), which raises m_generation: if this call holds
    // 7 and then finds 8, it stops. The scene comparison below must come before m_scene is
    // overwritten.
    const quint64 generation = ++m_generation;
    const bool sameScene = scene == m_scene;
    m_scene = scene;
    m_position = position;

    // Screens whose run holds both the old and the new position stay, handlers and state included;
    // the others leave, and the runs entered from outside get fresh screens.
    QList<Placed> kept;
    // A run covering 3 to 8 keeps its screen on a move from 4 to 6 and loses it on a move to 9; a
    // change of scene retires all.
    for (const Placed &placed : std::as_const(m_placed)) {
        if (sameScene && placed.entry->covers(position) && placed.screen)
            kept.append(placed);
        else if (placed.screen)
            retire(placed.screen);
    }
    QList<Placed> placedNow;
    // Walking the entries in table order gives placedNow the bottom-to-top order restack() uses.
    // Kept screens are matched by the entry's address.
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
        // An entry that yielded no screen is left out, because restack() uses each pointer
        // unchecked.
        if (placed.screen)
            placedNow.append(placed);
    }
    m_placed = placedNow;
    restack();

    // A step may enter another position itself; what it leaves behind is not touched afterwards.
    const QList<Placed> placedHere = m_placed;
    // The loop walks a copy because a nested enter() replaces m_placed; a screen deleted meanwhile
    // reads as null.
    for (const Placed &p : placedHere) {
        if (Screen *screen = p.screen)
            ErrorGuard::run(screen->metaObject()->className(), [&] { screen->positionShown(position); });
        if (generation != m_generation)
            return true;
    }

    // Each placed screen hears positionShown(), but only the screen of the owning entry gets
    // setUp().
    const SceneTable::Entry *owner = m_table.stepOwner(scene->name, position);
    if (!owner)
        return true;
    // Holding before setUp() lets a setUp() that calls playOn() continue the run.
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
    // A second pass is needed: a front sheet raised in the first would be covered by the next
    // screen's raise().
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
    // The view takes its new size first, since fitStage() measures the viewport.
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
    // The smaller ratio keeps the whole stage visible: a 1920x1080 viewport gives min(1.5, 1.35) =
    // 1.35, so the stage is 1728x1080 with 96 black pixels on each side. setTransform() replaces
    // the old scale, so repeated calls do not add up.
    const qreal scale = qMin(area.width() / qreal(STAGE_WIDTH), area.height() / qreal(STAGE_HEIGHT));
    m_view->setTransform(QTransform::fromScale(scale, scale));
}
