#pragma once

#include "HomeArt.h"
#include "screens/Screen.h"

#include <QRect>

#include <optional>

class QWidget;

// The played transitions of the scene `home` into the seasons panel, the trainings and matches
// lists and the statistics menu: over its run of positions the panel's card slides in, from
// beneath the season bar or from beneath the rail, while the team photo dims. Nothing to press.
class HomeSlide : public Screen
{
    Q_OBJECT
public:
    enum class From
    {
        Top,
        Left
    };

    // first..last is the run; target is where the card comes to rest at the end of it. With an
    // icon the card is a menu's (HomeArt::paintCard), without one a list's (HomeArt::paintPanel).
    HomeSlide(DocumentClass &window, int first, int last, From from, const QString &title, const QRect &target,
              std::optional<HomeArt::Icon> icon = std::nullopt);

    void positionShown(int position) override;

    // How far the slide has come at that position of its run, 0 to 1 (the card rests at 1).
    qreal progress(int position) const;
    QRect cardAt(qreal progress) const;

private:
    int m_first;
    int m_last;
    From m_from;
    QRect m_target;
    QWidget *m_art;
};
