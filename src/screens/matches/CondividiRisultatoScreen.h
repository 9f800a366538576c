#pragma once

#include "PartitaCondividiPage.h"

class ReportTable;

// `partitacondividi` 4, the result report: the score, the notes on the match and on the opponents,
// and one row for every call-up with a slot (starters, then the bench, by slot) with shirt,
// name, minutes, goals, assists, cards and mark.
class CondividiRisultatoScreen : public PartitaCondividiPage
{
    Q_OBJECT
public:
    static constexpr int MAX_ROWS = 22;
    // The column prefixes of the table's cells: row r's cell is prefix + r + "_tf" (r from 1).
    static const QStringList PREFIXES;

    explicit CondividiRisultatoScreen(DocumentClass &window);

    QLabel *golcasa_tf;
    QLabel *golospite_tf;
    QLabel *note_tf;
    QLabel *note_avv_tf;
    ReportTable *condiv_risult_table;

    // The mark as the page shows it: "-" when none was given, else its decimals only when it has some.
    static QString voto(double voto);

protected:
    void fillPagina() override;
    void templatePagina(int look) override;

private:
    QList<QLabel *> m_captions;
    QWidget *m_score;
};
