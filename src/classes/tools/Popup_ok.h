#pragma once

#include "PopupBox.h"

// The message box with one OK button, laid out for its width across its container (the 1280-point
// stage): the background of that width centred, the message over the left three fifths with a drawn
// emblem beside it, the OK button across the strip at the bottom. Made by App::ok_popup (which also
// shows it) or constructed and then shown with addTo(); an action hangs on OK through onOk().
class Popup_ok : public PopupBox
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_WIDTH = 700;

    // The container is taken for the openers' convenience and not used: the box shows only once its
    // opener adds it somewhere.
    explicit Popup_ok(const QString &message, QWidget *container = nullptr, int width = DEFAULT_WIDTH);

    QPushButton *ok_btn() const { return m_okBtn; }
    QLabel *ok_tf() const { return m_okTf; }
    QFrame *sfondo_popup_ok() const { return m_sfondo; }
    QFrame *back_buttons() const { return m_backButtons; }
    int boxWidth() const { return m_width; }

    // Hangs an action on the OK button, to run when the box is acknowledged.
    Popup_ok *onOk(const Action &action);

    // Makes App::ok_popup show these boxes.
    static void install();

protected:
    void layoutParts() override;

private:
    int m_width;
    QFrame *m_sfondo = nullptr;
    QFrame *m_backButtons = nullptr;
    QPushButton *m_okBtn = nullptr;
    QLabel *m_okTf = nullptr;
    QLabel *m_icona = nullptr;
};
