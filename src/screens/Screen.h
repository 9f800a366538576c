#pragma once

#include "StageLayer.h"
#include "utils/ErrorGuard.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QPointer>

class DocumentClass;

// One screen of the main window, or a run of positions of one scene that shares its controls.
//
// The window creates the screen when it enters the screen's run from outside it and destroys it
// when it leaves the run, so the controls made in the constructor are fresh and unwired at every
// such entry, and keep their state and their handlers while the window moves inside the run.
// Everything the screen needs goes into fields of its own class; only the values that other
// screens read go into DocumentClass's shared fields or into the session.
//
// Writing one: derive from Screen, build the controls in the constructor (in the stage's 1280x800
// coordinates), put the set-up step of each position in setUp(), wire handlers with wire(), and
// register the class with one line in DocumentClass's scene table.
//
// Stacking: the screen registered first for a position lies at the bottom and takes every click
// on the stage; screens of inner runs lie above it and are transparent where they have no control.
// Controls that must stay above those inner screens (a run's own buttons) go into front().
class Screen : public StageLayer
{
    Q_OBJECT
public:
    explicit Screen(DocumentClass &window);
    ~Screen() override;

    // The set-up step of a position that the table registers for this screen; it runs at every
    // entry into that position, after the controls are in place. The default does nothing.
    virtual void setUp(int position);

    // The window now shows this position of the run, whether or not it has a set-up step:
    // the place to change the art of a played run. Runs before the set-up step.
    virtual void positionShown(int position);

    DocumentClass &doc() const { return m_doc; }

    // A transparent sheet above the screens of the positions inside this run; created on first use.
    QWidget *front();
    QWidget *frontIfAny() const { return m_front; }

protected:
    // Connects the control's signal to a handler of this screen, guarded so that an error in the
    // handler is reported and the run goes on. Wiring a control to a handler it already has
    // changes nothing, so set-up steps that run again do not double the handlers.
    template <typename Sender, typename Signal, typename S>
    void wire(Sender *control, Signal signal, void (S::*handler)())
    {
        QByteArray key(reinterpret_cast<const char *>(&signal), sizeof(signal));
        key.append(reinterpret_cast<const char *>(&handler), sizeof(handler));
        if (!markWired(control, key))
            return;
        S *self = static_cast<S *>(this);
        const char *where = metaObject()->className();
        QObject::connect(control, signal, this,
                         [self, handler, where] { ErrorGuard::run(where, [&] { (self->*handler)(); }); });
    }

    template <typename S> void wire(QAbstractButton *button, void (S::*handler)())
    {
        wire(button, &QAbstractButton::clicked, handler);
    }

private:
    // Records on the control itself which handlers it has, so the record goes with the control.
    bool markWired(QObject *control, QByteArray key);

    DocumentClass &m_doc;
    QPointer<StageLayer> m_front;
};
