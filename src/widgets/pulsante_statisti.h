#pragma once

#include <QAbstractButton>
#include <QColor>

// A sort button of a statistics table, lying on its column's head: it paints the head's plain look
// over the marked look drawn beneath it. Marking a column makes its button fully transparent
// (alpha 0), so that the marked head shows through; a transparent button still takes taps.
class pulsante_statisti : public QAbstractButton
{
    Q_OBJECT
public:
    pulsante_statisti(const QString &name, const QString &title, QWidget *parent);

    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    void setColours(const QColor &head, const QColor &text);
    void setTextPx(int px);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_alpha = 1;
    QColor m_head = Qt::darkGray;
    QColor m_text = Qt::white;
    int m_px = 16;
};
