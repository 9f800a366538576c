#pragma once

#include <QAbstractButton>

class QLabel;

// The season bar `top_stagione_mc` along the top of the home screen. Look 1 shows the current
// season: the club in `societa_tf`, the season label in `stagione_tf` and the category in
// `categoria_tf`; look 2 says that no season is loaded. A tap opens or closes the seasons panel.
class SeasonBar : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SeasonBar(QWidget *parent);

    void setLook(int look);
    int look() const { return m_look; }
    // The seasons panel is open (or sliding in): the arrow points up.
    void setOpen(bool open);

    QLabel *societa_tf;
    QLabel *stagione_tf;
    QLabel *categoria_tf;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLabels();

    QLabel *m_titoloVuoto;
    QLabel *m_invitoVuoto;
    int m_look = 2;
    bool m_open = false;
};
