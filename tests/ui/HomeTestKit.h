#pragma once

// What the tests of the home scene share: a main window on a fresh database, seasons made through
// the data access, taps where the coach's finger lands, and the messages on screen.

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "StageTap.h"
#include "Symbols.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoStagione.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"

#include <QLabel>
#include <QPushButton>

#include <QAbstractButton>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace HomeTestKit {

inline void clearSession()
{
    Session &s = App::getSession();
    for (const char *key : {"cur_stagione", "test", "nomemister", "cognomemister"})
        s.remove(QLatin1String(key));
}

inline Stagione addSeason(int category, const QString &name, int year, const QString &club, int level)
{
    const auto season = DaoStagione::insertStagione(unsigned(category), name, year, club, level);
    if (!season)
        qFatal("season not created");
    return *season;
}

inline void makeCurrent(const Stagione &season)
{
    App::getSession().set(QStringLiteral("cur_stagione"), QVariant::fromValue(season));
}

inline QImage picture(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QPainter p(&image);
    p.fillRect(QRect(QPoint(0, 0), size / 2), Qt::white);
    return image;
}

// The window on a fresh database, at rest on its opening position, with the coach's names in
// the session as start-up leaves them.
struct Window
{
    TestEnv env;
    std::unique_ptr<DocumentClass> doc;

    explicit Window(SceneTable table = DocumentClass::sceneTable())
    {
        clearSession();
        if (Version::prepareDatabase() != 0)
            qFatal("database not prepared");
        App::getSession().set(QStringLiteral("nomemister"), QStringLiteral("Mario"));
        App::getSession().set(QStringLiteral("cognomemister"), QStringLiteral("Rossi"));
        doc = std::make_unique<DocumentClass>(std::move(table), DocumentClass::Launch::Idle);
        doc->resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
        doc->show();
        if (!QTest::qWaitForWindowExposed(doc.get()))
            qFatal("window not exposed");
    }

    ~Window()
    {
        doc.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clearSession();
    }

    DocumentClass &w() { return *doc; }

    template <typename T = QAbstractButton> T *control(const char *name) const
    {
        return doc->stage()->findChild<T *>(QLatin1String(name));
    }

    // A press and release where the control lies on the stage: whatever lies on top there takes it.
    void tap(QWidget *control) { StageTap::on(*doc, control); }
    void tap(const char *name) { tap(control(name)); }

    // Lets the photos be read and decoded.
    void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        }
    }

    QStringList okMessages() const
    {
        QStringList texts;
        for (Popup_ok *box : doc->popupLayer()->findChildren<Popup_ok *>())
            texts << box->messaggio()->text();
        return texts;
    }

    QStringList timedMessages() const
    {
        QStringList texts;
        for (PopupTimer *box : doc->popupLayer()->findChildren<PopupTimer *>())
            texts << box->message();
        return texts;
    }

    void answerOk()
    {
        const auto boxes = doc->popupLayer()->findChildren<Popup_ok *>();
        for (Popup_ok *box : boxes)
            tap(box->ok_btn());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString where() const { return doc->currentScene() + QLatin1Char(' ') + QString::number(doc->currentPosition()); }
};

} // namespace HomeTestKit
