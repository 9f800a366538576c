#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class SlotAllegato;

// The phases sheet of the training editor's phases tab, drawn here, in one of its two forms: the
// beginner sheet `allenamentoprincipiante2018` (level 0: five phases `fase1di4_tf` .. `fase5di4_tf`
// with `durata1di4_tf` .. `durata5di4_tf`, picture rows 1 to 4) and the advanced sheet
// `allenamentoavanzato2018` (levels 1 and 2: seven phases `fase1di6_tf` .. `fase7di6_tf` with
// `durata1di6_tf` .. `durata7di6_tf`, rows 1 to 6), both headed by `obiettivi_tf`. The last phase has
// a text and a duration but no pictures. The sheet holds its fields and slots; the tab fills and
// wires them.
class FoglioFasi : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 939;

    explicit FoglioFasi(int livello, QWidget *parent = nullptr);

    bool isPrincipiante() const { return m_principiante; }
    // 5 or 7 phases, 4 or 6 picture rows.
    int fasi() const { return int(fase_tf.size()); }
    int righeAllegati() const { return fasi() - 1; }

    // The name of a picture row 0 to 5 on a season of that level, as the sheet heads the phase and
    // the report labels its pictures.
    static QString fase_str(int livello, int row);
    // The sheet's heading of phase 1 to 7.
    QString titoloFase(int fase) const;

    // The slot of a row and cell of the grid, or nullptr where the sheet has none.
    SlotAllegato *slot(int row, int cell) const;

    QPlainTextEdit *obiettivi_tf;
    QList<QPlainTextEdit *> fase_tf;
    QList<QPushButton *> durata_tf;
    QList<SlotAllegato *> slots_allegati;

private:
    bool m_principiante;
    int m_livello;
    int m_numeroFasi;
};
