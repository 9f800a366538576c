#pragma once

#include "PartitaCondividiPage.h"

class ReportTable;

// `partitacondividi` 1, the call-ups report: the meeting's place, date and time and the names of
// the called players (with or without a place on the pitch), in the order of the match's call-ups.
class CondividiConvocatiScreen : public PartitaCondividiPage
{
    Q_OBJECT
public:
    // The most call-ups of any match (eleven a side).
    static constexpr int MAX_ROWS = 22;

    explicit CondividiConvocatiScreen(DocumentClass &window);

    ElidingLabel *luogo_ritrovo_tf;
    QLabel *data_ritrovo_tf;
    QLabel *ora_ritrovo_tf;
    ReportTable *condiv_conv_table;

protected:
    void fillPagina() override;
    void templatePagina(int look) override;

private:
    QLabel *m_ritrovo;
};
