#pragma once

#include <QSize>

class QWidget;

// The nine option panels of the exercise board, each a box of named controls (PanelControl) laid
// on the option popup. The popup wires the controls; this class only lays them out with their art.
class LavagnaPannelli
{
public:
    LavagnaPannelli() = delete;

    static constexpr QSize SIZE{1040, 600};

    // Panel n (1 to 9), hidden, a child of the popup.
    static QWidget *build(int n, QWidget *popup);
};
