#pragma once

#include <QWidget>

// The picture of one attendance code in a cell: a present player's bib or an absent player's reason
// mark, drawn by AttendanceArt. It hides itself for a code that has no picture (no bib, no reason,
// or a code outside its kind), and lets touches through to the cell beneath.
class AttendanceMark : public QWidget
{
    Q_OBJECT
public:
    enum class Kind
    {
        Casacca,
        Motivo
    };

    AttendanceMark(Kind kind, QWidget *parent = nullptr);

    void setCode(int code);
    int code() const { return m_code; }
    Kind kind() const { return m_kind; }
    // Whether the code has a picture of this kind.
    bool hasPicture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    int m_code = 0;
};
