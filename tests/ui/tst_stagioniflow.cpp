/*
 * Plays one long session through the real window, from the intro to a restart, with each step
 * building on the data left by the one before. Two seasons are created, the second using the first
 * as template, then one is loaded and the other deleted. Progress is checked mainly by two
 * strings: where(), which joins scene and position, and seasonBar(), which joins the texts of the
 * home screen's bar. Because the steps share one database and one window, their order cannot be
 * changed.
 */
#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "StageTap.h"
#include "TestEnv.h"
#include "gui/StagioneLineGui.h"
#include "gui/TouchList.h"
#include "screens/home/HomeScreen.h"
#include "screens/home/SeasonBar.h"
#include "screens/seasons/CreaStagioneScreen.h"
#include "screens/seasons/SceltaStagioneScreen.h"
#include "screens/seasons/StagioniScreen.h"
#include "screens/shell/AnimazioneScreen.h"
#include "screens/shell/InizioScreen.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_annulla.h"
#include "tools/popup_categoria.h"

#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A new coach's first run, clicked through the real screens from the start: two seasons made (the
// second from the first), shown on the home screen, switched, one deleted.
class TestStagioniFlow : public QObject
{
    Q_OBJECT

    std::unique_ptr<DocumentClass> m_doc;

    // Refuses a control that a user could not see. The null test comes first, so a screen element
    // that was not found ends in a failure message and not in a crash; the caller still goes on
    // after the failure.
    void tap(QWidget *control)
    {
        QVERIFY2(control && control->isVisible(), "control not on screen");
        StageTap::on(*m_doc, control);
    }

    // Replaces whatever the field holds. Selecting and deleting first matters for the form opened
    // from a template, where text may already be filled in.
    void type(QLineEdit *field, const QString &text)
    {
        tap(field);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // For example "home 6" for the open seasons panel, so that scene and position are compared in
    // one go and a failure shows both.
    QString where() const
    {
        return m_doc->currentScene() + QLatin1Char(' ') + QString::number(m_doc->currentPosition());
    }

    HomeScreen *home() const { return m_doc->screen<HomeScreen>(); }
    StagioniScreen *panel() const { return m_doc->screen<StagioniScreen>(); }
    CreaStagioneScreen *form() const { return m_doc->screen<CreaStagioneScreen>(); }

    // Gives "club|season|category", or an empty string when the bar's look is not 1, as on the
    // first arrival at home before any season exists. The bar is read from the home screen, so
    // that scene must be showing.
    QString seasonBar() const
    {
        const SeasonBar *bar = home()->top_stagione_mc;
        if (bar->look() != 1)
            return QString();
        return bar->societa_tf->text() + QLatin1Char('|') + bar->stagione_tf->text() + QLatin1Char('|') +
               bar->categoria_tf->text();
    }

    // Goes in through the season bar as a user would, and therefore must start from "home 1". A
    // call from another place fails at the first comparison.
    void openPanel()
    {
        QCOMPARE(where(), QStringLiteral("home 1"));
        tap(home()->top_stagione_mc);
        QTRY_COMPARE(where(), QStringLiteral("home 6"));
        QVERIFY(panel());
    }

    // Finds a row by club name, which works here because the two seasons are given different
    // clubs.
    StagioneLineGui *row(const QString &club) const
    {
        for (TouchListItem *item : panel()->stag_touchl->items()) {
            auto *r = qobject_cast<StagioneLineGui *>(item);
            if (r->getStagione().getSocieta() == club)
                return r;
        }
        return nullptr;
    }

    // The squad editor opens after a creation; its own exit is not part of this flow.
    void backHomeFromTheSquadEditor()
    {
        QCOMPARE(where(), QStringLiteral("stagionemodifica 3"));
        // No template may stay behind for the next creation, so it is cleared before jumping home
        // past the editor's exit.
        m_doc->template_stagione.reset();
        m_doc->showPosition(QStringLiteral("home"), 1);
    }

private slots:
    void initTestCase() { OrvaldaStyle::apply(*qApp); }

    void firstRun()
    {
        TestEnv env;
        // The session may still hold a season; the flow has to begin with none.
        App::getSession().remove(QStringLiteral("cur_stagione"));
        m_doc = std::make_unique<DocumentClass>();
        m_doc->resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
        m_doc->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_doc.get()));

        // The intro, then the coach's name.
        QTRY_COMPARE_WITH_TIMEOUT(where(), QStringLiteral("animazione 45"), 10000);
        auto *intro = m_doc->screen<AnimazioneScreen>();
        // The button may become usable a little after position 45 is reached, so this polls before
        // tapping.
        QTRY_VERIFY(intro->animazione_via->isEnabled());
        tap(intro->animazione_via);
        QTRY_COMPARE(where(), QStringLiteral("inizio 1"));
        auto *inizio = m_doc->screen<InizioScreen>();
        type(inizio->nomemister, QStringLiteral("Mario"));
        type(inizio->cognomemister, QStringLiteral("Rossi"));
        tap(inizio->vainizio_btn);
        QTRY_COMPARE(where(), QStringLiteral("home 1"));
        QCOMPARE(seasonBar(), QString());
        // The label is worked out from today's date by the same class the screens use, so the test
        // holds in any year. The id -1 and the empty fields play no part in it.
        const QString anno = Stagione(-1, QDate::currentDate().year(), 0, {}, {}, 0).getAnnoFull();

        // The first season: no season yet, so the panel's create goes straight to the form.
        openPanel();
        QCOMPARE(panel()->stag_touchl->count(), 0);
        tap(panel()->creastagione_btn);
        // Position 2, the form, is reached at once; compare the second creation, which stops at
        // position 1 because a season now exists.
        QCOMPARE(where(), QStringLiteral("stagionemodifica 2"));
        type(form()->campoSocieta, QStringLiteral("A.S.D. Orvalda"));
        tap(form()->campoCategoria);
        // The choice made in the popup is confirmed with its own ok button and is seen again in
        // the season bar as "Giovanissimi".
        tap(form()->categoria_popup->pallaButton(13));
        tap(form()->categoria_popup->ok_btn());
        tap(form()->crea_stag_btn);
        backHomeFromTheSquadEditor();
        QCOMPARE(seasonBar(), QStringLiteral("A.S.D. Orvalda|%1|Giovanissimi").arg(anno));

        // The second, from the first as template, under another club name.
        openPanel();
        tap(panel()->creastagione_btn);
        QCOMPARE(where(), QStringLiteral("stagionemodifica 1"));
        tap(m_doc->screen<SceltaStagioneScreen>()->carica_last_btn);
        QCOMPARE(where(), QStringLiteral("stagionemodifica 2"));
        // The category must come from the template without being picked again. Only the club name
        // is typed anew, which later tells the two rows apart.
        QCOMPARE(form()->campoCategoria->text(), QStringLiteral("Giovanissimi"));
        type(form()->campoSocieta, QStringLiteral("Orvalda B"));
        tap(form()->crea_stag_btn);
        // The squad editor has taken the template's players over.
        QVERIFY(!m_doc->template_stagione);
        backHomeFromTheSquadEditor();
        QCOMPARE(seasonBar(), QStringLiteral("Orvalda B|%1|Giovanissimi").arg(anno));

        // Switch back to the first.
        openPanel();
        // Creating a season also made it current, so the bar shows "Orvalda B" until the older row
        // is loaded here.
        QCOMPARE(panel()->stag_touchl->count(), 2);
        tap(row(QStringLiteral("A.S.D. Orvalda")));
        tap(panel()->caricastagione_btn);
        QCOMPARE(where(), QStringLiteral("home 1"));
        QCOMPARE(seasonBar(), QStringLiteral("A.S.D. Orvalda|%1|Giovanissimi").arg(anno));

        // Delete the second; the first stays current, and stays so at the next start.
        openPanel();
        // The row deleted is not the current season, so the bar must read the same before and
        // after.
        tap(row(QStringLiteral("Orvalda B")));
        tap(panel()->cancellastagione_bnt);
        auto *question = m_doc->popupLayer()->findChild<Popup_si_annulla *>();
        QVERIFY(question);
        tap(question->si_btn());
        QCOMPARE(where(), QStringLiteral("home 1"));
        QCOMPARE(seasonBar(), QStringLiteral("A.S.D. Orvalda|%1|Giovanissimi").arg(anno));
        openPanel();
        QCOMPARE(panel()->stag_touchl->count(), 1);

        // Imitates closing the program: window, connection, then the session key. After that, only
        // the database can tell the new window which season was open.
        m_doc.reset();
        App::closeConnection();
        App::getSession().remove(QStringLiteral("cur_stagione"));
        m_doc = std::make_unique<DocumentClass>();
        QCOMPARE(App::getSession().value<Stagione>(QStringLiteral("cur_stagione")).getSocieta(),
                 QStringLiteral("A.S.D. Orvalda"));
        // m_doc is a member while env is local to this function, so the window and the connection
        // must be released here, before env is destroyed.
        m_doc.reset();
        App::closeConnection();
    }
};

QTEST_MAIN(TestStagioniFlow)
#include "tst_stagioniflow.moc"
