#pragma once

#include <QColor>
#include <QWidget>

// A rounded band drawn behind a report's rows or figures, in the template's colours: the fill with a
// one-pixel edge. It draws nothing else; the page sets its colours at each template change.
class RoundedPanel : public QWidget
{
    Q_OBJECT
public:
    RoundedPanel(QWidget *parent, qreal radius);

    void setColours(const QColor &fill, const QColor &edge);
    QColor fill() const { return m_fill; }
    QColor edge() const { return m_edge; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_radius;
    QColor m_fill = Qt::white;
    QColor m_edge = Qt::gray;
};
