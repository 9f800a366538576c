#pragma once

// What the settings screens' tests share: the real main window at rest, presses that land where
// the coach's finger would (through the window's view, so whatever lies on top takes them), and
// the messages shown.

#include "App.h"
#include "DocumentClass.h"
#include "StageTap.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "tools/Popup_si_annulla.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QList>
#include <QTest>

namespace settings_stage {

// A timed message as App::timer_popup was asked to show it.
struct Timed
{
    QString message;
    int delayMs = 0;
};

inline QList<Timed> &timedMessages()
{
    static QList<Timed> shown;
    return shown;
}

// Records timed messages instead of drawing them; OK boxes are the real ones, so tests press OK.
inline void installPresenters()
{
    Popup_ok::install();
    App::setPopupPresenter([](QObject *, const QString &message, int delayMs) {
        timedMessages().append({message, delayMs});
    });
}

inline void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Presses and releases at a point of the 1280x800 stage, through the view.
inline void tapStage(DocumentClass &doc, const QPoint &stagePoint)
{
    StageTap::at(doc, stagePoint);
    flush();
}

inline void tap(DocumentClass &doc, QWidget *control, QPoint within = QPoint(-1, -1))
{
    QVERIFY(control);
    QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
    if (within.x() < 0)
        within = control->rect().center();
    tapStage(doc, control->mapTo(doc.stage(), within));
}

// The message boxes on screen, oldest first.
template <typename Box> QList<Box *> boxes(DocumentClass &doc)
{
    QList<Box *> out;
    const QList<Box *> all = doc.popupLayer()->findChildren<Box *>();
    for (Box *b : all) {
        if (b->isVisible())
            out.append(b);
    }
    return out;
}

inline QStringList okMessages(DocumentClass &doc)
{
    QStringList out;
    for (Popup_ok *box : boxes<Popup_ok>(doc))
        out << box->messaggio()->text();
    return out;
}

// A window at rest on the opening position, shown, so presses reach it.
struct Window
{
    DocumentClass doc;

    explicit Window(SceneTable table = DocumentClass::sceneTable()) : doc(std::move(table), DocumentClass::Launch::Idle)
    {
        doc.resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
        doc.show();
        QVERIFY(QTest::qWaitForWindowExposed(&doc));
    }

    template <typename S> S *find(const QString &name = QString()) const { return doc.stage()->findChild<S *>(name); }
};

} // namespace settings_stage
