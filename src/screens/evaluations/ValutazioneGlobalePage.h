#pragma once

#include "entity/Giocatore.h"
#include "screens/ReportPage.h"

#include <QList>

class QStackedWidget;
class RigaValutaGlobale;

// `valutazioneglobale` 1, the squad ranking of the evaluations: every player of the open season (as
// the session holds him) with the mean of his marks, the best first and those never evaluated last,
// on the table of four that fits the squad: 22, 28, 34 or 40 rows in two columns.
class ValutazioneGlobalePage : public ReportPage
{
    Q_OBJECT
public:
    static constexpr int MAX_RIGHE = 40;

    struct Voce
    {
        Giocatore giocatore;
        double media = -1;
    };

    explicit ValutazioneGlobalePage(DocumentClass &window);

    // The table's look (1 to 4) for a squad of n, and the rows that look holds.
    static int aspettoPer(int n);
    static int righePer(int aspetto);
    // The players by mean, highest first, -1 last; equals keep squad order.
    static QList<Voce> classifica(const QList<Giocatore> &giocatori);

    void valutazioni_globali();

    QStackedWidget *valuta_globale_sw;
    // Row k (1 first) of the look shown.
    RigaValutaGlobale *riga(int k) const;

protected:
    void fill(int position) override;
    QString snapshotBase() const override;
    QList<std::pair<QString, int>> backRoute() const override;
    void templateChanged(int look) override;

private:
    QList<QList<RigaValutaGlobale *>> m_righe; // per table look
};
