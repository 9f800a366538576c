#pragma once

#include <QColor>
#include <QVariant>
#include <QWidget>

class QLabel;

// The vote display clip of the test and evaluation reports: a vote from 0 to 10 as a one-decimal
// text (voto_tf) and as one of eleven pictures, five stars filled in half steps (frame 1 none, frame
// 11 all five). -1 is no vote: no text, frame 1, nothing drawn. Anything else that is no vote from 0 to 10 (the
// "s.v." of a test whose bounds are equal, a non-number) shows "s.v." on frame 1.
class test1_5star_154 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FRAMES = 11;

    explicit test1_5star_154(QWidget *parent);

    void set_voto(double voto);
    // A vote as the data access gives it: a number, or a text such as Symbols::SENZA_VOTO.
    void set_voto(const QVariant &voto);

    int currentFrame() const { return m_frame; }
    QLabel *voto_tf;

    // The colour of the text and of the filled stars (the page's template).
    void setColours(const QColor &text, const QColor &star, const QColor &empty);
    // The width the text takes at the clip's left.
    void setTextWidth(int width);

    // The frame (1 to 11) and the text for a vote, as set_voto shows them.
    static int frameOf(double voto);
    static QString textOf(double voto);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void mostra(int frame, const QString &text);
    void place();

    int m_frame = 1;
    int m_textWidth = -1;
    QColor m_star{0xf2, 0xb7, 0x05};
    QColor m_empty{0xc3, 0xcd, 0xd8};
};
