#pragma once

#include "PartitaCondividiPage.h"
#include "entity/Convocato.h"

#include <QPointF>

class PanchinaCondividi;
class QPushButton;

// What the two formation report pages (`partitacondividi` 2, flat, and 5, in perspective) share:
// the teams and the bench list in a column beside the pitch, the button that opens the other page,
// the match's starters by slot and the tab's own layouts for shirts the match has not placed.
class CondividiFormazionePage : public PartitaCondividiPage
{
    Q_OBJECT
public:
    // Where the pitch lies, below the heading's first line, and the column on its right.
    static constexpr QRect AREA = QRect(40, 142, 944, 588);
    static constexpr QRect COLONNA = QRect(1000, 142, 240, 588);

    // The page, and the name, text and page of the button that opens the other one.
    CondividiFormazionePage(DocumentClass &window, int page, const QString &turnName, const QString &turnText,
                            int turnTo);

    PanchinaCondividi *panchina;
    QPushButton *pageTurn() const { return m_turn; }
    void giraPagina();

    // Where the formation tab puts the shirts of a team it has not placed yet, as fractions of its
    // pitch (own goal on the left), N of them.
    static QList<QPointF> posizioniDisegno(int n, bool avversari);

protected:
    void fillPagina() final;
    // The pitch and its shirts, once the bench is filled.
    virtual void fillCampo() = 0;
    void templatePagina(int look) override;

    int numGiocatori() const;
    // The starters by slot: entry s is the call-up in slot s, or null for an empty slot.
    QList<const Convocato *> titolari() const;

private:
    QPushButton *m_turn;
    int m_turnTo;
};
