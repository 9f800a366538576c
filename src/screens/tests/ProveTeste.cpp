/*
 * Builds, fills and paints the heading row. The constructor makes the labels once and groups them
 * per kind in m_setups. After that, fill changes their texts and setTemplate their fonts and the
 * row's colour, and both finish in place(), as does a resize. place() measures the texts as they
 * stand, so a change of text or font has to come before it. The labels are children of the widget,
 * and the lists only point to them.
 */
#include "ProveTeste.h"

#include "entity/Test.h"
#include "widgets/ReportLook.h"

#include <QLabel>
#include <QPainter>

namespace {
const char *const Titoli[] = {"Velocità", "Res. vel.", "Pot. aer.", "Forza"};

QLabel *testo(const QString &text, QWidget *parent, const QString &name = QString())
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}
} // namespace

ProveTeste::ProveTeste(const QString &suffix, const Colonne &colonne, QWidget *parent)
    : QWidget(parent), m_colonne(colonne)
{
    // Lets clicks and touches pass through the heading to what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_first = testo(colonne.first, this);
    m_last = testo(colonne.last, this);
    m_first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_last->setAlignment(Qt::AlignCenter);
    auto name = [&suffix](const char *base) { return QLatin1String(base) + suffix; };
    vel_tf = testo(QString(), this, name("vel_tf"));
    rv1_tf = testo(QString(), this, name("rv1_tf"));
    rv2_tf = testo(QString(), this, name("rv2_tf"));
    pa_tf = testo(QString(), this, name("pa_tf"));
    for_tf = testo(QString(), this, name("for_tf"));
    // Each kind's set-up: its numbers with their units between and after them.
    const QList<QList<QLabel *>> parti = {
        {vel_tf, testo(QStringLiteral("m"), this)},
        {rv1_tf, testo(QStringLiteral("×"), this), rv2_tf, testo(QStringLiteral("m"), this)},
        {pa_tf, testo(QStringLiteral("min"), this)},
        {for_tf, testo(QStringLiteral("stacchi"), this)},
    };
    for (int k = 0; k < 4; ++k) {
        QLabel *title = testo(QString::fromUtf8(Titoli[k]), this);
        title->setAlignment(Qt::AlignCenter);
        m_titles.append(title);
        for (QLabel *label : parti.at(k)) {
            label->setAlignment(Qt::AlignCenter);
            // A label without an object name is a unit, since testo() names the number fields
            // only. The units go into m_units for a smaller font, so a new number field needs a
            // name to stay out of that list.
            if (label->objectName().isEmpty())
                m_units.append(label);
        }
        m_setups.append(parti.at(k));
    }
    // A first look gives the labels their fonts and m_head a colour before the first paint, even
    // if the page sets its own template later.
    setTemplate(1);
}

void ProveTeste::fill(const Test &test)
{
    vel_tf->setText(Test::numberText(test.get_vel_lungh()));
    rv1_tf->setText(Test::numberText(test.get_rv_ripet()));
    rv2_tf->setText(Test::numberText(test.get_rv_lungh()));
    // The time is divided by 60 to match the "min" after it: 720 shows as 12. The 60.0 keeps the
    // fraction, so 450 becomes 7.5.
    pa_tf->setText(Test::numberText(test.get_pa_time() / 60.0));
    for_tf->setText(Test::numberText(test.get_for_steps()));
    // The new texts have other widths, so the set-ups must be centred again.
    place();
}

void ProveTeste::setTemplate(int look)
{
    const ReportLook &l = ReportLook::of(look);
    m_head = l.head;
    ReportLook::style(m_first, l.headText, 15, true);
    ReportLook::style(m_last, l.headText, 15, true);
    for (QLabel *t : std::as_const(m_titles))
        ReportLook::style(t, l.headText, 14, true);
    for (QLabel *n : {vel_tf, rv1_tf, rv2_tf, pa_tf, for_tf})
        ReportLook::style(n, l.headText, 14, true);
    for (QLabel *u : std::as_const(m_units))
        ReportLook::style(u, l.headText, 12, false);
    place();
    update();
}

void ProveTeste::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

// Each kind's set-up is centred under its title, its pieces side by side at the width of their texts.
void ProveTeste::place()
{
    constexpr int Gap = 3;
    const int h = height();
    m_first->setGeometry(10, 0, m_colonne.firstWidth - 14, h);
    int x = m_colonne.firstWidth;
    for (int k = 0; k < 4; ++k) {
        m_titles.at(k)->setGeometry(x, 2, m_colonne.kindWidth, h / 2 - 2);
        const QList<QLabel *> &parts = m_setups.at(k);
        QList<int> widths;
        int total = 0;
        for (QLabel *part : parts) {
            // The style must be applied before measuring, or the width could be that of another
            // font and the text be cut off.
            part->ensurePolished();
            widths.append(part->fontMetrics().horizontalAdvance(part->text()) + 2);
            total += widths.last();
        }
        total += Gap * int(parts.size() - 1);
        // In a column 100 wide, pieces of 30 and 12 with one gap of 3 take 45, so they start 27
        // from its left edge. A set-up wider than its column starts at the edge and runs over to
        // the right.
        int px = x + qMax(0, (m_colonne.kindWidth - total) / 2);
        for (int i = 0; i < parts.size(); ++i) {
            parts.at(i)->setGeometry(px, h / 2, widths.at(i), h / 2 - 2);
            px += widths.at(i) + Gap;
        }
        x += m_colonne.kindWidth;
    }
    // The last title gets what the kinds leave over, and no width at all when they fill the row.
    m_last->setGeometry(x, 0, qMax(0, width() - x), h);
}

void ProveTeste::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_head);
    p.drawRoundedRect(QRectF(rect()), 6, 6);
}
