#pragma once

// What the tests of the matches screens share: a fresh database with one season and its squad in
// the session, a main window resting at the opening position, a fixed clock, and the popups the
// screens open.

#include "App.h"
#include "Database.h"
#include "DocumentClass.h"
#include "Session.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoPartita.h"
#include "dao/DaoStagione.h"
#include "screens/EditorFrame.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "tools/Popup_si_annulla.h"
#include "tools/Popup_si_no_annulla.h"
#include "utils/Clock.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace partite {

inline const QDateTime &adesso()
{
    static const QDateTime now(QDate(2024, 10, 20), QTime(12, 0));
    return now;
}

// A squad of `players` active players, "Gioc01", "Gioc02" and on, for the fixture's constructor.
inline QList<std::pair<QString, bool>> squadra(int players)
{
    QList<std::pair<QString, bool>> out;
    for (int i = 1; i <= players; ++i)
        out.append({QStringLiteral("Gioc%1").arg(i, 2, 10, QLatin1Char('0')), true});
    return out;
}

struct Fixture
{
    TestEnv env;
    Stagione stagione;
    std::unique_ptr<DocumentClass> window;

    // A season of "ASD Rossi" with the players given as (surname, active).
    explicit Fixture(const QList<std::pair<QString, bool>> &squad = {{QStringLiteral("Bianchi"), true},
                                                                     {QStringLiteral("Neri"), false},
                                                                     {QStringLiteral("Verdi"), true}})
    {
        if (!Version::initDB() || Version::adapt_db_to_sw() != 0)
            qFatal("no database");
        Clock::set([] { return adesso(); });
        const auto made = DaoStagione::insertStagione(5, QString(), 2024, QStringLiteral("ASD Rossi"), 1);
        for (const auto &[cognome, attivo] : squad) {
            DaoGiocatore::insert_giocatore(made->getId(),
                                           {{QStringLiteral("Nome"), QStringLiteral("Luca")},
                                            {QStringLiteral("Cognome"), cognome},
                                            {QStringLiteral("Attivo"), attivo ? 1 : 0}},
                                           QDateTime(QDate(2024, 7, 1), QTime(0, 0)));
        }
        stagione = *DaoStagione::getStagioneById(made->getId());
        Session &session = App::getSession();
        session.set(QStringLiteral("cur_stagione"), QVariant::fromValue(stagione));
        session.set(QStringLiteral("cognomemister"), QStringLiteral("Mancini"));
        session.remove(QStringLiteral("cur_partita"));
        window = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        window->resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
        window->show();
    }

    ~Fixture()
    {
        window.reset();
        flush();
        App::getSession().remove(QStringLiteral("cur_partita"));
        App::getSession().remove(QStringLiteral("cur_stagione"));
        Clock::set({});
    }

    Partita addMatch(const QDateTime &quando, const QString &casa = QStringLiteral("ASD Rossi"),
                     const QString &ospite = QStringLiteral("FC Verdi"), unsigned tipo = 1,
                     const QDateTime &ritrovo = QDateTime(), const QString &luogo = QStringLiteral("Campo A"))
    {
        const std::optional<Partita> p =
            DaoPartita::insertPartita(stagione, quando, luogo, QString(), casa, ospite, QStringLiteral("Bar"),
                                      ritrovo.isValid() ? ritrovo : quando.addSecs(-3600), tipo, 11);
        if (!p)
            qFatal("insertPartita failed");
        return *p;
    }

    // A stored match of n a side (12 October 2024, 15:30) whose first `called` squad players are
    // called up without a slot; the (slot, shirt) pairs given go to the first squad players, and the
    // outside players join by (name, slot). The match as read back.
    Partita seedMatch(int n, const QList<std::pair<int, int>> &placed = {}, int called = 0,
                      const QList<std::pair<QString, int>> &outside = {})
    {
        const QDateTime quando(QDate(2024, 10, 12), QTime(15, 30));
        const std::optional<Partita> made =
            DaoPartita::insertPartita(stagione, quando, QStringLiteral("Campo"), QString(), QStringLiteral("ASD Rossi"),
                                      QStringLiteral("FC Verdi"), QStringLiteral("Bar"), quando.addSecs(-3600), 1, n);
        if (!made)
            qFatal("no match");
        QList<Convocato> calls = made->getConvocati().value_or(QList<Convocato>());
        for (int i = 0; i < calls.size(); ++i) {
            calls[i].setPos0_21(i < called ? -1 : -2);
            if (i < placed.size()) {
                calls[i].setPos0_21(placed.at(i).first);
                calls[i].setNumero(placed.at(i).second);
            }
        }
        for (const auto &[name, pos] : outside)
            calls.append(Convocato(made->getId_Partita(), -1, name, 0, pos, true));
        const std::optional<Partita> saved = DaoPartita::modificaConvocati(*made, calls);
        if (!saved)
            qFatal("no call-ups");
        return *saved;
    }

    static Partita stored(const Partita &p) { return *DaoPartita::getPartitaById(p.getId_Partita()); }

    // Opens the match editor's tab the way the coach does: the matches list, the header, then the
    // tab bar's button. The match stored becomes the session's.
    template <typename Tab> Tab *openTab(const Partita &p, int tab)
    {
        App::getSession().set(QStringLiteral("cur_partita"), QVariant::fromValue(stored(p)));
        window->showPosition(QStringLiteral("home"), 18);
        flush();
        window->showPosition(QStringLiteral("partitacrea"), 1);
        QTest::mouseClick(window->screen<EditorFrame>()->tabButton(tab), Qt::LeftButton);
        flush();
        return window->screen<Tab>();
    }

    DocumentClass &doc() { return *window; }
    QWidget *popups() { return window->popupLayer(); }

    template <typename T> T *popup() { return popups()->findChild<T *>(); }

    // The texts of the timed messages on screen.
    QStringList timedMessages()
    {
        QStringList out;
        for (const PopupTimer *t : popups()->findChildren<PopupTimer *>())
            out << t->message();
        return out;
    }

    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Closes every popup left on the layer, as if each was answered.
    void clearPopups()
    {
        for (QWidget *w : popups()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            delete w;
    }

    static QString scalar(const QString &sql)
    {
        Statement st = App::getConnection().prepare(sql);
        return st.step() ? st.value(0).toString() : QStringLiteral("<none>");
    }
};

inline void click(QWidget *w)
{
    QVERIFY(w);
    QVERIFY2(w->isVisible(), qPrintable(w->objectName() + QStringLiteral(" is not visible")));
    QTest::mouseClick(w, Qt::LeftButton);
}

} // namespace partite
