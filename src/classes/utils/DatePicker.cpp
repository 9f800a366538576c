/*
 * Draws a one-month calendar and turns taps on it into a picked date. Changing the displayed month
 * goes through drawMonth(), which lays out the tiles with layoutMonth() and then sets their marks;
 * painting and hit testing both read that same list, so a tile reacts exactly where it is drawn. A
 * press only remembers its target, and the release acts on it by changing month or emitting
 * selected(). Showing the picker returns it to the preset month, so setDatum() has to come before
 * the showing. A press on the closing layer merely hides things, while dismiss() also schedules
 * their deletion.
 */
#include "DatePicker.h"

#include "ErrorGuard.h"
#include "dao/DaoAllenamento.h"
#include "dao/DaoPartita.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// Steps are measured from tile edge to tile edge, which leaves gaps of 20 pixels between columns
// and 8 between rows. A sixth row starts at 200 + 5 * 80 = 600 and ends at 672, so the longest
// layout still fits the height of 700.
constexpr int ColumnStep = 128;
constexpr int RowStep = 80;
constexpr int FirstRowTop = 200;
constexpr int TileWidth = 108;
constexpr int TileHeight = 72;
// Seven columns of tiles, centred in the panel.
constexpr int FirstColumnLeft = (DatePicker::WIDTH - (6 * ColumnStep + TileWidth)) / 2;
constexpr int TitleTop = 24;
constexpr int TitleHeight = 84;
constexpr int BandTop = 122;
constexpr int BandHeight = 60;
constexpr int ArrowSize = 84;
constexpr int FontPx = 41;

const QColor PanelTop(0x1f, 0x5c, 0x33);
const QColor PanelBottom(0x0c, 0x2e, 0x19);
const QColor Tile(0x3f, 0x8f, 0x55);
const QColor TileEdge(0x5f, 0xae, 0x72);
const QColor Band(0x0a, 0x24, 0x14, 150);
const QColor Orange(0xff, 0x98, 0x1a);

// C++ division cuts towards zero, so a negative quotient with a remainder is lowered by one:
// floorDiv(-1, 400) is -1, not 0, and floorMod(-1, 400) is then 399.
int floorDiv(int a, int b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

int floorMod(int a, int b)
{
    return a - floorDiv(a, b) * b;
}

// Days from 1 March of year 0 of the proleptic Gregorian calendar, for any year.
int dayNumber(int day, int month, int year)
{
    // January and February count as the end of the year before, so a leap day is the last day of
    // its counting year and shifts no later month.
    const int y = month <= 2 ? year - 1 : year;
    const int era = floorDiv(y, 400);
    const int yoe = y - era * 400;
    const int mp = (month + 9) % 12;
    // With March as month 0, the formula yields the days before the month: 0 for March, (153 + 2)
    // / 5 = 31 for April.
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. For 1 March 2024: era 5, year of era 24, so 5 * 146097 + 24
    // * 365 + 6 = 739251.
    return era * 146097 + doe;
}
} // namespace

DatePicker::DatePicker(int idStagione, QWidget *parent, const QDate &oggi)
    : QWidget(parent), m_oggi(oggi), m_preset(oggi)
{
    setObjectName(QStringLiteral("date_picker"));
    setFixedSize(WIDTH, HEIGHT);
    // Without tracking, move events come only while a button is held, and the hover would not
    // follow a free pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    if (idStagione != -1) {
        // The season's days, read once: what is saved while the picker lives is marked next time.
        // A failed read leaves the days unmarked; picking a day still works.
        ErrorGuard::run("DatePicker: the season's days", [&] {
            const QMap<QString, unsigned> partite = DaoPartita::getDaysPartite(idStagione);
            for (auto it = partite.keyBegin(); it != partite.keyEnd(); ++it)
                m_partite.insert(*it);
            for (const QString &key : DaoAllenamento::getDaysAllenamenti(idStagione))
                m_allenamenti.insert(key);
        });
    }
    // This must follow the reads above, because drawMonth() copies the marks into the tiles and
    // does not look them up again while painting.
    drawMonth(m_preset.month(), m_preset.year());
}

void DatePicker::setDatum(int day, int month, int year)
{
    // The whole date at once: setting day, month and year one after the other would roll
    // 31 January over into March on a day of a short month.
    m_preset = QDate(year, month, day);
}

void DatePicker::showOver(QWidget *container)
{
    // The layer is kept for later calls; the QPointer turns null if it was deleted in between, and
    // then a new one is made.
    if (!m_trasparenza) {
        m_trasparenza = new QWidget;
        m_trasparenza->setObjectName(QStringLiteral("trasparenza"));
        m_trasparenza->setAttribute(Qt::WA_StyledBackground);
        closeOnPress(m_trasparenza);
    }
    m_trasparenza->setGeometry(0, 0, container->width(), container->height());
    // The dimming layer goes in before the picker, so that the picker ends up above it and
    // receives its own taps.
    PopupLayer::add(m_trasparenza, container);
    move(STAGE_X, STAGE_Y);
    hide(); // showing again draws the preset month
    PopupLayer::add(this, container);
}

void DatePicker::dismiss()
{
    hide();
    // Out of sight at once: until it is deleted the dimming layer would still take the taps.
    if (m_trasparenza) {
        m_trasparenza->hide();
        m_trasparenza->deleteLater();
    }
    // Deletion is deferred because a caller may dismiss the picker from a slot of selected(),
    // while mouseReleaseEvent() is still running on this object.
    deleteLater();
}

// Only one layer is watched at a time: the filter leaves the previous layer before it goes onto
// the new one. Passing null just stops the watching.
void DatePicker::closeOnPress(QWidget *layer)
{
    if (m_closingLayer)
        m_closingLayer->removeEventFilter(this);
    m_closingLayer = layer;
    if (layer)
        layer->installEventFilter(this);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_closingLayer &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
        hide();
        m_closingLayer->hide();
        // Consuming the press keeps it from the layer itself. Nothing is deleted here, so the
        // picker can be shown again.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString DatePicker::titolo() const
{
    return MESI().at(m_month - 1) + QLatin1Char(' ') + QString::number(m_year);
}

int DatePicker::rows() const
{
    // The days are stored in ascending order, so the last one has the highest row. A February of
    // 28 days that starts on a Monday gives 27 / 7 + 1 = 4 rows.
    return m_giorni.isEmpty() ? 0 : m_giorni.last().row + 1;
}

QRect DatePicker::weekdayRect(int column)
{
    return QRect(FirstColumnLeft + column * ColumnStep, BandTop, TileWidth, BandHeight);
}

QRect DatePicker::prevArrowRect() const
{
    return QRect(FirstColumnLeft, TitleTop, ArrowSize, TitleHeight);
}

QRect DatePicker::nextArrowRect() const
{
    return QRect(WIDTH - FirstColumnLeft - ArrowSize, TitleTop, ArrowSize, TitleHeight);
}

void DatePicker::showPreviousMonth()
{
    if (m_month == 1)
        drawMonth(12, m_year - 1);
    else
        drawMonth(m_month - 1, m_year);
}

void DatePicker::showNextMonth()
{
    if (m_month == 12)
        drawMonth(1, m_year + 1);
    else
        drawMonth(m_month + 1, m_year);
}

const QStringList &DatePicker::MESI()
{
    static const QStringList names{QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
                                   QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
                                   QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
                                   QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return names;
}

const QStringList &DatePicker::GIORNI_SETTIMANA()
{
    static const QStringList labels{QStringLiteral("Lu"), QStringLiteral("Ma"), QStringLiteral("Me"),
                                    QStringLiteral("Gi"), QStringLiteral("Ve"), QStringLiteral("Sa"),
                                    QStringLiteral("Do")};
    return labels;
}

bool DatePicker::isBisestile(int year)
{
    return (floorMod(year, 4) == 0 && floorMod(year, 100) != 0) || floorMod(year, 400) == 0;
}

int DatePicker::giorniDelMese(int month, int year)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isBisestile(year))
        return 29;
    // The month indexes the table directly and must be 1 to 12.
    return days[month - 1];
}

// The 2 added below makes day number 0 come out as 3, Wednesday. For 1 March 2024, (739251 + 2)
// mod 7 is 4, which gives 5, Friday.
int DatePicker::primoGiorno(int month, int year)
{
    // 1 March of year 0 was a Wednesday.
    return floorMod(dayNumber(1, month, year) + 2, 7) + 1;
}

// The offset is the number of empty cells before day 1. March 2024 starts on a Friday, so the
// offset is 4: day 1 lands in row 0, column 4, and day 31 at cell 34, which is row 4, column 6.
QList<DatePicker::Giorno> DatePicker::layoutMonth(int month, int year)
{
    QList<Giorno> out;
    const int offset = primoGiorno(month, year) - 1;
    const int days = giorniDelMese(month, year);
    for (int d = 1; d <= days; ++d) {
        Giorno g;
        g.day = d;
        g.row = (offset + d - 1) / 7;
        g.column = (offset + d - 1) % 7;
        g.rect = QRect(FirstColumnLeft + g.column * ColumnStep, FirstRowTop + g.row * RowStep, TileWidth, TileHeight);
        g.chiave = chiave(d, month, year);
        out.append(g);
    }
    return out;
}

// The season's days are matched by comparing this text, so 5 March 2024 must read "05032024" here
// exactly as in the keys the DAOs return.
QString DatePicker::chiave(int day, int month, int year)
{
    return QStringLiteral("%1%2%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

// Rebuilds the tiles for a month and sets their flags from the stored sets and dates. Comparing
// day, month and year separately means that an invalid m_oggi, whose parts are 0, matches no tile.
void DatePicker::drawMonth(int month, int year)
{
    m_month = month;
    m_year = year;
    m_giorni = layoutMonth(month, year);
    for (Giorno &g : m_giorni) {
        g.partita = m_partite.contains(g.chiave);
        g.allenamento = m_allenamenti.contains(g.chiave);
        g.preset =
            m_preset.isValid() && g.day == m_preset.day() && month == m_preset.month() && year == m_preset.year();
        g.oggi = g.day == m_oggi.day() && month == m_oggi.month() && year == m_oggi.year();
    }
    m_presetDimmed = true;
    // A remembered press holds an index into the old list, which could name another day in the new
    // one.
    m_pressed = {};
    // The pointer may rest while the tiles change beneath it, so the hover is worked out again
    // from the cursor's position.
    setHover(targetAt(mapFromGlobal(QCursor::pos())));
    // Needed even after setHover(), which returns without a repaint when the target is unchanged.
    update();
}

// The position alone is not enough, since drawMonth() also asks while the picker is hidden or
// covered; underMouse() rules those cases out. A point in a gap between tiles gives no target.
DatePicker::Target DatePicker::targetAt(const QPoint &pos) const
{
    if (!rect().contains(pos) || !underMouse())
        return {};
    if (prevArrowRect().contains(pos))
        return {Hit::Prev, -1};
    if (nextArrowRect().contains(pos))
        return {Hit::Next, -1};
    for (int i = 0; i < m_giorni.size(); ++i) {
        if (m_giorni.at(i).rect.contains(pos))
            return {Hit::Day, i};
    }
    return {};
}

// Repaints only on a real change. The old index is read with value(), which returns a default day
// without the preset flag if the index lies beyond the current month's list.
void DatePicker::setHover(const Target &target)
{
    if (target == m_hover)
        return;
    // Leaving the preset tile takes its dimming away until the month is drawn again.
    if (m_hover.hit == Hit::Day && m_giorni.value(m_hover.index).preset)
        m_presetDimmed = false;
    m_hover = target;
    update();
}

// Any browsing done before the picker was hidden is dropped here. With an invalid preset date the
// month last displayed stays.
void DatePicker::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_preset.isValid())
        drawMonth(m_preset.month(), m_preset.year());
}

void DatePicker::mouseMoveEvent(QMouseEvent *event)
{
    setHover(targetAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void DatePicker::leaveEvent(QEvent *event)
{
    setHover({});
    QWidget::leaveEvent(event);
}

// Tests the position itself instead of calling targetAt(), so a press counts even if underMouse()
// is not set. Other buttons are accepted too, which keeps them from the parent, but have no
// effect.
void DatePicker::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    m_pressed = {};
    if (prevArrowRect().contains(pos))
        m_pressed = {Hit::Prev, -1};
    else if (nextArrowRect().contains(pos))
        m_pressed = {Hit::Next, -1};
    else {
        for (int i = 0; i < m_giorni.size(); ++i) {
            if (m_giorni.at(i).rect.contains(pos))
                m_pressed = {Hit::Day, i};
        }
    }
    setHover(m_pressed);
}

// Acts only if the release falls on the target that was pressed, so sliding off before letting go
// cancels the tap.
void DatePicker::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Copied and cleared first, so no path below leaves a stale press behind.
    const Target pressed = m_pressed;
    m_pressed = {};
    const QPoint pos = event->position().toPoint();
    switch (pressed.hit) {
    case Hit::Prev:
        if (prevArrowRect().contains(pos))
            showPreviousMonth();
        break;
    case Hit::Next:
        if (nextArrowRect().contains(pos))
            showNextMonth();
        break;
    case Hit::Day: {
        // An index out of range gives a default day, whose null rectangle contains no point, so
        // nothing is reported.
        const Giorno g = m_giorni.value(pressed.index);
        if (!g.rect.contains(pos))
            break;
        // The pattern the date fields show before any pick, so that a picked day reads the same.
        m_datum = QDate(m_year, m_month, g.day).toString(QStringLiteral("dd/MM/yyyy"));
        // m_datum is set before the signal, and no member is touched after it.
        emit selected(m_datum);
        break;
    }
    case Hit::None:
        break;
    }
}

void DatePicker::paintIconaPartita(QPainter &p, const QRectF &box)
{
    // A ball: white, with the black pentagon in the middle and the seams towards the rim.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is kept free for the outline: a box of 28 gives a radius of 13 and a pen of about
    // 1.6.
    const qreal r = qMin(box.width(), box.height()) / 2 - 1;
    const QPointF c = box.center();
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), qMax(1.0, r / 8)));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    QPolygonF pentagon;
    for (int k = 0; k < 5; ++k) {
        // The y axis points down, so -90 degrees puts the first corner at the top; the others
        // follow at steps of 72.
        const qreal a = (-90 + k * 72) * M_PI / 180;
        pentagon << c + QPointF(std::cos(a), std::sin(a)) * r * 0.42;
    }
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawPolygon(pentagon);
    // Corners lie at 0.42 of the radius, so a factor of 2.3 ends each seam at about 0.97, just
    // inside the rim.
    for (const QPointF &corner : std::as_const(pentagon))
        p.drawLine(corner, c + (corner - c) * 2.3);
    p.restore();
}

void DatePicker::paintIconaAllenamento(QPainter &p, const QRectF &box)
{
    // A training cone: orange, with a white band, on a dark base.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = box.width();
    const qreal h = box.height();
    const qreal baseH = h * 0.16;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawRoundedRect(QRectF(box.left(), box.bottom() - baseH, w, baseH), baseH / 3, baseH / 3);
    QPainterPath cone;
    cone.moveTo(box.left() + w * 0.5 - w * 0.09, box.top());
    cone.lineTo(box.left() + w * 0.5 + w * 0.09, box.top());
    cone.lineTo(box.left() + w * 0.86, box.bottom() - baseH);
    cone.lineTo(box.left() + w * 0.14, box.bottom() - baseH);
    cone.closeSubpath();
    p.setBrush(Orange);
    p.drawPath(cone);
    // The band is a plain rectangle over the full width; clipping cuts it to the slanted sides of
    // the cone, and restore() lifts the clip.
    p.setClipPath(cone);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(box.left(), box.top() + h * 0.38, w, h * 0.16));
    p.restore();
}

void DatePicker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient back(0, 0, 0, HEIGHT);
    back.setColorAt(0, PanelTop);
    back.setColorAt(1, PanelBottom);
    p.setPen(QPen(QColor(0x6f, 0xbf, 0x80), 3));
    p.setBrush(back);
    // The inset is half the pen's width of 3, which keeps the whole border inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 26, 26);

    // Title and arrows.
    p.setPen(Qt::white);
    p.setFont(OrvaldaStyle::sansFont(FontPx, true));
    p.drawText(QRect(0, TitleTop, WIDTH, TitleHeight), Qt::AlignCenter, titolo());
    const auto arrow = [&](const QRect &r, bool left, bool hovered) {
        p.save();
        p.setOpacity(hovered ? 0.5 : 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(Tile);
        p.drawEllipse(QRectF(r).adjusted(6, 6, -6, -6));
        const QPointF c = QRectF(r).center();
        const qreal s = 16;
        QPolygonF tri;
        if (left)
            tri << c + QPointF(-s, 0) << c + QPointF(s * 0.7, -s) << c + QPointF(s * 0.7, s);
        else
            tri << c + QPointF(s, 0) << c + QPointF(-s * 0.7, -s) << c + QPointF(-s * 0.7, s);
        p.setBrush(Qt::white);
        p.drawPolygon(tri);
        p.restore();
    };
    arrow(prevArrowRect(), true, m_hover.hit == Hit::Prev);
    arrow(nextArrowRect(), false, m_hover.hit == Hit::Next);

    // Weekday band, each label centred over its column of tiles.
    p.setPen(Qt::NoPen);
    p.setBrush(Band);
    p.drawRoundedRect(QRectF(FirstColumnLeft - 8, BandTop, 6 * ColumnStep + TileWidth + 16, BandHeight), 14, 14);
    p.setPen(QColor(0xd8, 0xf0, 0xdc));
    p.setFont(OrvaldaStyle::sansFont(FontPx, true));
    for (int c = 0; c < 7; ++c) {
        p.drawText(weekdayRect(c), Qt::AlignCenter, GIORNI_SETTIMANA().at(c));
    }

    // The days.
    const QRectF icon1Box(8, 6, 28, 28);
    // Both boxes are in tile coordinates, one above the other, so a day with a match and a
    // training shows both icons.
    const QRectF icon2Box(8, 38, 28, 28);
    for (int i = 0; i < m_giorni.size(); ++i) {
        const Giorno &g = m_giorni.at(i);
        // Hovering takes precedence over the dimming of the preset day.
        qreal opacity = 1.0;
        if (m_hover.hit == Hit::Day && m_hover.index == i)
            opacity = 0.5;
        else if (g.preset && m_presetDimmed)
            opacity = 0.3;
        // Opacity and translation belong to one tile; restore() undoes them before the next.
        p.save();
        p.setOpacity(opacity);
        p.translate(g.rect.topLeft());
        p.setPen(QPen(TileEdge, 2));
        p.setBrush(Tile);
        p.drawRoundedRect(QRectF(1, 1, TileWidth - 2, TileHeight - 2), 12, 12);
        if (g.partita)
            paintIconaPartita(p, icon1Box);
        if (g.allenamento)
            paintIconaAllenamento(p, icon2Box);
        p.setPen(g.oggi ? Orange : QColor(Qt::white));
        p.setFont(OrvaldaStyle::sansFont(FontPx, g.oggi));
        p.drawText(QRect(0, 0, TileWidth - 10, TileHeight), Qt::AlignRight | Qt::AlignVCenter, QString::number(g.day));
        p.restore();
    }
}
