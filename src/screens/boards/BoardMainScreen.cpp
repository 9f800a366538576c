/*
 * Builds the frame that a board works in: a full-size graphics view with a title and a description
 * field above it, each with a hint label on top. Construction makes these parts, then start()
 * hands over the overlay, runs the board's own startBoard() and only afterwards begins to watch
 * the fields' focus. From then on the event filter shows or hides the hints, while text changes
 * can only hide them. The destructor undoes this in order, filters first and the scene next.
 */
#include "BoardMainScreen.h"

#include "styles/OrvaldaStyle.h"
#include "utils/ErrorGuard.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUndoStack>

#include <memory>

namespace {
// On a stage 1280 wide the description ends at 84 + 1112 = 1196, which leaves 84 free on both
// sides, more than the 64 of a BoardCover.
constexpr int FieldLeft = 84;
const QRect TitleArea(FieldLeft, 16, 640, 60);
const QRect DescriptionArea(FieldLeft, 700, 1112, 84);
const QColor Board(0x1f, 0x5e, 0x33);

// The label becomes a sibling of the field and is created after it, so it is stacked above it. A
// field without a parent widget would leave the label as a window of its own.
QLabel *hint(const QString &text, const char *name, QWidget *field)
{
    auto *label = new QLabel(text, field->parentWidget());
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Taps go through to the field beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 150); background: transparent; font-size: %1px;")
                             .arg(OrvaldaStyle::TEXT_PX + 4));
    // The inset of 14 on both sides turns the title's 640 width into 612, starting at x = 98.
    // placeFields() repeats this inset, so both must change together.
    label->setGeometry(field->geometry().adjusted(14, 0, -14, 0));
    if (qobject_cast<QPlainTextEdit *>(field))
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, qobject_cast<QPlainTextEdit *>(field) ? 10 : 0, 0, 0);
    return label;
}
} // namespace

BoardMainScreen::BoardMainScreen(QWidget *container, const char *titleName, const char *descriptionName)
    : QWidget(container)
{
    setObjectName(QStringLiteral("lavagna_main"));
    if (container)
        setGeometry(container->rect());

    m_scene = new QGraphicsScene(this);
    // The scene takes the size set from the container just above, and so does the view, so one
    // scene unit is one pixel. A fixed rectangle also keeps the scene from growing when items are
    // placed outside it.
    m_scene->setSceneRect(rect());
    m_scene->setBackgroundBrush(Board);
    m_view = new QGraphicsView(m_scene, this);
    m_view->setObjectName(QStringLiteral("lavagna_view"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    m_view->setGeometry(rect());

    m_undo = new QUndoStack(this);

    const QString fieldLook = QStringLiteral("background: rgba(0, 0, 0, 70); color: white; border: 2px solid "
                                             "rgba(255, 255, 255, 110); border-radius: 10px; font-size: %1px;");
    m_titolo = new QLineEdit(this);
    m_titolo->setObjectName(QLatin1String(titleName));
    m_titolo->setGeometry(TitleArea);
    m_titolo->setTextMargins(8, 0, 8, 0);
    m_titolo->setStyleSheet(fieldLook.arg(OrvaldaStyle::TEXT_PX + 8));
    m_descrizione = new QPlainTextEdit(this);
    m_descrizione->setObjectName(QLatin1String(descriptionName));
    m_descrizione->setGeometry(DescriptionArea);
    m_descrizione->setStyleSheet(fieldLook.arg(OrvaldaStyle::TEXT_PX + 2));
    m_descrizione->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    eserc_titolo_hint = hint(HINT_TITOLO, "eserc_titolo_hint", m_titolo);
    eserc_descr_hint = hint(HINT_DESCRIZIONE, "eserc_descr_hint", m_descrizione);
    // A text that arrives without the focus (pasted, or set by the board) must not sit under the hint.
    // Only a focus change shows a hint again: a board's clear that empties a field leaves it hidden.
    connect(m_titolo, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            eserc_titolo_hint->hide();
    });
    connect(m_descrizione, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_descrizione->toPlainText().isEmpty())
            eserc_descr_hint->hide();
    });

    // The shared pointer keeps the timer alive as long as any copy of the clock exists; the clock
    // gives milliseconds since construction.
    auto *since = new QElapsedTimer;
    since->start();
    m_clock = [since = std::shared_ptr<QElapsedTimer>(since)] { return since->elapsed(); };
}

BoardMainScreen::~BoardMainScreen()
{
    // The fields' filters point here; they go first so that no focus change reaches a half-gone screen.
    m_titolo->removeEventFilter(this);
    m_descrizione->removeEventFilter(this);
    // The board's controllers watch the scene; it goes while this is still a whole screen, so that
    // what its end sends them finds the screen they know.
    delete m_scene;
    m_scene = nullptr;
}

void BoardMainScreen::start(QWidget *overlay)
{
    if (m_started)
        return;
    // Set before the board starts, so a nested call or a call after a failed start does nothing.
    m_started = true;
    m_overlay = overlay;
    // The overlay is stored by now, so startBoard() can use it. The guard reports an error and
    // lets the lines below run, so the fields work even if the board's start failed.
    ErrorGuard::run(metaObject()->className(), [this] { startBoard(); });
    m_titolo->installEventFilter(this);
    // Whatever startBoard() wrote into the description is dropped here, while a title it set
    // remains.
    m_descrizione->clear();
    m_descrizione->installEventFilter(this);
}

// Moves each hint with its field; the labels are siblings and would otherwise stay behind.
void BoardMainScreen::placeFields(const QRect &title, const QRect &description)
{
    m_titolo->setGeometry(title);
    m_descrizione->setGeometry(description);
    eserc_titolo_hint->setGeometry(title.adjusted(14, 0, -14, 0));
    eserc_descr_hint->setGeometry(description.adjusted(14, 0, -14, 0));
}

void BoardMainScreen::titolo_focus_in()
{
    eserc_titolo_hint->hide();
}

void BoardMainScreen::titolo_focus_out()
{
    // Only an empty text brings the hint back; a single space counts as text and keeps it hidden.
    eserc_titolo_hint->setVisible(m_titolo->text().isEmpty());
}

void BoardMainScreen::descrizione_focus_in()
{
    eserc_descr_hint->hide();
}

void BoardMainScreen::descrizione_focus_out()
{
    eserc_descr_hint->setVisible(m_descrizione->toPlainText().isEmpty());
}

// Focus changes are only observed: the base class's result is returned, so the field still
// receives the event and shows its cursor.
bool BoardMainScreen::eventFilter(QObject *watched, QEvent *event)
{
    const bool in = event->type() == QEvent::FocusIn;
    if (in || event->type() == QEvent::FocusOut) {
        if (watched == m_titolo)
            in ? titolo_focus_in() : titolo_focus_out();
        else if (watched == m_descrizione)
            in ? descrizione_focus_in() : descrizione_focus_out();
    }
    return QWidget::eventFilter(watched, event);
}
