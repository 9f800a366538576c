#pragma once

#include <QObject>

class QWidget;

// Keeps popups above the screens of their container. A popup added here lies on top of every child the
// container has; a screen that the main window adds to the same container later is put beneath the
// popups again, which keep their order among themselves. Message boxes, timed messages and the pickers
// of the feature screens all go through add().
class PopupLayer : public QObject
{
    Q_OBJECT
public:
    // Reparents the popup into the container, on top of its children, and shows it.
    static void add(QWidget *popup, QWidget *container);
    static bool isPopup(const QObject *object);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PopupLayer(QWidget *container);
    void restack();

    QWidget *m_container;
};
