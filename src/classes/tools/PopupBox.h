#pragma once

#include "styles/OrvaldaStyle.h"

#include <QList>
#include <QPair>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// What the three message boxes share: the box covers its whole container with a veil that dims the
// screen beneath and takes its presses, and lays its parts out on that veil. Every button of a box
// removes the box when pressed; the opener's own action hangs on the same button and runs after the
// removal. A box lives in the container it was added to, above the screens, until it is answered.
class PopupBox : public QWidget
{
    Q_OBJECT
public:
    using Action = std::function<void()>;

    // Lays the box over the whole container, on top of everything in it, and shows it.
    PopupBox *addTo(QWidget *container);

    QLabel *messaggio() const { return m_messaggio; }

signals:
    // Sent once, when a button has removed the box.
    void removed();

protected:
    explicit PopupBox(const QString &message);

    QFrame *addFrame(const char *name);
    QPushButton *addButton(const char *name, const QString &text, OrvaldaStyle::Variant variant);
    // Runs the action on every press of the button, after the box has removed itself.
    void attach(QAbstractButton *button, const Action &action);

    // The fixed card of the question boxes, centred: the message over it, the buttons side by side in
    // the strip at its bottom.
    static constexpr int QUESTION_WIDTH = 720;
    static constexpr int QUESTION_HEIGHT = 280;
    void layoutQuestion(QFrame *sfondo, QFrame *strip, const QList<QPushButton *> &buttons);

    // The cards of the boxes that turn pages (name, then a taken name): each a card of its own with a
    // strip of buttons along its bottom, one card shown at a time, all of one size.
    static constexpr int CARD_WIDTH = 800;
    static constexpr int CARD_PADDING = 36;
    // A card, and the strip that holds its buttons.
    QFrame *addCard(QFrame **strip);
    // The cards centred with the message at their top, each strip along its card's bottom with the
    // buttons side by side in it (a card with no buttons listed keeps its strip empty).
    void layoutCards(int cardHeight, const QList<QPair<QFrame *, QList<QPushButton *>>> &cards);
    // The rows of a card's name page, a caption on the left of each field.
    static void layoutCaptionRows(int captionWidth, const QList<QPair<QLabel *, QWidget *>> &rows);
    static QLabel *caption(const char *name, const QString &text, QWidget *parent);
    // A field that shows a name and takes no typing.
    static QLineEdit *shownText(const char *name, QWidget *parent);
    // Where a card's single field, or its row under a caption row, stands.
    static constexpr int CARD_FIELD_HEIGHT = 56;
    static constexpr int CARD_FIRST_ROW = 96;

    // Places the parts for the box's current size.
    virtual void layoutParts() {}

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // Out of its container at once and deleted later; sends removed(). Boxes whose buttons do not
    // all close them call it themselves.
    void remove();

private:
    QLabel *m_messaggio;
    QWidget *m_container = nullptr;
    bool m_removed = false;
};
