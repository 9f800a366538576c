#pragma once

#include "PartitaCondividiPage.h"

class ReportTable;

// `partitacondividi` 3, the assignments report: captain and vice-captain, then the offensive and
// the defensive assignments by name, each with the names of its first five players, as stored for
// the match.
class CondividiConsegneScreen : public PartitaCondividiPage
{
    Q_OBJECT
public:
    static constexpr int SLOTS = 12;
    static constexpr int PLAYERS = 5;

    explicit CondividiConsegneScreen(DocumentClass &window);

    ElidingLabel *capitano_tf;
    ElidingLabel *vicecapitano_tf;
    // Slot i (1 to 12) of a kind: the name cons<i>_off_tf and the players cons<i>_<k>off_tf (k 1 to 5);
    // the defensive twins end in dif_tf.
    ReportTable *offensive;
    ReportTable *difensive;

protected:
    void fillPagina() override;
    void templatePagina(int look) override;

private:
    QList<QLabel *> m_captions;
};
