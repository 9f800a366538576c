/*
 * Holds a sort key and a direction, shows them through three buttons and orders file lists by
 * them. A press goes from clicked to one of the sort_ methods, which changes the state, has
 * showState() redo the looks and emits changed(). The bar keeps no files: sort() rearranges the
 * caller's list in place by the state of that moment.
 */
#include "GallerySortBar.h"

#include "styles/OrvaldaStyle.h"
#include "utils/FileManager.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
constexpr int KeyWidth = 150;
constexpr int DirWidth = 84;
constexpr int Gap = 6;
constexpr int Height = 44;
} // namespace

SortLookButton::SortLookButton(const QString &name, const QString &label, Art art, QWidget *parent)
    : QAbstractButton(parent), m_art(art)
{
    setObjectName(name);
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFont(OrvaldaStyle::sansFont(18, true));
}

void SortLookButton::setLook(int look)
{
    m_look = look;
    update();
}

void SortLookButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = m_look == 2;
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(OrvaldaStyle::color(on ? OrvaldaStyle::Color::PrimaryDark : OrvaldaStyle::Color::Border), 2));
    p.setBrush(OrvaldaStyle::color(on ? OrvaldaStyle::Color::Primary : OrvaldaStyle::Color::Surface));
    p.drawRoundedRect(box, 8, 8);
    const QColor ink = OrvaldaStyle::color(on ? OrvaldaStyle::Color::TextOnDark : OrvaldaStyle::Color::Text);
    if (m_art == Art::Text) {
        p.setPen(ink);
        p.drawText(box, Qt::AlignCenter, text());
        return;
    }
    // The arrow points down while the flag is on (A to Z, newest first) and up while it is off.
    const QPointF c = box.center();
    // The arrow is 24 wide and 18 high: its base lies 6 from the centre and its tip 12 on the
    // other side.
    const qreal w = 12, h = 12;
    QPainterPath arrow;
    if (on) {
        arrow.moveTo(c.x() - w, c.y() - h / 2);
        arrow.lineTo(c.x() + w, c.y() - h / 2);
        arrow.lineTo(c.x(), c.y() + h);
    } else {
        arrow.moveTo(c.x() - w, c.y() + h / 2);
        arrow.lineTo(c.x() + w, c.y() + h / 2);
        arrow.lineTo(c.x(), c.y() - h);
    }
    arrow.closeSubpath();
    p.fillPath(arrow, ink);
}

GallerySortBar::GallerySortBar(QWidget *parent)
    : QWidget(parent), m_nome(new SortLookButton(QStringLiteral("gal_sort_nome"), QStringLiteral("Nome"),
                                                 SortLookButton::Art::Text, this)),
      m_data(
          new SortLookButton(QStringLiteral("gal_sort_data"), QStringLiteral("Data"), SortLookButton::Art::Text, this)),
      m_direz(new SortLookButton(QStringLiteral("gal_sort_direz"), QString(), SortLookButton::Art::Direction, this))
{
    // The width is 2 * 150 + 84 + 2 * 6 = 396. The direction button starts at 2 * (150 + 6) = 312
    // and so ends exactly at the right edge.
    setFixedSize(2 * KeyWidth + DirWidth + 2 * Gap, Height);
    m_nome->setGeometry(0, 0, KeyWidth, Height);
    m_data->setGeometry(KeyWidth + Gap, 0, KeyWidth, Height);
    m_direz->setGeometry(2 * (KeyWidth + Gap), 0, DirWidth, Height);
    m_direz->setToolTip(QStringLiteral("Ordine"));
    connect(m_nome, &QAbstractButton::clicked, this, &GallerySortBar::sort_by_nome);
    connect(m_data, &QAbstractButton::clicked, this, &GallerySortBar::sort_by_data);
    connect(m_direz, &QAbstractButton::clicked, this, &GallerySortBar::sort_order_change);
    // The buttons start with look 1, so the initial state must be shown here: name and direction
    // in force, date not.
    showState();
}

void GallerySortBar::sort_by_nome()
{
    if (m_key == NOME)
        return;
    m_key = NOME;
    // The looks are updated before the signal, so a listener finds the buttons and the state in
    // agreement.
    showState();
    emit changed();
}

void GallerySortBar::sort_by_data()
{
    if (m_key == DATA)
        return;
    // The flag stays as it is when the key changes: going from names A to Z to dates gives newest
    // first.
    m_key = DATA;
    showState();
    emit changed();
}

void GallerySortBar::sort_order_change()
{
    m_flag = !m_flag;
    showState();
    emit changed();
}

void GallerySortBar::showState()
{
    m_nome->setLook(m_key == NOME ? 2 : 1);
    m_data->setLook(m_key == DATA ? 2 : 1);
    m_direz->setLook(m_flag ? 2 : 1);
}

// Both branches sort stably with strict comparisons, so files with equal keys keep the order they
// came in, whichever the direction.
void GallerySortBar::sort(QList<QFileInfo> &files) const
{
    const bool flag = m_flag;
    if (m_key == DATA) {
        // Each file's date read once, not at every comparison.
        QList<std::pair<QDateTime, QFileInfo>> dated;
        dated.reserve(files.size());
        for (const QFileInfo &f : files)
            dated.append({FileManager::creationDate(f), f});
        // Dates run opposite to names under the same flag: on puts the greater date first, while
        // compare_nome() puts the smaller name first.
        std::stable_sort(dated.begin(), dated.end(),
                         [flag](const auto &a, const auto &b) { return flag ? a.first > b.first : a.first < b.first; });
        for (int i = 0; i < files.size(); ++i)
            files[i] = dated.at(i).second;
        return;
    }
    std::stable_sort(files.begin(), files.end(),
                     [flag](const QFileInfo &a, const QFileInfo &b) { return compare_nome(a, b, flag); });
}

// Case is ignored, so "B.png" and "b.png" count as equal and neither goes before the other. The
// comparison must stay strict, as std::stable_sort requires.
bool GallerySortBar::compare_nome(const QFileInfo &a, const QFileInfo &b, bool flag)
{
    // QString's operator< compares UTF-16 code units, which is the order wanted.
    const QString x = a.fileName().toLower();
    const QString y = b.fileName().toLower();
    return flag ? x < y : y < x;
}

// The same rule as the date branch of sort(), but both dates are read on each call; a change to
// one must be made in the other.
bool GallerySortBar::compare_data(const QFileInfo &a, const QFileInfo &b, bool flag)
{
    const QDateTime x = FileManager::creationDate(a);
    const QDateTime y = FileManager::creationDate(b);
    return flag ? x > y : x < y;
}
