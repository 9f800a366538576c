#pragma once

// What the tests of the evaluation list and form share: a window on a fresh database with one open
// season, players stored with their marks through the data access, the way from the home screen into
// the list and a player's form, and the marks as the database holds them.

#include "HomeTestKit.h"

#include "Database.h"
#include "SessionKeys.h"
#include "dao/DaoGiocatore.h"
#include "gui/TouchList.h"
#include "screens/SceneNames.h"
#include "screens/evaluations/ValutazioneLineGui.h"
#include "screens/evaluations/ValutazioneListaScreen.h"
#include "screens/home/HomeMenuValutazioni.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_annulla.h"
#include "utils/SerializationUtils.h"
#include "widgets/ScrollPane.h"

#include <QScrollArea>

namespace ValutazioniFixture {

using namespace HomeTestKit;

inline QString portiere()
{
    return Giocatore::PORTIERE;
}

// Every entry of the structure marked: height 180, weight 75, each item 7.
inline MyDict fullMarks(const MyDict &structure)
{
    MyDict marks;
    marks.set(0, QVariantList{180, 75});
    for (int key : structure.intKeysSorted()) {
        if (key == 0)
            continue;
        QVariantList list;
        const qsizetype n = structure.get(key).toList().value(1).toList().size();
        for (qsizetype i = 0; i < n; ++i)
            list.append(7);
        marks.set(key, list);
    }
    return marks;
}

struct Stage
{
    std::unique_ptr<Window> win;
    int stagione = -1;

    Stage()
    {
        win = std::make_unique<Window>();
        stagione = addSeason(Symbols::CAT_ALLIEVI, QStringLiteral("2025/26"), 2025, QStringLiteral("Club"),
                             Symbols::LIVELLO_INTER)
                       .getId();
    }
    ~Stage()
    {
        App::getConnection().failAfterStatements(0);
        win.reset();
    }

    int addPlayer(const QString &cognome, const QString &ruolo, const MyDict &marks = MyDict(),
                  const QString &free = QString(), int attivo = 1, const QString &nome = QStringLiteral("Nome"))
    {
        const QVariantMap row{{"Nome", nome},   {"Cognome", cognome},    {"Anno", 2010},
                              {"Ruolo", ruolo}, {"Telefono", QString()}, {"Attivo", attivo}};
        const int id = DaoGiocatore::insert_giocatore(stagione, row, QDateTime::currentDateTime());
        if (id < 0 || (!marks.isEmpty() && DaoGiocatore::saveValutazione(id, marks, free) != 0))
            qFatal("player not stored");
        return id;
    }
    // The season with its players into the session, as loading it from the seasons panel does.
    void openSeason() { makeCurrent(*DaoStagione::getStagioneById(stagione)); }

    // From the home screen through the evaluations menu into the list.
    ValutazioneListaScreen *openList()
    {
        win->w().showPosition(SceneNames::HOME, 1);
        win->w().showPosition(SceneNames::HOME, 27);
        auto *menu = win->doc->screen<HomeMenuValutazioni>();
        if (!menu)
            return nullptr;
        win->tap(menu->creavaluta_btn);
        return win->doc->screen<ValutazioneListaScreen>();
    }
    // The row at a position of the list, scrolled into view (rows are made only near the screen).
    ValutazioneLineGui *rowAt(int position) const
    {
        auto *list = win->doc->screen<ValutazioneListaScreen>();
        if (!list)
            return nullptr;
        list->valutaz_touchl->ensureRowVisible(position);
        return qobject_cast<ValutazioneLineGui *>(list->valutaz_touchl->itemAt(position));
    }
    // The row of the player, scrolled into view.
    ValutazioneLineGui *rowOf(int id) const
    {
        auto *list = win->doc->screen<ValutazioneListaScreen>();
        if (!list)
            return nullptr;
        const QList<Giocatore> giocatori = list->stagione ? list->stagione->getGiocatori() : QList<Giocatore>();
        for (int i = 0; i < int(giocatori.size()); ++i) {
            if (giocatori.at(i).getId() == id)
                return rowAt(i);
        }
        return nullptr;
    }

    // Taps the control, scrolling a list or the form's pane to it first as the coach would.
    void tap(QWidget *control)
    {
        QVERIFY2(control, "no such control");
        for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(w);
                area && area->widget() && area->widget()->isAncestorOf(control)) {
                area->ensureWidgetVisible(control, 0, 0);
                break;
            }
        }
        win->tap(control);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Popup_si_annulla *question() const { return win->doc->popupLayer()->findChild<Popup_si_annulla *>(); }
    // Answers the question on screen and gives its text; the empty text when none was asked.
    QString answer(bool yes)
    {
        Popup_si_annulla *q = question();
        if (!q)
            return QString();
        const QString text = q->messaggio()->text();
        tap(yes ? q->si_btn() : q->annulla_elimina_btn());
        return text;
    }
    QString lastTimed() const
    {
        const QStringList texts = win->timedMessages();
        return texts.isEmpty() ? QString() : texts.last();
    }
    void clearTimed() { qDeleteAll(win->doc->popupLayer()->findChildren<PopupTimer *>()); }

    static MyDict marksOf(int id)
    {
        const QString raw =
            TestEnv::rows(QStringLiteral("SELECT valutazione FROM giocatore WHERE id_giocatore = %1").arg(id)).value(0);
        return MyDict::fromVariant(SerializationUtils::deserialize(raw));
    }
    static QString freeOf(int id)
    {
        return TestEnv::rows(QStringLiteral("SELECT valutazione_free FROM giocatore WHERE id_giocatore = %1").arg(id))
            .value(0);
    }
    // The session's season's copy of the player.
    static Giocatore inSeason(int id)
    {
        return App::getSession().value<Stagione>(SessionKeys::CUR_STAGIONE).getGiocatoriDict().value(id);
    }
};

// "key:v,v" for every key, ascending.
inline QStringList describe(const MyDict &marks)
{
    QStringList out;
    for (int key : marks.intKeysSorted()) {
        QStringList values;
        for (const QVariant &v : marks.get(key).toList())
            values << QString::number(v.toDouble());
        out << QStringLiteral("%1:%2").arg(key).arg(values.join(QLatin1Char(',')));
    }
    return out;
}

} // namespace ValutazioniFixture
