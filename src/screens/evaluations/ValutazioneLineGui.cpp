/*
 * Shows one player as a row of fixed size, with the name on the left and the percent and gauge on
 * the right. setGiocatore fills the row and can be called again when the data change. setLook is
 * where the selection changes, which keeps m_selected and the property read by the style sheet in
 * step.
 */
#include "ValutazioneLineGui.h"

#include "IndicatoreValutazione.h"

#include <QLabel>
#include <QStyle>

namespace {
constexpr int Margin = 20;
constexpr int GaugeWidth = 138;
constexpr int GaugeHeight = 26;
constexpr int PercentWidth = 66;
} // namespace

ValutazioneLineGui::ValutazioneLineGui(const Giocatore &giocatore, const std::optional<MyDict> &struttura,
                                       QWidget *parent)
    : TouchListItem(parent), label_tf(new QLabel(this)), perc_tf(new QLabel(this)),
      perc_mc(new IndicatoreValutazione(this))
{
    setObjectName(QStringLiteral("valutazione_line"));
    // A QWidget subclass needs this attribute to paint a style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    setItemSize(ROW_WIDTH, ROW_HEIGHT);
    setCursor(Qt::PointingHandCursor);
    const int h = ROW_HEIGHT - 1;
    // Places are worked out from the right edge: the gauge starts at 680 - 20 - 138 = 522, the
    // percent at 522 - 10 - 66 = 446, and the name gets the 414 pixels left.
    const int gaugeX = ROW_WIDTH - Margin - GaugeWidth;
    const int percentX = gaugeX - 10 - PercentWidth;
    label_tf->setObjectName(QStringLiteral("label_tf"));
    label_tf->setTextFormat(Qt::PlainText);
    // A long name takes a second line rather than being cut.
    label_tf->setWordWrap(true);
    label_tf->setGeometry(Margin, 0, percentX - 12 - Margin, h);
    perc_tf->setObjectName(QStringLiteral("perc_tf"));
    perc_tf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    perc_tf->setGeometry(percentX, 0, PercentWidth, h);
    perc_mc->setGeometry(gaugeX, (h - GaugeHeight) / 2, GaugeWidth, GaugeHeight);
    setGiocatore(giocatore, struttura);
    setLook(false);
}

void ValutazioneLineGui::setGiocatore(const Giocatore &giocatore, const std::optional<MyDict> &struttura)
{
    m_giocatore = giocatore;
    label_tf->setText(giocatore.getCognomeNome());
    m_percent = struttura ? giocatore.getStatoValutazione(*struttura) : giocatore.getStatoValutazione();
    perc_tf->setText(QString::number(m_percent) + QLatin1Char('%'));
    perc_mc->setLook(IndicatoreValutazione::lookFor(m_percent));
    // The item's data carry the player as well, so they are renewed together with m_giocatore.
    setData(QVariant::fromValue(giocatore));
}

void ValutazioneLineGui::select()
{
    setLook(true);
}

void ValutazioneLineGui::unselect()
{
    setLook(false);
}

void ValutazioneLineGui::setLook(bool selected)
{
    m_selected = selected;
    // The style sheet draws both looks from this property.
    setProperty("selected", selected);
    for (QWidget *w :
         {static_cast<QWidget *>(this), static_cast<QWidget *>(label_tf), static_cast<QWidget *>(perc_tf)}) {
        // Qt does not apply property selectors again when a property changes. Without this the row
        // and its labels would keep the old look.
        style()->unpolish(w);
        style()->polish(w);
    }
    update();
}
