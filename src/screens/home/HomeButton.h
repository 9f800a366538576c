#pragma once

#include "HomeArt.h"

#include <QAbstractButton>

// A button of the home screen's frame: an icon over its label on a raised tile. A disabled tile
// ignores taps and is drawn at HomeArt::DIMMED_OPACITY; the tile of the menu or list that is open
// is outlined.
class HomeButton : public QAbstractButton
{
    Q_OBJECT
public:
    HomeButton(HomeArt::Icon icon, const QString &label, QWidget *parent);

    void setActive(bool active);
    bool isActive() const { return m_active; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    HomeArt::Icon m_icon;
    bool m_active = false;
};
