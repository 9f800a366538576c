/*
 * Drives the season choice and the creation form by taps in the main window, then checks the
 * result in the database, the session, the configuration and the window's current position. init()
 * gives each test a new environment, database and window, and cleanup() takes them down again.
 * Within a test, openForm() leads to the form at position 2, type() and chooseCategory() fill it
 * in, and a tap on crea_stag_btn either moves on to position 3 or stays there with a message in
 * the popup layer. The current season lives in the session reached through App, so it has to be
 * cleared between tests.
 */
#include "App.h"
#include "DB.h"
#include "Database.h"
#include "DocumentClass.h"
#include "Session.h"
#include "StageTap.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "screens/seasons/CreaStagioneScreen.h"
#include "screens/seasons/SceltaStagioneScreen.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_ok.h"
#include "tools/popup_categoria.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The season choice and the creation form, clicked through the main window on a real database.
class TestCreaStagione : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Declared after m_env, so it is also destroyed before it if cleanup() did not reset both.
    std::unique_ptr<DocumentClass> m_doc;

    Session &session() { return App::getSession(); }
    SceltaStagioneScreen *scelta() const { return m_doc->screen<SceltaStagioneScreen>(); }
    CreaStagioneScreen *form() const { return m_doc->screen<CreaStagioneScreen>(); }
    // The screens and the chooser are looked up at each call instead of being kept, because every
    // visit to the form brings a new chooser and an old pointer would refer to the wrong one.
    popup_categoria *chooser() const { return form()->categoria_popup; }

    void tap(QWidget *control) { StageTap::on(*m_doc, control); }

    // Replaces whatever the field holds: the old text is selected and deleted before the new one
    // is typed key by key. An empty text therefore just leaves the field empty.
    void type(QLineEdit *field, const QString &text)
    {
        tap(field);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // Opens the chooser from the form, taps a button and OK (or cancel).
    void chooseCategory(int palla, const QString &nome = QString(), bool ok = true)
    {
        tap(form()->campoCategoria);
        QVERIFY(chooser()->isVisible());
        tap(chooser()->pallaButton(palla));
        // The test is for null, not for empty: QString() leaves the name field untouched, while an
        // empty but non-null string still goes through type() and wipes it.
        if (!nome.isNull())
            type(chooser()->nome_categoria_tf(), nome);
        tap(ok ? chooser()->ok_btn() : chooser()->annulla_btn());
        QVERIFY(!chooser()->isVisible());
    }

    // Gives a null string when the popup layer holds no Popup_ok. QString compares null and empty
    // as equal, so the tests compare with QString() to state that no message came up.
    QString message() const
    {
        auto *box = m_doc->popupLayer()->findChild<Popup_ok *>();
        return box ? box->messaggio()->text() : QString();
    }

    void openForm()
    {
        m_doc->showPosition(QStringLiteral("stagionemodifica"), 1);
        // With no season stored the choice screen has already moved on to position 2 by itself.
        // The button needs a tap only when there are seasons to list and the window stays at
        // position 1.
        if (m_doc->currentPosition() == 1)
            tap(scelta()->crea_nuova_btn);
        QCOMPARE(m_doc->currentPosition(), 2);
        QVERIFY(form());
    }

    // Counts with plain SQL, independent of the DAO that the form saves through. COUNT(*) yields
    // one row even for an empty table, so a single step() is enough before reading the column.
    static int seasonRows()
    {
        Statement st = App::getConnection().prepare(QStringLiteral("SELECT COUNT(*) FROM stagione"));
        st.step();
        return int(st.int64(0));
    }

    // Field values for DaoGiocatore::insert_giocatore; only the surname is up to the caller.
    static QVariantMap player(const QString &cognome)
    {
        return {{QStringLiteral("Nome"), QStringLiteral("Luca")},
                {QStringLiteral("Cognome"), cognome},
                {QStringLiteral("Anno"), 2010},
                {QStringLiteral("Ruolo"), QStringLiteral("Difensore")},
                {QStringLiteral("Telefono"), QString()},
                {QStringLiteral("Attivo"), 1},
                {QStringLiteral("FotoStr"), QString()}};
    }

private slots:
    // The application's own look, as at run time: row heights come from the style sheet.
    void initTestCase() { OrvaldaStyle::apply(*qApp); }

    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        // The session is reached through App and not owned by the window, so a season left in it
        // would reach the new window and would also spoil the checks that no current season was
        // set.
        session().remove(QStringLiteral("cur_stagione"));
        m_doc = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        m_doc->show();
        // Waits until the window is on screen before any test taps in it.
        QVERIFY(QTest::qWaitForWindowExposed(m_doc.get()));
    }

    // Undoes init() backwards: the window and its screens go first, then the session's season and
    // the connection, and the environment last.
    void cleanup()
    {
        m_doc.reset();
        session().remove(QStringLiteral("cur_stagione"));
        App::closeConnection();
        m_env.reset();
    }

    void withoutSeasonsTheChoiceMovesOnAtOnce()
    {
        m_doc->showPosition(QStringLiteral("stagionemodifica"), 1);
        // The move to the form has to be complete by the time showPosition() returns; nothing is
        // tapped in between.
        QCOMPARE(m_doc->currentPosition(), 2);
        QVERIFY(form());
        QVERIFY(!m_doc->template_stagione);
    }

    void choiceListsTheSeasonsLatestFirst()
    {
        // Id 16 with an empty name is listed under its standard name, Serie A, whereas id 0 is
        // listed under the name passed in. The year 2022 becomes "2022/23", followed by the club.
        DaoStagione::insertStagione(16, QString(), 2022, QStringLiteral("Orvalda"), 2);
        const int custom =
            DaoStagione::insertStagione(0, QStringLiteral("Under 14"), 2024, QStringLiteral("Virtus"), 1)->getId();
        m_doc->showPosition(QStringLiteral("stagionemodifica"), 1);
        QCOMPARE(m_doc->currentPosition(), 1);
        QComboBox *cb = scelta()->lista_stagioni_cb;
        QCOMPARE(cb->count(), 2);
        QCOMPARE(cb->itemText(0), QStringLiteral("Under 14 2024/25 - Virtus"));
        QCOMPARE(cb->itemText(1), QStringLiteral("Serie A 2022/23 - Orvalda"));
        QCOMPARE(cb->currentIndex(), 0);
        // Each entry carries its season's id as data, which ties the choice to a stored season
        // whatever the text says.
        QCOMPARE(cb->itemData(0).toInt(), custom);
    }

    void yearsFollowTheCalendar()
    {
        openForm();
        const int year = QDate::currentDate().year();
        QComboBox *cb = form()->anni_stagione_cb;
        QCOMPARE(cb->count(), 5);
        QCOMPARE(cb->currentIndex(), 0);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(cb->itemData(i).toInt(), year - i);
            // The second year keeps two digits with a leading zero: 2024 gives "2024/25", and 2099
            // would give "2099/00" through the remainder by 100.
            QCOMPARE(cb->itemText(i),
                     QStringLiteral("%1/%2").arg(year - i).arg((year - i + 1) % 100, 2, 10, QLatin1Char('0')));
        }
        // Taking the date as an argument allows a check that does not depend on today: 1 January
        // 2025 already offers 2025 first, so the list turns with the calendar year.
        QCOMPARE(CreaStagioneScreen::anniOfferti(QDate(2025, 1, 1)), QList<int>({2025, 2024, 2023, 2022, 2021}));
    }

    void createsTheSeasonAndMakesItCurrent()
    {
        // A known value that is no season's id, so the check on stagione_open below can pass only
        // if creating the season wrote it.
        DaoConfig::set_config(QStringLiteral("stagione_open"), QStringLiteral("-1"));
        openForm();
        type(form()->campoSocieta, QStringLiteral("A.S.D. Orvalda"));
        QCOMPARE(form()->campoCategoria->property("vuoto").toBool(), true);
        chooseCategory(13); // Giovanissimi
        QCOMPARE(form()->campoCategoria->text(), QStringLiteral("Giovanissimi"));
        // Index 0 is the current year, so index 1 must be stored as the year before. Leaving the
        // default would not show whether the form reads the choice at all.
        form()->anni_stagione_cb->setCurrentIndex(1);
        tap(form()->crea_stag_btn);

        QCOMPARE(message(), QString());
        const QList<Stagione> all = DaoStagione::getAllStagioni();
        QCOMPARE(all.size(), 1);
        const Stagione &s = all.first();
        QCOMPARE(s.getSocieta(), QStringLiteral("A.S.D. Orvalda"));
        // Button numbers and category ids are two different numberings: button 13 is stored as id
        // 4, just as id 3 comes back as button 12 in templatePrefillsTheForm().
        QCOMPARE(s.getIdCategoria(), 4u);
        QCOMPARE(s.getNomeCategoria(), QStringLiteral("Giovanissimi"));
        QCOMPARE(s.getLivello(), 1);
        QCOMPARE(s.getAnno(), QDate::currentDate().year() - 1);
        QCOMPARE(session().value<Stagione>(QStringLiteral("cur_stagione")).getId(), s.getId());
        QCOMPARE(DaoConfig::get_config(QStringLiteral("stagione_open")), QString::number(s.getId()));
        QCOMPARE(m_doc->currentScene(), QStringLiteral("stagionemodifica"));
        QCOMPARE(m_doc->currentPosition(), 3);
    }

    void customCategoryIsStoredWithItsNameAndLevel()
    {
        openForm();
        type(form()->campoSocieta, QStringLiteral("Orvalda"));
        // Button 16 stands for a custom category: it is stored as id 0 with the typed name and
        // level 0. Button 17 is custom as well, but goes with level 1.
        chooseCategory(16, QStringLiteral("Scuola calcio"));
        QCOMPARE(form()->campoCategoria->text(), QStringLiteral("Scuola calcio"));
        tap(form()->crea_stag_btn);
        // value(0) returns a default Stagione for an empty list, so a season that was not saved
        // fails the comparisons instead of causing an access out of range.
        const Stagione s = DaoStagione::getAllStagioni().value(0);
        QCOMPARE(s.getIdCategoria(), 0u);
        QCOMPARE(s.getNomeCategoria(), QStringLiteral("Scuola calcio"));
        QCOMPARE(s.getLivello(), 0);
    }

    // Each row leaves out just one thing, the club or the category with its name, so the refusal
    // can be put down to that field.
    void missingFieldsAreRefused_data()
    {
        QTest::addColumn<QString>("club");
        QTest::addColumn<int>("palla"); // -1: the chooser is never opened
        QTest::addColumn<QString>("nome");
        QTest::newRow("empty club") << QString() << 0 << QString();
        QTest::newRow("empty club, custom category named") << QString() << 17 << QStringLiteral("Under 21");
        QTest::newRow("no category chosen") << QStringLiteral("Orvalda") << -1 << QString();
        QTest::newRow("custom category without a name") << QStringLiteral("Orvalda") << 17 << QString();
        // This literal is empty but not null, so chooseCategory() clears the name field, unlike
        // the row above, which never touches it.
        QTest::newRow("custom name typed and wiped") << QStringLiteral("Orvalda") << 18 << QStringLiteral("");
    }
    void missingFieldsAreRefused()
    {
        QFETCH(QString, club);
        QFETCH(int, palla);
        QFETCH(QString, nome);
        openForm();
        if (!club.isEmpty())
            type(form()->campoSocieta, club);
        if (palla >= 0)
            chooseCategory(palla, nome);
        tap(form()->crea_stag_btn);
        QCOMPARE(message(), QStringLiteral("Compila tutti i campi per poter creare la stagione"));
        QCOMPARE(seasonRows(), 0);
        // init() removed the season from the session, so finding one here would mean that the
        // refused form had set it.
        QVERIFY(!session().exists(QStringLiteral("cur_stagione")));
        QCOMPARE(m_doc->currentPosition(), 2);
        QCOMPARE(form()->campoSocieta->text(), club);
    }

    // Only an empty club counts as missing: three blanks are accepted and stored without trimming.
    void clubOfBlanksIsStoredAsTyped()
    {
        openForm();
        type(form()->campoSocieta, QStringLiteral("   "));
        chooseCategory(0);
        tap(form()->crea_stag_btn);
        QCOMPARE(message(), QString());
        QCOMPARE(DaoStagione::getAllStagioni().value(0).getSocieta(), QStringLiteral("   "));
    }

    void failedInsertKeepsTheFormAndTheCurrentSeason()
    {
        const Stagione current = *DaoStagione::insertStagione(16, QString(), 2020, QStringLiteral("Vecchia"), 2);
        session().set(QStringLiteral("cur_stagione"), QVariant::fromValue(current));
        openForm();
        type(form()->campoSocieta, QStringLiteral("Nuova"));
        chooseCategory(5);
        // Makes the insert itself fail after the form's own field checks have passed. A TEMP
        // trigger belongs to one SQLite connection, so the form has to save through the same one.
        // It is created after the first season is stored, as it would block that insert too.
        DB::query(QStringLiteral("CREATE TEMP TRIGGER no_insert BEFORE INSERT ON stagione "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        tap(form()->crea_stag_btn);
        // Dropped before the checks, since a failed check returns from the test at once.
        DB::query(QStringLiteral("DROP TRIGGER no_insert"));
        QCOMPARE(message(), QStringLiteral("Errore imprevisto durante il salvataggio della stagione"));
        QCOMPARE(seasonRows(), 1);
        QCOMPARE(session().value<Stagione>(QStringLiteral("cur_stagione")).getId(), current.getId());
        QCOMPARE(m_doc->currentPosition(), 2);
        QCOMPARE(form()->campoSocieta->text(), QStringLiteral("Nuova"));
        QCOMPARE(form()->campoCategoria->text(), QStringLiteral("Promozione"));
    }

    void categoryFieldChangesOnlyOnOk()
    {
        openForm();
        chooseCategory(2, QString(), false); // cancelled
        QCOMPARE(form()->campoCategoria->property("vuoto").toBool(), true);
        // 18 is the button a new chooser starts with, so cancelling has to undo the tap on button
        // 2.
        QCOMPARE(chooser()->palla_selezionata(), 18);
        chooseCategory(2);
        QCOMPARE(form()->campoCategoria->text(), QStringLiteral("Lega Pro"));
        chooseCategory(9, QString(), false);
        QCOMPARE(form()->campoCategoria->text(), QStringLiteral("Lega Pro"));
        // After a confirmed choice, cancelling goes back to that choice and not to the starting
        // button: 9 is dropped and 2, Lega Pro, stays.
        QCOMPARE(chooser()->getNomeCategoria(), QStringLiteral("Lega Pro"));
    }

    // nome is both what the template stores and what the chooser's name field must show; shown is
    // the category text on the form. They differ for a standard category, where id 3 has no name
    // of its own but shows as Esordienti.
    void templatePrefillsTheForm_data()
    {
        QTest::addColumn<unsigned>("id");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("livello");
        QTest::addColumn<int>("palla");
        QTest::addColumn<QString>("shown");
        QTest::newRow("custom category") << 0u << "Under 21" << 1 << 17 << "Under 21";
        QTest::newRow("standard category") << 3u << "" << 1 << 12 << "Esordienti";
    }
    void templatePrefillsTheForm()
    {
        QFETCH(unsigned, id);
        QFETCH(QString, nome);
        QFETCH(int, livello);
        QFETCH(int, palla);
        QFETCH(QString, shown);
        // An older season beside the template, so that loading the wrong one would show up in the
        // club and the id.
        DaoStagione::insertStagione(16, QString(), 2019, QStringLiteral("Altra"), 2);
        const int modello =
            DaoStagione::insertStagione(id, nome, 2021, QStringLiteral("Polisportiva"), livello)->getId();
        QVERIFY(DaoGiocatore::insert_giocatore(modello, player(QStringLiteral("Rossi")), QDateTime::currentDateTime()) >
                0);
        m_doc->showPosition(QStringLiteral("stagionemodifica"), 1);
        QCOMPARE(scelta()->lista_stagioni_cb->currentData().toInt(), modello);
        tap(scelta()->carica_last_btn);
        QCOMPARE(m_doc->currentPosition(), 2);
        QVERIFY(m_doc->template_stagione);
        QCOMPARE(m_doc->template_stagione->getId(), modello);
        QCOMPARE(m_doc->template_stagione->getGiocatori().size(), 1); // read with its players

        QCOMPARE(form()->campoSocieta->text(), QStringLiteral("Polisportiva"));
        QCOMPARE(form()->campoCategoria->text(), shown);
        QCOMPARE(chooser()->palla_selezionata(), palla);
        QCOMPARE(chooser()->nome_categoria_tf()->text(), nome);
        // The year is not taken from the template: the season of 2021 still leaves the form on the
        // current year.
        QCOMPARE(form()->anni_stagione_cb->currentData().toInt(), QDate::currentDate().year());

        // Saved without touching any field, so the new season must come entirely from the
        // prefilled values.
        tap(form()->crea_stag_btn);
        QCOMPARE(m_doc->currentPosition(), 3);
        const auto created = session().value<Stagione>(QStringLiteral("cur_stagione"));
        QCOMPARE(created.getSocieta(), QStringLiteral("Polisportiva"));
        QCOMPARE(created.getIdCategoria(), id);
        QCOMPARE(created.getNomeCategoria(), shown);
        QCOMPARE(created.getLivello(), livello);
        QCOMPARE(created.getAnno(), QDate::currentDate().year());
        // The squad editor has copied the template's player into the new season and dropped the template.
        QVERIFY(!m_doc->template_stagione);
        QCOMPARE(DaoGiocatore::getGiocatoriByIdStagione(created.getId()).size(), 1);
    }

    void cancellingTheFormDropsTheTemplate()
    {
        DaoStagione::insertStagione(16, QString(), 2021, QStringLiteral("Orvalda"), 2);
        m_doc->showPosition(QStringLiteral("stagionemodifica"), 1);
        tap(scelta()->carica_last_btn);
        QVERIFY(m_doc->template_stagione);
        tap(form()->canc_crea_stag_btn);
        QVERIFY(!m_doc->template_stagione);
        QCOMPARE(m_doc->currentScene(), QStringLiteral("home"));
        QCOMPARE(m_doc->currentPosition(), 1);
        // The one row is the template's own season; cancelling adds nothing.
        QCOMPARE(seasonRows(), 1);
        // The choice screen drops a template left behind, too.
        m_doc->template_stagione = DaoStagione::getLast();
        m_doc->showPosition(QStringLiteral("stagionemodifica"), 1);
        QVERIFY(!m_doc->template_stagione);
    }

    void eachVisitMakesANewChooser()
    {
        openForm();
        chooseCategory(4);
        m_doc->showPosition(QStringLiteral("home"), 1);
        openForm();
        QCOMPARE(chooser()->palla_selezionata(), 18);
        QCOMPARE(form()->campoCategoria->property("vuoto").toBool(), true);
        // The first visit's chooser must be gone from the popup layer, or choosers would pile up
        // there with each visit.
        QCOMPARE(m_doc->popupLayer()->findChildren<popup_categoria *>().size(), 1);
    }
};

QTEST_MAIN(TestCreaStagione)
#include "tst_creastagione.moc"
