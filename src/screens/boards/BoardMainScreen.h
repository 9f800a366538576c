#pragma once

#include <QWidget>

#include <functional>

class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QUndoStack;

// The main screen of a board module, the base each module's own main screen derives from (see
// BoardModule.h for how a board adds its pieces). It fills its container with one view over one
// scene, and carries the board's title and description fields with their hints. The module makes
// it at every visit and the window deletes it when the visit ends, with everything it holds.
class BoardMainScreen : public QWidget
{
    Q_OBJECT
public:
    // Milliseconds, from whatever origin the clock likes; animations only compare its readings.
    using Clock = std::function<qint64()>;

    static inline const QString HINT_TITOLO = QStringLiteral("Scrivi qui il titolo");
    static inline const QString HINT_DESCRIZIONE = QStringLiteral("Scrivi qui la descrizione");

    ~BoardMainScreen() override;

    // Runs once, when the module has arrived in its container.
    void start(QWidget *overlay);

    QGraphicsScene *scene() const { return m_scene; }
    QGraphicsView *view() const { return m_view; }
    QUndoStack *undoStack() const { return m_undo; }
    QLineEdit *titleField() const { return m_titolo; }
    QPlainTextEdit *descriptionField() const { return m_descrizione; }
    // Where the controller, panels and boxes of the board go.
    QWidget *overlay() const { return m_overlay; }

    void setClock(Clock clock) { m_clock = std::move(clock); }
    qint64 now() const { return m_clock(); }

    QLabel *eserc_titolo_hint;
    QLabel *eserc_descr_hint;

    // The hints follow focus only.
    void titolo_focus_in();
    void titolo_focus_out();
    void descrizione_focus_in();
    void descrizione_focus_out();

protected:
    // The fields take the module's own names.
    BoardMainScreen(QWidget *container, const char *titleName, const char *descriptionName);

    // The board's own start: its controller made, set up and put on the overlay hidden. The board
    // issues fill it in; the title and description are wired around it.
    virtual void startBoard() {}

    // Moves the title and description fields, with their hints, to the board's own places.
    void placeFields(const QRect &title, const QRect &description);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGraphicsScene *m_scene;
    QGraphicsView *m_view;
    QUndoStack *m_undo;
    QLineEdit *m_titolo;
    QPlainTextEdit *m_descrizione;
    QWidget *m_overlay = nullptr;
    Clock m_clock;
    bool m_started = false;
};
