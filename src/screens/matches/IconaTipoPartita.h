#pragma once

#include <QWidget>

// The match-type badge of the matches list rows: a drawn symbol on a coloured disc, one look for
// each match type (league: a shield, friendly: two hands' circles, tournament: a cup). A type
// without a look hides the badge.
class IconaTipoPartita : public QWidget
{
    Q_OBJECT
public:
    explicit IconaTipoPartita(QWidget *parent = nullptr);

    // Takes the look of the type, or hides itself for an unknown one.
    void setTipo(int tipo);
    int tipo() const { return m_tipo; }
    bool hasLook() const;

    QSize sizeHint() const override { return QSize(56, 56); }

    // The symbol alone, drawn in the box; other match screens may use it too.
    static void paintSimbolo(QPainter &p, int tipo, const QRectF &box, const QColor &color);
    static QColor colore(int tipo);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_tipo = -1;
};
