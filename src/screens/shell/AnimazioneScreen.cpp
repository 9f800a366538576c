/*
 * Shows the intro frame by frame and then leaves it for the name entry. At position 1 setUp only
 * sets playback going; at another position it wires the button and starts the timer, and either of
 * these calls fine_animazione.
 */
#include "AnimazioneScreen.h"

#include "DocumentClass.h"
#include "IntroPicture.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"

#include <QPushButton>

AnimazioneScreen::AnimazioneScreen(DocumentClass &window)
    : Screen(window), animazione_via(nullptr), m_picture(new IntroPicture(this))
{
    animazione_via = new QPushButton(QStringLiteral("Entra"), this);
    animazione_via->setObjectName(QStringLiteral("animazione_via"));
    animazione_via->setCursor(Qt::PointingHandCursor);
    animazione_via->setGeometry(520, 600, 240, 68);
    OrvaldaStyle::setVariant(animazione_via, OrvaldaStyle::Variant::Option);
    animazione_via->hide();

    timer_animazione.setSingleShot(true);
    timer_animazione.setInterval(DURATA_FINALE_MS);
    wire(&timer_animazione, &QTimer::timeout, &AnimazioneScreen::fine_animazione);
}

void AnimazioneScreen::positionShown(int position)
{
    m_picture->setFrame(position);
    // The button shows at frame 45 alone; an earlier position hides it again.
    animazione_via->setVisible(position == IntroPicture::FRAMES);
}

void AnimazioneScreen::setUp(int position)
{
    if (position == 1) {
        doc().playOn();
        return;
    }
    wire(animazione_via, &AnimazioneScreen::fine_animazione);
    timer_animazione.start();
}

void AnimazioneScreen::fine_animazione()
{
    // After a tap the timer may still be running; stopping it keeps a later timeout from ending
    // the intro a second time.
    timer_animazione.stop();
    doc().showPosition(SceneNames::INIZIO, 1);
}
