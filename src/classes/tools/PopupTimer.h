#pragma once

#include <QFrame>

class QLabel;

// The timed message box: one text line over the stage, removed by its own one-shot timer,
// whatever other boxes come and go meanwhile.
class PopupTimer : public QFrame
{
    Q_OBJECT
public:
    PopupTimer(QWidget *container, const QString &message, int delayMs);

    QString message() const;

    // Makes App::timer_popup show these boxes.
    static void install();

private:
    QLabel *m_message;
};
