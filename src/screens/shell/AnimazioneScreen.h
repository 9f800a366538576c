#pragma once

#include "screens/Screen.h"

#include <QTimer>

class IntroPicture;
class QPushButton;

// The intro, `animazione` 1 to 45: played through once at start-up; the last position holds with
// the skip control and a 3000 ms timer, and whichever comes first ends the intro.
class AnimazioneScreen : public Screen
{
    Q_OBJECT
public:
    static constexpr int DURATA_FINALE_MS = 3000;

    explicit AnimazioneScreen(DocumentClass &window);

    void setUp(int position) override;
    void positionShown(int position) override;

    // Ends the intro: the name entry, or the home screen when the coach's name is known.
    void fine_animazione();

    QPushButton *animazione_via;
    QTimer timer_animazione;

private:
    IntroPicture *m_picture;
};
