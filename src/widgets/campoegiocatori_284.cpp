/*
 * Keeps eleven shirt widgets for each team on a painted pitch, places them from fixed layout
 * tables and lets the pointer drag them. init sets how many shirts of each team are in play; the
 * schiera methods move shirts without showing or hiding them. A shirt's mouse handlers forward to
 * the parent pitch, which holds the drag in movingObj and m_offset: drag starts it, trascina moves
 * the shirt and drop ends it.
 */
#include "campoegiocatori_284.h"

#include "drawing/ReportArt.h"
#include "drawing/ReportPalette.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Reads a flat list of x, y values, which must be even in number because each step takes two.
// Shorter layouts are filled up with (0, 0), so there is one point for each of the eleven shirts.
QList<QPointF> pairs(std::initializer_list<int> xy)
{
    QList<QPointF> out;
    for (auto it = xy.begin(); it != xy.end(); it += 2)
        out.append(QPointF(*it, *(it + 1)));
    while (out.size() < 11)
        out.append(QPointF(0, 0));
    return out;
}

// The own layouts by N, in the chooser's order.
const QList<std::pair<int, QStringList>> &chiaviPerN()
{
    // The first key of a row is the default that schiera_miasquadra_default picks, 442 for eleven.
    // Each key needs an entry in POSIZIONI, or choosing it moves nothing.
    static const QList<std::pair<int, QStringList>> table{
        {11, {"442", "4411", "4231", "433", "4312", "532", "343", "3412"}},
        {9, {"431", "422", "332", "3131", "242", "1331"}},
        {7, {"231", "2121", "312", "321", "132", "1212"}},
        {5, {"22", "31", "40"}},
    };
    return table;
}

} // namespace

Maglia::Maglia(const QString &name, bool avversario, QWidget *parent) : QWidget(parent), m_avversario(avversario)
{
    setObjectName(name);
    resize(SIZE, SIZE);
    setCursor(Qt::OpenHandCursor);
}

void Maglia::setNumero(int numero)
{
    m_numero = numero;
    update();
}

void Maglia::setCentro(QPointF c)
{
    // A widget is moved by its top left corner, half a SIZE from the centre: centre (70, 260)
    // gives (41, 231). Rounding means centro() can differ slightly from c.
    move(qRound(c.x() - SIZE / 2.0), qRound(c.y() - SIZE / 2.0));
}

void Maglia::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    ReportArt::shirt(p, QPointF(SIZE / 2.0, SIZE / 2.0), SIZE - 6,
                     m_avversario ? ReportPalette::Away : ReportPalette::Home, m_avversario ? 0 : m_numero);
}

void Maglia::mousePressEvent(QMouseEvent *event)
{
    if (auto *campo = qobject_cast<campoegiocatori_284 *>(parentWidget()))
        campo->drag(this, event->position());
}

void Maglia::mouseMoveEvent(QMouseEvent *event)
{
    // Qt keeps sending moves to the pressed shirt even when the pointer leaves it. Its local point
    // is mapped to the pitch, whose coordinates trascina expects.
    if (auto *campo = qobject_cast<campoegiocatori_284 *>(parentWidget()))
        campo->trascina(mapToParent(event->position()));
}

void Maglia::mouseReleaseEvent(QMouseEvent *)
{
    if (auto *campo = qobject_cast<campoegiocatori_284 *>(parentWidget()))
        campo->drop();
}

campoegiocatori_284::campoegiocatori_284(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("campoegiocatori_284"));
    resize(WIDTH, HEIGHT);
    // Bounds for shirt centres, x 42 to 818 and y 30 to 491. With half a shirt being 29, a dragged
    // shirt stays whole inside the pitch widget. They are computed once, so a later resize does
    // not change them.
    perimetro = QRect(42, 30, width() - 84, height() - 59);
    for (int i = 1; i <= 11; ++i)
        TITOLARI.append(new Maglia(QStringLiteral("maglia_%1").arg(i), false, this));
    for (int i = 1; i <= 11; ++i)
        AVVERSARI.append(new Maglia(QStringLiteral("avv_%1").arg(i), true, this));
}

// Each point belongs to the shirt at the same index in TITOLARI, and index 0 is (70, 260) in every
// layout. In 442 the others stand four at x 230, four at x 400 and two at x 550.
const QHash<QString, QList<QPointF>> &campoegiocatori_284::POSIZIONI()
{
    static const QHash<QString, QList<QPointF>> table{
        {"442", pairs({70,  260, 230, 460, 230, 60,  400, 190, 230, 330, 230,
                       190, 400, 460, 400, 330, 550, 330, 550, 190, 400, 60})},
        {"4411", pairs({70,  260, 230, 460, 230, 60,  400, 190, 230, 330, 230,
                        190, 400, 460, 400, 330, 685, 260, 520, 260, 400, 60})},
        {"4231", pairs({70,  260, 230, 460, 230, 60,  400, 190, 230, 330, 230,
                        190, 520, 460, 400, 330, 680, 260, 520, 260, 520, 60})},
        {"433", pairs({70,  260, 230, 460, 230, 60,  350, 260, 230, 330, 230,
                       190, 560, 460, 450, 370, 670, 260, 450, 150, 560, 60})},
        {"4312", pairs({70,  260, 230, 460, 230, 60,  350, 260, 230, 330, 230,
                        190, 450, 370, 450, 150, 670, 370, 550, 260, 670, 150})},
        {"532", pairs({70,  260, 230, 400, 460, 40,  390, 260, 230, 120, 230,
                       260, 460, 480, 460, 150, 670, 370, 460, 370, 670, 150})},
        {"343", pairs({70,  260, 230, 400, 400, 60,  400, 320, 230, 120, 230,
                       260, 400, 460, 400, 200, 670, 260, 550, 410, 550, 110})},
        {"3412", pairs({70,  260, 230, 400, 400, 60,  400, 340, 230, 120, 230,
                        260, 400, 460, 400, 180, 670, 370, 550, 260, 670, 150})},
        {"431", pairs({70, 260, 230, 460, 230, 60, 400, 260, 230, 330, 230, 190, 400, 400, 400, 120, 550, 260})},
        {"422", pairs({70, 260, 230, 460, 230, 60, 400, 400, 230, 330, 230, 190, 550, 330, 400, 120, 550, 190})},
        {"332", pairs({70, 260, 230, 420, 400, 100, 400, 260, 230, 260, 230, 100, 550, 420, 400, 420, 550, 100})},
        {"3131", pairs({70, 260, 230, 420, 420, 100, 320, 260, 230, 260, 230, 100, 420, 420, 420, 260, 550, 260})},
        {"242", pairs({70, 260, 400, 460, 400, 60, 400, 340, 230, 330, 230, 190, 550, 330, 400, 180, 550, 190})},
        {"1331", pairs({70, 260, 340, 420, 340, 100, 500, 100, 340, 260, 230, 260, 500, 420, 500, 260, 610, 260})},
        {"231", pairs({70, 260, 400, 420, 400, 100, 400, 260, 230, 330, 230, 190, 610, 260})},
        {"2121", pairs({70, 260, 400, 420, 400, 100, 320, 260, 230, 330, 230, 190, 610, 260})},
        {"312", pairs({70, 260, 230, 420, 550, 190, 400, 260, 230, 260, 230, 100, 550, 330})},
        {"321", pairs({70, 260, 230, 420, 400, 190, 400, 330, 230, 260, 230, 100, 610, 260})},
        {"132", pairs({70, 260, 400, 420, 400, 100, 550, 190, 400, 260, 230, 260, 550, 330})},
        {"1212", pairs({70, 260, 300, 420, 300, 100, 400, 260, 550, 100, 220, 260, 550, 420})},
        {"22", pairs({70, 260, 230, 120, 230, 400, 500, 120, 500, 400})},
        {"31", pairs({70, 260, 230, 260, 400, 460, 400, 70, 600, 260})},
        {"40", pairs({70, 260, 200, 380, 400, 460, 400, 70, 200, 140})},
    };
    return table;
}

// Index 0 stands at the right end, (800, 260). pairs pads these lists too, so the one for 5 also
// has eleven points.
const QHash<int, QList<QPointF>> &campoegiocatori_284::POSIZIONI_AVVERSARI()
{
    static const QHash<int, QList<QPointF>> table{
        {11, pairs({800, 260, 600, 460, 600, 60,  450, 190, 600, 330, 600,
                    190, 450, 460, 450, 330, 280, 330, 280, 190, 450, 60})},
        {9, pairs({800, 260, 600, 460, 600, 60, 450, 260, 600, 330, 600, 190, 450, 400, 450, 120, 280, 260})},
        {7, pairs({800, 260, 460, 420, 460, 100, 460, 260, 620, 330, 620, 190, 280, 260})},
        {5, pairs({800, 260, 600, 120, 600, 400, 300, 120, 300, 400})},
    };
    return table;
}

QStringList campoegiocatori_284::chiavi(int n)
{
    for (const auto &[size, keys] : chiaviPerN()) {
        if (size == n)
            return keys;
    }
    return {};
}

void campoegiocatori_284::init(int n)
{
    // Clamped to the shirts that exist: 13 becomes 11 and 0 becomes 1. Shirts get their numbers 1
    // to 11 back, and the first numgioc of both teams are shown even if they were hidden before;
    // positions stay.
    numgioc = qBound(1, n, 11);
    for (int i = 0; i < 11; ++i) {
        TITOLARI.at(i)->setNumero(i + 1);
        TITOLARI.at(i)->setVisible(i < numgioc);
        AVVERSARI.at(i)->setVisible(i < numgioc);
    }
}

void campoegiocatori_284::setLook(int look)
{
    // paintEvent compares only the size of the cached drawing, so without this the old pitch would
    // remain after a change of look.
    if (m_look != look)
        m_drawing = QPixmap();
    m_look = look;
    update();
}

void campoegiocatori_284::schiera(const QString &key)
{
    // An unknown key yields an empty list and moves nothing. With a short layout such as 22, slots
    // 5 to 10 go to the padding point (0, 0), so init(5) is what keeps them out of sight.
    const QList<QPointF> posizioni = POSIZIONI().value(key);
    for (int i = 0; i < posizioni.size() && i < TITOLARI.size(); ++i)
        TITOLARI.at(i)->setCentro(posizioni.at(i));
}

void campoegiocatori_284::schiera_miasquadra_default(int n)
{
    const QStringList keys = chiavi(n);
    if (!keys.isEmpty())
        schiera(keys.first());
}

void campoegiocatori_284::schiera_avversari_default(int n)
{
    const QList<QPointF> posizioni = POSIZIONI_AVVERSARI().value(n);
    // Stopping at n skips the padding, so shirts beyond n keep their place.
    for (int i = 0; i < n && i < posizioni.size(); ++i)
        AVVERSARI.at(i)->setCentro(posizioni.at(i));
}

void campoegiocatori_284::mostraNascondi(const QList<Maglia *> &maglie)
{
    // The first shirt decides for the whole team, so all end up alike. isVisibleTo gives the
    // shirt's own state even while the pitch is not on screen. Shirts from numgioc on are left
    // hidden.
    const bool mostra = !maglie.first()->isVisibleTo(this);
    for (int i = 0; i < numgioc; ++i)
        maglie.at(i)->setVisible(mostra);
}

void campoegiocatori_284::mostra_nascondi_miasquadra()
{
    mostraNascondi(TITOLARI);
}

void campoegiocatori_284::mostra_nascondi_avversari()
{
    mostraNascondi(AVVERSARI);
}

void campoegiocatori_284::imposta_maglia_miasquadra(int slot, int numero)
{
    // Slots count from zero, so slot 0 is maglia_1; a slot out of range is ignored.
    if (slot >= 0 && slot < TITOLARI.size())
        TITOLARI.at(slot)->setNumero(numero);
}

void campoegiocatori_284::drag(Maglia *maglia, QPointF grabbedAt)
{
    // indexOf gives -1 in the list that lacks the shirt, so the larger result is its real slot; a
    // shirt in neither list gives -1 and is refused.
    const int i = qMax(TITOLARI.indexOf(maglia), AVVERSARI.indexOf(maglia));
    if (i < 0 || i >= numgioc || !maglia->isVisibleTo(this))
        return;
    movingObj = maglia;
    // The distance from the shirt's centre to the grabbed point. Grabbed at (40, 29) it is (11,
    // 0), and trascina subtracts it, so a pointer at (411, 260) puts the centre at (400, 260)
    // without a jump.
    m_offset = grabbedAt - QPointF(Maglia::SIZE / 2.0, Maglia::SIZE / 2.0);
    // Set by the press alone, even if the shirt is then released where it was.
    gioc_mossi = true;
    maglia->raise();
}

void campoegiocatori_284::trascina(QPointF pointer)
{
    if (!movingObj)
        return;
    const QPointF c = pointer - m_offset;
    // Uses left plus width because QRect::right() is one less, 817 instead of 818.
    movingObj->setCentro(QPointF(qBound<qreal>(perimetro.left(), c.x(), perimetro.left() + perimetro.width()),
                                 qBound<qreal>(perimetro.top(), c.y(), perimetro.top() + perimetro.height())));
}

void campoegiocatori_284::drop()
{
    movingObj = nullptr;
}

void campoegiocatori_284::drop_stage()
{
    movingObj = nullptr;
}

void campoegiocatori_284::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    // The pixmap is measured in device pixels, 1720 by 1040 at a ratio of 2, while its ratio lets
    // the drawing code use widget coordinates. A cleared pixmap has size zero and so is drawn
    // again.
    if (m_drawing.size() != size() * dpr) {
        m_drawing = QPixmap(size() * dpr);
        m_drawing.setDevicePixelRatio(dpr);
        QPainter d(&m_drawing);
        if (m_look == 2)
            ReportArt::smallPitch(d, rect());
        else
            ReportArt::pitch(d, rect());
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_drawing);
}

void campoegiocatori_284::mouseReleaseEvent(QMouseEvent *)
{
    drop_stage();
}
