/*
 * Gives each screen its hidden start, its optional front sheet and its record of wired handlers.
 */
#include "Screen.h"

#include "DocumentClass.h"

Screen::Screen(DocumentClass &window) : StageLayer(window.screenHost()), m_doc(window)
{
    hide();
}

Screen::~Screen()
{
    // The front sheet is a child of the screen's parent, so it would outlive the screen if not
    // deleted here.
    delete m_front;
}

void Screen::setUp(int) {}

void Screen::positionShown(int) {}

QWidget *Screen::front()
{
    if (!m_front) {
        m_front = new StageLayer(parentWidget());
        m_front->setVisible(isVisible());
    }
    return m_front;
}

bool Screen::markWired(QObject *control, QByteArray key)
{
    static const char *const Property = "_orvalda_wired";
    const Screen *self = this;
    // The screen's address keeps two screens' handlers on one control apart.
    key.append(reinterpret_cast<const char *>(&self), sizeof(self));
    QByteArrayList wired = control->property(Property).value<QByteArrayList>();
    if (wired.contains(key))
        return false;
    wired.append(key);
    control->setProperty(Property, QVariant::fromValue(wired));
    return true;
}
