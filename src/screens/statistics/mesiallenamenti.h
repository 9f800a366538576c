#pragma once

#include "presenze_assenze.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

// One month block of a player's training calendar: its header `header_mese` with the month's name
// `nome` ("9/2025") on the left, then the day cells `giorno1`..`giorno31` in a row. The block paints
// its cells itself: a calendar of twelve blocks is 372 cells of two slots each.
class mesiallenamenti : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DAYS = 31;
    static constexpr int HEADER_WIDTH = 78;

    explicit mesiallenamenti(const QString &name, QWidget *parent);

    QString nome() const { return m_nome; }
    void setNome(const QString &nome);

    // Day d from 1 to 31.
    presenze_assenze &giorno(int d);
    const presenze_assenze &giorno(int d) const;
    // Every cell without training and in the plain format.
    void clear();
    // Repaints after the cells were changed.
    void refresh() { update(); }

    void setTemplate(int templateLook);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_nome;
    QList<presenze_assenze> m_giorni;
    int m_template = 1;
};
