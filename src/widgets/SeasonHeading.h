#pragma once

#include "styles/OrvaldaStyle.h"

#include <QWidget>

class ElidingLabel;
class QLabel;
class Stagione;

// The dark band across the top of the three editors (squad, training, match): the season's club
// on the first line, its label and category on the second, and on the right "Mister" over the
// coach's name. A name longer than its room ends in "…". The band is the stage's width; its right
// column ends at the edge given, so that the squad editor can keep its top right corner for the
// player's photo. The editors fill it at their set-up and reach the labels for their tests.
class SeasonHeading : public QWidget
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 88;
    static constexpr int MARGIN = 40;
    static constexpr int RIGHT_END = OrvaldaStyle::STAGE_WIDTH - MARGIN;

    explicit SeasonHeading(QWidget *parent, int rightEnd = RIGHT_END);

    // Club, season label and category of the season, and the coach as the editor names him. A season
    // never stored (id -1) shows no label.
    void fill(const Stagione &stagione, const QString &mister);

    // The band's own colours in place of the editors' (the report pages' templates); the labels
    // keep their sizes and take their colours from their owner.
    void setBandColours(const QColor &band, const QColor &line);

    QLabel *societa() const;
    QLabel *stagione() const;
    QLabel *categoria() const;
    QLabel *mister() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeSeasonLine();

    ElidingLabel *m_societa;
    ElidingLabel *m_stagione;
    ElidingLabel *m_categoria;
    ElidingLabel *m_mister;
    int m_leftEnd;
    QColor m_band;
    QColor m_line;
};
