#pragma once

#include "App.h"
#include "Database.h"
#include "DocumentClass.h"
#include "Session.h"
#include "StageTap.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoAllenamento.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "tools/Popup_si_annulla.h"
#include "tools/Popup_si_no_annulla.h"
#include "utils/Clock.h"

#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

// What the trainings screens' tests share: a fresh database with one season of two active players
// and a withdrawn one made current, a clock that says what the test wants, the main window shown
// at rest, taps through the window, and the message boxes that the screens open.
class TrainingsFixture
{
public:
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DocumentClass> doc;
    int idStagione = -1;
    QDateTime now;

    static void installServices()
    {
        OrvaldaStyle::apply(*qApp);
        Popup_ok::install();
        PopupTimer::install();
    }

    static Session &session() { return App::getSession(); }
    static Database &db() { return App::getConnection(); }

    void setUp(const QDateTime &clock, SceneTable table = DocumentClass::sceneTable())
    {
        env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        setClock(clock);
        idStagione = DaoStagione::insertStagione(5, QString(), 2023, QStringLiteral("Virtus Orvalda"), 1)->getId();
        addPlayer(QStringLiteral("Rossi"), true);
        addPlayer(QStringLiteral("Bianchi"), true);
        addPlayer(QStringLiteral("Verdi"), false);
        session().set(QStringLiteral("cur_stagione"), QVariant::fromValue(stagione()));
        session().set(QStringLiteral("cognomemister"), QStringLiteral("Ferri"));
        session().remove(QStringLiteral("cur_allenamento"));
        session().remove(QStringLiteral("frame_allen_from"));
        startWindow(std::move(table));
    }

    void startWindow(SceneTable table = DocumentClass::sceneTable())
    {
        doc = std::make_unique<DocumentClass>(std::move(table), DocumentClass::Launch::Idle);
        doc->show();
        QVERIFY(QTest::qWaitForWindowExposed(doc.get()));
    }

    void tearDown()
    {
        for (QWidget *w : doc->popupLayer()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            delete w;
        doc.reset();
        flush();
        Clock::set({});
        for (const char *key : {"cur_stagione", "cognomemister", "cur_allenamento", "frame_allen_from"})
            session().remove(QString::fromLatin1(key));
        App::closeConnection();
        env.reset();
    }

    void setClock(const QDateTime &clock)
    {
        now = clock;
        Clock::set([this] { return now; });
    }

    Stagione stagione() const { return *DaoStagione::getStagioneById(idStagione); }

    void addPlayer(const QString &cognome, bool attivo)
    {
        const QVariantMap row{{QStringLiteral("Nome"), QStringLiteral("Luca")},
                              {QStringLiteral("Cognome"), cognome},
                              {QStringLiteral("Anno"), 2008},
                              {QStringLiteral("Ruolo"), QStringLiteral("Difensore")},
                              {QStringLiteral("Telefono"), QString()},
                              {QStringLiteral("Attivo"), attivo ? 1 : 0},
                              {QStringLiteral("FotoStr"), QString()}};
        QVERIFY(DaoGiocatore::insert_giocatore(idStagione, row, QDateTime(QDate(2023, 8, 1), QTime(0, 0))) > 0);
    }

    int insert(const QDateTime &quando, const QString &luogo = QStringLiteral("Campo"))
    {
        const std::optional<Allenamento> a = DaoAllenamento::insertAllenamento(stagione(), quando, luogo, QString());
        return a ? a->getIdAllenamento() : -1;
    }

    static QVariant scalar(const QString &sql, const QVariant &bound = QVariant())
    {
        Statement st = db().prepare(sql);
        if (bound.isValid())
            st.bind(1, bound);
        return st.step() ? st.value(0) : QVariant();
    }
    static int count(const QString &table) { return scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }

    // A tap through the window where the coach's finger lands on the control.
    void tap(QWidget *control, QPoint local = QPoint(-1, -1))
    {
        StageTap::on(*doc, control, local);
        flush();
    }

    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString where() const { return doc->currentScene() + QLatin1Char(' ') + QString::number(doc->currentPosition()); }

    // The message box or question on the popup layer, or nullptr.
    template <typename Box> Box *popup() const
    {
        for (Box *box : doc->popupLayer()->findChildren<Box *>(Qt::FindDirectChildrenOnly)) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    }
    // The text of every timed message shown now.
    QStringList timedMessages() const
    {
        QStringList texts;
        for (PopupTimer *t : doc->popupLayer()->findChildren<PopupTimer *>(Qt::FindDirectChildrenOnly))
            texts << t->message();
        return texts;
    }
    QString okMessage() const
    {
        Popup_ok *box = popup<Popup_ok>();
        return box ? box->messaggio()->text() : QString();
    }
    void pressOk()
    {
        Popup_ok *box = popup<Popup_ok>();
        QVERIFY(box);
        tap(box->ok_btn());
    }
};
