#pragma once

#include <QWidget>

#include <functional>

class AttendanceMark;
class FittingLabel;
class QFrame;

// One player's cell of the attendance tab: his label, the picture of his code and a background with
// an unselected and a selected look. The cell is one tap target. It is made with the editor's
// selection counter (an operation that adds its amount and returns the total; 0 only reads): a tap
// on a selected cell unselects it, a tap on an unselected cell selects it when the counter allows
// this cell's group, and otherwise does nothing, so the two groups are never selected together.
// CellaAllenPres (present, bib) and CellaAllenAss (absent, reason) are its two kinds.
class CellaAllen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 210;
    static constexpr int HEIGHT = 84;

    using Counter = std::function<int(int)>;

    int getIdGiocatore() const { return m_idGiocatore; }
    QString getNome() const;
    bool isSelected() const { return m_selected; }
    int code() const { return m_code; }

    void select_cell();
    void unselect_cell();
    // What a tap on the cell does.
    void tap();

    QFrame *back_mc;
    FittingLabel *nome_tf;

protected:
    // sign: what selecting this cell adds to the counter (+1 present, -1 absent).
    CellaAllen(int idGiocatore, const QString &nome, int code, Counter selection, int sign, QWidget *parent);

    void setMark(AttendanceMark *mark);
    void setCode(int code);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Whether the counter lets this cell join the selection.
    bool allowed(int total) const { return m_sign > 0 ? total >= 0 : total <= 0; }
    void setLook(bool selected);

    int m_idGiocatore;
    int m_code;
    Counter m_selection;
    int m_sign;
    bool m_selected = false;
    bool m_pressed = false;
    AttendanceMark *m_mark = nullptr;
};
