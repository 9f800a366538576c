/*
 * Builds a fixed set of bench rows once and afterwards just moves, fills, hides or recolours them.
 * The rows sit in one list whose index is the row number minus FIRST_ROW; the accessors, riempi
 * and the layout rely on that order. Resizing recomputes the geometry without touching the
 * contents.
 */
#include "PanchinaCondividi.h"

#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"
#include "widgets/RoundedPanel.h"

#include <QLabel>

#include <algorithm>

namespace {
constexpr int CaptionHeight = 34;
constexpr int RowGap = 4;
constexpr int NumberWidth = 44;

} // namespace

PanchinaCondividi::PanchinaCondividi(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panchina"));
    m_caption = new QLabel(QStringLiteral("Panchina"), this);
    m_caption->setObjectName(QStringLiteral("panchina_caption"));
    ReportLook::style(m_caption, Qt::black, 20, true);
    for (int row = FIRST_ROW; row <= LAST_ROW; ++row) {
        // The background is created before the two labels because later siblings are stacked above
        // earlier ones; otherwise it would cover the text.
        Riga r;
        // A row's background: a rounded band in the template's row colour.
        r.sotto = new RoundedPanel(this, 6);
        r.sotto->setObjectName(QStringLiteral("sotto%1").arg(row));
        r.maglia = new QLabel(this);
        r.maglia->setObjectName(QStringLiteral("maglia_panc_tf_%1").arg(row));
        r.maglia->setTextFormat(Qt::PlainText);
        r.maglia->setAlignment(Qt::AlignCenter);
        ReportLook::style(r.maglia, Qt::black, 19, true);
        r.nome = new ElidingLabel(this, 17, false, Qt::black);
        r.nome->setObjectName(QStringLiteral("num%1_tf").arg(row));
        ReportLook::style(r.nome, Qt::black, 17, false);
        r.nome->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_righe.append(r);
    }
    layoutRows();
}

void PanchinaCondividi::resizeEvent(QResizeEvent *)
{
    layoutRows();
}

void PanchinaCondividi::layoutRows()
{
    m_caption->setGeometry(0, 0, width(), CaptionHeight);
    // Rows shrink to fit but never grow past 48: at a height of 400, (400 - 34) / 11 gives a step
    // of 33 and bands of 29, and from 562 upwards the step stays 48.
    const int step = qMin(48, (height() - CaptionHeight) / ROWS);
    int y = CaptionHeight;
    for (const Riga &r : std::as_const(m_righe)) {
        const int h = step - RowGap;
        r.sotto->setGeometry(0, y, width(), h);
        r.maglia->setGeometry(0, y, NumberWidth, h);
        r.nome->setGeometry(NumberWidth + 6, y, width() - NumberWidth - 12, h);
        y += step;
    }
}

const PanchinaCondividi::Riga *PanchinaCondividi::riga(int row) const
{
    // Row numbers outside 12 to 22 give null, which the three public accessors pass on, so callers
    // must check.
    return row >= FIRST_ROW && row <= LAST_ROW ? &m_righe.at(row - FIRST_ROW) : nullptr;
}

QLabel *PanchinaCondividi::maglia(int row) const
{
    const Riga *r = riga(row);
    return r ? r->maglia : nullptr;
}

ElidingLabel *PanchinaCondividi::nome(int row) const
{
    const Riga *r = riga(row);
    return r ? r->nome : nullptr;
}

QWidget *PanchinaCondividi::sotto(int row) const
{
    const Riga *r = riga(row);
    return r ? r->sotto : nullptr;
}

void PanchinaCondividi::riempi(QList<std::pair<int, QString>> coppie)
{
    // The list is a copy taken by value, so sorting leaves the caller's order alone.
    std::stable_sort(coppie.begin(), coppie.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // The highest number on the top row: row 12 + j shows the (k - j)-th pair in ascending order.
    const qsizetype k = coppie.size();
    // With numbers 14, 12 and 19, row 12 shows 19, row 13 shows 14, row 14 shows 12 and the rest
    // are hidden. With more than eleven pairs the lowest numbers are dropped.
    for (int j = 0; j < ROWS; ++j) {
        const Riga &r = m_righe.at(j);
        const bool used = j < k;
        r.maglia->setText(used ? QString::number(coppie.at(k - 1 - j).first) : QString());
        r.nome->setText(used ? coppie.at(k - 1 - j).second : QString());
        // The labels are siblings of the background, not its children, so hiding it would leave
        // them visible; the three are switched together.
        r.sotto->setVisible(used);
        r.maglia->setVisible(used);
        r.nome->setVisible(used);
    }
}

void PanchinaCondividi::setTemplate(int look)
{
    const ReportLook &l = ReportLook::of(look);
    ReportLook::style(m_caption, l.muted);
    for (const Riga &r : std::as_const(m_righe)) {
        // The cast relies on the constructor having created every background as a RoundedPanel;
        // the field holds it as a plain QWidget.
        static_cast<RoundedPanel *>(r.sotto)->setColours(l.row, l.rule);
        ReportLook::style(r.maglia, l.accent);
        ReportLook::style(r.nome, l.ink);
    }
}
