#pragma once

#include <QDate>
#include <QLabel>
#include <QPointer>

class DatePicker;

// A date that the coach taps instead of typing: the tap puts the date picker (made without a
// season, so it marks no days) over the popup layer, and the day tapped there comes back through
// picked() as "dd/mm/yyyy", after the picker has gone. The field owns its picker: one at a time, made
// at the tap, removed at the pick, when the field leaves the screen and with the field. Used by the training and match
// headers.
class DateField : public QLabel
{
    Q_OBJECT
public:
    DateField(QWidget *popupLayer, QWidget *parent);
    ~DateField() override;

    // The day the picker opens on and marks as today.
    void setOggi(const QDate &oggi) { m_oggi = oggi; }
    // Draws a calendar at the right end of the field.
    void setCalendarIcon(bool shown);
    // Off: a tap opens nothing and only emits tapped(), for screens that keep a picker of their own
    // (the statistics screens' picker marks the season's days).
    void setOwnPicker(bool own) { m_ownPicker = own; }

    // The picker while it is shown, else nullptr.
    DatePicker *picker() const;
    void openPicker();

signals:
    void picked(const QString &datum);
    void tapped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A field taken off the screen (its screen left) takes its picker with it.
    void hideEvent(QHideEvent *event) override;

private:
    void closePicker();

    QPointer<QWidget> m_layer;
    QPointer<DatePicker> m_picker;
    QDate m_oggi;
    bool m_pressed = false;
    bool m_ownPicker = true;
    QLabel *m_icon = nullptr;
};
