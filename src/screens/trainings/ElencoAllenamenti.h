#pragma once

#include "entity/Allenamento.h"

#include <QList>
#include <QWidget>

#include <functional>

class TouchList;
class TouchListItem;

// The phases tab's list of the season's trainings to copy from: one column 680 points wide over the
// window's full height, rows 100 high reading "N. weekday dd/MM/yyyy", the newest first and numbered
// with the count, over a transparent backdrop that covers the window. A tap on a row hands the
// training to the tab and closes the list; a tap anywhere else only closes it.
class ElencoAllenamenti : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LIST_WIDTH = 680;
    static constexpr int ROW_HEIGHT = 100;

    using Scelto = std::function<void(const Allenamento &allenamento)>;

    ElencoAllenamenti(const QList<Allenamento> &allenamenti, Scelto scelto);

    // The text of the row at a position, newest first.
    static QString testoRiga(const Allenamento &allenamento, int numero);

    void apri(QWidget *container);
    void chiudi();

    TouchList *lista;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void rigaScelta(TouchListItem *item);

    QList<Allenamento> m_allenamenti;
    Scelto m_scelto;
};
