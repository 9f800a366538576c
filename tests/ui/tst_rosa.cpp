/*
 * Drives the squad editor by tapping the real main window, then compares the grid's rows, the
 * tables read back by SQL or the DAOs, and the season held in the session. The session outlives a
 * single test, so setup and teardown clear the keys used here, while the database environment, the
 * season and the window are built anew for every test. A typical test adds players straight into
 * the database, makes the season current, opens the editor, taps, and checks the result. Failures
 * are provoked by arming the connection just before the tap under test and disarming it before the
 * results are read.
 */
#include "App.h"
#include "Database.h"
#include "DocumentClass.h"
#include "Session.h"
#include "StageTap.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoAllenamento.h"
#include "dao/DaoConfig.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoPartita.h"
#include "dao/DaoStagione.h"
#include "entity/Consegna.h"
#include "gui/UpinsertGiocGui.h"
#include "screens/seasons/CreaStagioneScreen.h"
#include "screens/seasons/RosaGrid.h"
#include "screens/seasons/RosaModel.h"
#include "screens/seasons/RosaScreen.h"
#include "screens/seasons/SceltaStagioneScreen.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_ok.h"
#include "tools/Popup_si_annulla.h"
#include "tools/popup_categoria.h"
#include "utils/DatePicker.h"
#include "utils/ImgUtility.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

// The squad editor on a real database, tapped through the main window: the rows it shows, insert
// from a day in the past, the squad limit, the copy of a template's players, every failure with
// its message, the missing selection, withdraw and re-enable, delete, the header sort, and a squad
// entered by hand that is still there after a restart.
class TestRosa : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Owned here so that a test can destroy and rebuild the window in the middle of its run, as
    // the restart test does. It must be gone before the connection is closed.
    std::unique_ptr<DocumentClass> m_doc;
    // Id of the season that init() inserts; -1 until then.
    int m_stagione = -1;

    Session &session() { return App::getSession(); }
    // The screen is looked up at every call instead of being kept in a pointer, so the helpers
    // follow the window when it changes screens or is rebuilt. The result can be null, which
    // openEditor() checks.
    RosaScreen *editor() const { return m_doc->screen<RosaScreen>(); }
    RosaModel *rosa() const { return editor()->rosa; }
    RosaGrid *grid() const { return editor()->lista_giocatori_grid; }
    // Null until the form is first needed: a refused insert leaves it null. Later it is hidden and
    // used again, so tests check isVisible() and not just the pointer.
    UpinsertGiocGui *form() const { return editor()->upinsert; }

    // The point is in the control's own coordinates. The default (-1, -1) lies outside every
    // widget, so it cannot be mistaken for a real position.
    void tap(QWidget *control, QPoint local = QPoint(-1, -1)) { StageTap::on(*m_doc, control, local); }

    // Sets the squad limit explicitly, so the tests do not depend on the value the window starts
    // with. A failed QVERIFY in this or another helper returns from the helper alone; the calling
    // test goes on.
    void startWindow()
    {
        m_doc = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        m_doc->LIMITE_GIOCATORI = 40;
        m_doc->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_doc.get()));
    }

    // Records the season in two places: the session, which the open screens read, and the stored
    // configuration, which outlives the window. The id must exist, since the result is
    // dereferenced. Tests add their players first, because the season put in the session carries
    // the players read at this moment.
    void makeCurrent(int id)
    {
        session().set(QStringLiteral("cur_stagione"), QVariant::fromValue(*DaoStagione::getStagioneById(id)));
        DaoConfig::set_config(QStringLiteral("stagione_open"), QString::number(id));
    }

    // Position 3 of this scene is the editor, position 1 the choice of a season. A current season
    // must be set beforehand, or the window goes to the home screen and the check fails.
    void openEditor()
    {
        m_doc->showPosition(QStringLiteral("stagionemodifica"), 3);
        QVERIFY(editor());
    }

    // Stores a player through the DAO, without the window. The first name is derived from the
    // surname, so addPlayer(id, "Conti") later shows as "Conti|Nomeconti|2010|Centrale|333|1|-".
    // Returns the new player's id.
    static int addPlayer(int stagione, const QString &cognome, int anno = 2010, int attivo = 1,
                         const QString &foto = QString(), const QString &ruolo = QStringLiteral("Centrale"))
    {
        const QVariantMap row{{"Nome", QStringLiteral("Nome") + cognome.toLower()},
                              {"Cognome", cognome},
                              {"Anno", anno},
                              {"Ruolo", ruolo},
                              {"Telefono", QStringLiteral("333")},
                              {"Attivo", attivo},
                              {"FotoStr", foto}};
        return DaoGiocatore::insert_giocatore(stagione, row, QDateTime::currentDateTime());
    }

    // First column of the first row. Without a row the QVariant is invalid, which reads as 0
    // through toInt() and as an empty text through toString().
    static QVariant scalar(const QString &sql)
    {
        Statement st = App::getConnection().prepare(sql);
        return st.step() ? st.value(0) : QVariant();
    }
    // Sorts the ids so that a comparison does not depend on the order in which the query returns
    // rows. Expected lists are therefore written with the earlier inserted, lower id first.
    static QList<int> ids(const QString &sql)
    {
        Statement st = App::getConnection().prepare(sql);
        QList<int> list;
        while (st.step())
            list << st.integer(0);
        std::sort(list.begin(), list.end());
        return list;
    }

    // Exact, case-sensitive match on the surname held by the model; the first hit wins and -1
    // means absent. Rows move on insert, delete and sort, so tests look the row up again instead
    // of keeping its number.
    int rowOf(const QString &cognome) const
    {
        for (int r = 0; r < rosa()->rowCount(); ++r) {
            if (rosa()->riga(r).value(RosaModel::COGNOME).toString() == cognome)
                return r;
        }
        return -1;
    }

    void tapRow(int row)
    {
        // The row is scrolled into view before its rectangle is read, because visualRect() is
        // relative to the viewport: a row further down would give a point outside the visible area
        // and the tap would miss it.
        const QModelIndex index = rosa()->index(row, 1);
        grid()->scrollTo(index);
        tap(grid()->viewport(), grid()->visualRect(index).center());
    }
    void select(const QString &cognome)
    {
        tapRow(rowOf(cognome));
        QCOMPARE(grid()->selectedRow(), rowOf(cognome));
    }

    // What the grid shows, row by row: the five texts, the state and the photo mark.
    QStringList shown() const
    {
        QStringList rows;
        for (int r = 0; r < rosa()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << rosa()->index(r, c).data().toString();
            // State and photo mark come from custom roles, since they are not plain cell text. The
            // state is appended as 0 or 1, the photo as "foto" or "-".
            cells << QString::number(rosa()->index(r, 0).data(RosaModel::AttivoRole).toInt());
            cells << (rosa()->index(r, RosaModel::COL_FOTO).data(RosaModel::HaFotoRole).toBool() ? "foto" : "-");
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // findChild() ignores visibility, so a null result means that no such box is left in the popup
    // layer, not merely that it is hidden. The tests use this to prove that nothing was reported.
    Popup_ok *okBox() const { return m_doc->popupLayer()->findChild<Popup_ok *>(); }
    Popup_si_annulla *question() const { return m_doc->popupLayer()->findChild<Popup_si_annulla *>(); }
    // The message of the OK box on screen, which is then answered; empty when none is shown.
    QString answerOk()
    {
        Popup_ok *box = okBox();
        if (!box)
            return QString();
        // The text is copied before the tap, because the tap dismisses the box and its label may
        // no longer exist afterwards.
        const QString text = box->messaggio()->text();
        tap(box->ok_btn());
        return text;
    }

    // Replaces the five fields and leaves the day alone. Text is typed as key presses, so it
    // passes through the fields' own input handling. The combos are set by their data; a value
    // missing from the list gives index -1, which means no choice.
    void fillForm(const QString &cognome, const QString &nome, int anno, const QString &ruolo, const QString &tel)
    {
        QVERIFY(form() && form()->isVisible());
        form()->campoCognome->clear();
        QTest::keyClicks(form()->campoCognome, cognome);
        form()->campoNome->clear();
        QTest::keyClicks(form()->campoNome, nome);
        form()->anni_cb->setCurrentIndex(form()->anni_cb->findData(anno));
        form()->ruoli_cb->setCurrentIndex(form()->ruoli_cb->findData(ruolo));
        form()->campoTelefono->clear();
        QTest::keyClicks(form()->campoTelefono, tel);
    }

    void pickDay(const QDate &day)
    {
        tap(form()->campoData);
        DatePicker *picker = form()->datePicker();
        QVERIFY(picker->isVisible());
        // Both dates become month counts, so the year boundary needs no special case. With March
        // 2025 shown and a day in December 2024: (24300 + 3) - (24288 + 12) = 3 taps on the back
        // arrow. A later month gives a negative count and no taps, so this helper only goes
        // backwards.
        const int back = (picker->shownYear() * 12 + picker->shownMonth()) - (day.year() * 12 + day.month());
        for (int i = 0; i < back; ++i)
            tap(picker, picker->prevArrowRect().center());
        // The list of days starts at index 0 for the first of the month. Tapping a day also closes
        // the picker, which the next check relies on.
        tap(picker, picker->giorni().at(day.day() - 1).rect.center());
        QVERIFY(!picker->isVisible());
    }

    // Leaves the day as the form proposes it and does not look for a message, so callers check
    // okBox() themselves. The squad must be below its limit, or the form does not open.
    void insertThroughForm(const QString &cognome, const QString &nome, int anno, const QString &ruolo,
                           const QString &tel = QString())
    {
        tap(editor()->ins_giocmod_btn);
        fillForm(cognome, nome, anno, ruolo, tel);
        tap(form()->ok_btn);
    }

    // Counts the players of the session's season, which the editor has to keep in step with the
    // database and the grid.
    int sessionPlayers() { return session().value<Stagione>(QStringLiteral("cur_stagione")).getGiocatori().size(); }

private slots:
    // Applied once for the whole run, as the style belongs to the application and not to a window.
    void initTestCase() { OrvaldaStyle::apply(*qApp); }

    // The order matters: the environment comes first, then the database has to be prepared with
    // result 0, then the season is stored, and the window is built last on top of them.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        session().remove(QStringLiteral("cur_stagione"));
        session().set(QStringLiteral("nomemister"), QStringLiteral("Mario"));
        session().set(QStringLiteral("cognomemister"), QStringLiteral("Rossi"));
        // These values reappear in the heading: category 5 reads "Allievi" and 2024 reads
        // "2024/25".
        m_stagione = DaoStagione::insertStagione(5, QString(), 2024, QStringLiteral("A.S.D. Orvalda"), 2)->getId();
        startWindow();
    }

    // Runs after failed tests too. The window goes first, because its screens use the connection.
    // Disarming comes next, since a check that fails halfway may leave the connection armed. The
    // connection is closed before the environment beneath it is destroyed.
    void cleanup()
    {
        m_doc.reset();
        App::getConnection().failAfterStatements(0);
        session().remove(QStringLiteral("cur_stagione"));
        session().remove(QStringLiteral("nomemister"));
        session().remove(QStringLiteral("cognomemister"));
        App::closeConnection();
        m_env.reset();
    }

    // A season can reach the session with or without its list of players. Both rows must give the
    // same grid, so the editor cannot rely on the list being there.
    void showsHeadingAndPlayersBySurname_data()
    {
        QTest::addColumn<bool>("withList");
        QTest::newRow("season held with its players") << true;
        QTest::newRow("season held without them") << false;
    }
    void showsHeadingAndPlayersBySurname()
    {
        QFETCH(bool, withList);
        // Only the size of this picture is compared, so its pixels do not matter.
        const QImage face(20, 30, QImage::Format_ARGB32);
        // The surnames are added out of order, so the sorted grid below cannot be a mere result of
        // insertion order.
        addPlayer(m_stagione, QStringLiteral("Zanetti"), 2009, 1, ImgUtility::BmpDataToString(face));
        addPlayer(m_stagione, QStringLiteral("Bianchi"), 2011, 0);
        addPlayer(m_stagione, QStringLiteral("Conti"), 2010);
        makeCurrent(m_stagione);
        if (!withList)
            session().set(QStringLiteral("cur_stagione"), QVariant::fromValue(DaoStagione::getAllStagioni().first()));
        openEditor();
        QCOMPARE(editor()->campoSocieta->text(), QStringLiteral("A.S.D. Orvalda"));
        QCOMPARE(editor()->campoAnnoStagione->text(), QStringLiteral("2024/25"));
        QCOMPARE(editor()->campoCategoria->text(), QStringLiteral("Allievi"));
        QCOMPARE(editor()->campoMister->text(), QStringLiteral("Rossi Mario"));
        QCOMPARE(m_doc->stagione->getId(), m_stagione);

        QCOMPARE(shown(),
                 QStringList({"Bianchi|Nomebianchi|2011|Centrale|333|0|-", "Conti|Nomeconti|2010|Centrale|333|1|-",
                              "Zanetti|Nomezanetti|2009|Centrale|333|1|foto"}));
        QCOMPARE(rosa()->riga(2).value(RosaModel::FOTO).toString(), QStringLiteral("SI"));
        QCOMPARE(rosa()->riga(2).value(RosaModel::FOTO_BMP).value<QImage>().size(), QSize(20, 30));
        // Row 1 is Conti, stored with an empty photo text: that must become a null image, not a
        // picture of some default size.
        QVERIFY(rosa()->riga(1).value(RosaModel::FOTO_BMP).value<QImage>().isNull());
        QCOMPARE(grid()->selectedRow(), -1);

        // The grid as laid out: its size, its columns in order and their shares of the width.
        QCOMPARE(grid()->size(), QSize(1110, 480));
        QCOMPARE(grid()->rowHeight(0), 55);
        const QStringList titles{"Cognome", "Nome", "Anno", "Ruolo", "Telefono", "Foto"};
        // Relative widths that add up to 480. In a viewport 960 pixels wide, for example, a weight
        // of 100 gives 200 pixels, 50 gives 100 and 30 gives 60.
        const int weights[] = {100, 100, 50, 100, 100, 30};
        int width = 0;
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(rosa()->headerData(c, Qt::Horizontal).toString(), titles.at(c));
            width += grid()->columnWidth(c);
        }
        // The columns fill the viewport exactly, whatever the rounding. Single columns may
        // therefore be one pixel off their share, which the loop below tolerates.
        QCOMPARE(width, grid()->viewport()->width());
        for (int c = 0; c < 6; ++c)
            QVERIFY(qAbs(grid()->columnWidth(c) - width * weights[c] / 480) <= 1);
    }

    void insertFromADayInThePast()
    {
        const int old = addPlayer(m_stagione, QStringLiteral("Conti"));
        makeCurrent(m_stagione);
        const Stagione stagione = *DaoStagione::getStagioneById(m_stagione);
        const QDate today = QDate::currentDate();
        // Twenty days back, so trainings and matches can be placed before the chosen day, on it,
        // and between it and today.
        const QDate day = today.addDays(-20);
        auto training = [&](const QDate &d, int hour) {
            return DaoAllenamento::insertAllenamento(stagione, QDateTime(d, QTime(hour, 0)), "Campo", QString())
                ->getIdAllenamento();
        };
        auto match = [&](const QDate &d, int hour) {
            const QDateTime when(d, QTime(hour, 30));
            return DaoPartita::insertPartita(stagione, when, "Stadio", QString(), "Orvalda", "Virtus", "Stadio", when,
                                             1, 11)
                ->getId_Partita();
        };
        // Three days too early, so the new player must not appear in it. The training at midnight
        // of the chosen day tests the boundary itself, which is inclusive, and the one five days
        // later the range after it.
        training(day.addDays(-3), 18);
        const int onDay = training(day, 0);
        const int after = training(day.addDays(5), 18);
        // The matches follow the same pattern: 15:30 on the day before is left out, 21:30 on the
        // day itself and 00:30 today are taken.
        match(day.addDays(-1), 15);
        const int matchOnDay = match(day, 21);
        const int matchToday = match(today, 0);

        openEditor();
        tap(editor()->ins_giocmod_btn);
        fillForm(QStringLiteral("DE ROSSI"), QStringLiteral("gian luca"), 2008, QStringLiteral("Terzino"), "333 1");
        pickDay(day);
        // The day chosen counts from its midnight, not from the current time of day. That is why
        // the training at 00:00 is included.
        QCOMPARE(form()->getInsertFrom(), QDateTime(day, QTime(0, 0)));
        tap(form()->ok_btn);
        QVERIFY(!form()->isVisible());
        QVERIFY(!okBox());

        // Appended at the end, shown as typed, stored capitalised.
        QCOMPARE(shown(),
                 QStringList({"Conti|Nomeconti|2010|Centrale|333|1|-", "DE ROSSI|gian luca|2008|Terzino|333 1|1|-"}));
        // The row appended to the grid must carry the id given by the database, since the queries
        // below, like later edits of the player, depend on it.
        const int id = rosa()->riga(1).value(RosaModel::ID).toInt();
        QVERIFY(id > old);
        QCOMPARE(grid()->selectedRow(), -1);
        // Joins four columns into one text to compare them in one go. Capitals apply to the field
        // as a whole and not to each word: "DE ROSSI" becomes "De rossi".
        QCOMPARE(scalar(QStringLiteral("SELECT cognome || '/' || nome || '/' || anno || '/' || attivo FROM giocatore "
                                       "WHERE id_giocatore = %1")
                            .arg(id))
                     .toString(),
                 QStringLiteral("De rossi/Gian luca/2008/1"));
        // The conditions on presente and casacca are part of the check: a row stored with other
        // values would drop out of the list and make the comparison fail.
        QCOMPARE(ids(QStringLiteral("SELECT id_allenamento FROM presenze_allenamento WHERE id_giocatore = %1 AND "
                                    "presente = 1 AND casacca = 0")
                         .arg(id)),
                 QList<int>({onDay, after}));
        // Same method for the matches: numero and pos0_21 must have their starting values, or the
        // match is missing from the list.
        QCOMPARE(ids(QStringLiteral("SELECT id_partita FROM convocati WHERE id_giocatore = %1 AND numero = 0 AND "
                                    "pos0_21 = -2")
                         .arg(id)),
                 QList<int>({matchOnDay, matchToday}));
        QCOMPARE(sessionPlayers(), 2);

        // The next insert, in the same form, starts from today again and takes today's match only.
        const UpinsertGiocGui *used = form();
        insertThroughForm(QStringLiteral("Verdi"), QStringLiteral("Ugo"), 2008, QStringLiteral("Portiere"));
        QCOMPARE(form(), used);
        QCOMPARE(form()->getInsertFrom(), QDateTime(today, QTime(0, 0)));
        const int next = rosa()->riga(2).value(RosaModel::ID).toInt();
        // Empty, because the latest training lies 15 days back (20 - 5) and this player starts
        // today.
        QCOMPARE(
            ids(QStringLiteral("SELECT id_allenamento FROM presenze_allenamento WHERE id_giocatore = %1").arg(next)),
            QList<int>());
        QCOMPARE(ids(QStringLiteral("SELECT id_partita FROM convocati WHERE id_giocatore = %1").arg(next)),
                 QList<int>({matchToday}));
        QCOMPARE(sessionPlayers(), 3);
    }

    void limitCountsWithdrawnPlayers()
    {
        // Every eighth player is withdrawn: indexes 0, 8, 16, 24 and 32. That makes 35 active and
        // 5 withdrawn, so the limit of 40 is reached only if both kinds are counted.
        for (int i = 0; i < 40; ++i)
            addPlayer(m_stagione, QStringLiteral("Giocatore%1").arg(i, 2, 10, QLatin1Char('0')), 2010,
                      i % 8 == 0 ? 0 : 1);
        makeCurrent(m_stagione);
        openEditor();
        QCOMPARE(rosa()->rowCount(), 40);
        // Forty rows of 55 pixels need 2200, far more than the grid's height of 480, so a scroll
        // bar is needed. The check is retried because the layout may settle later. The 40 here is
        // a width in pixels, unrelated to the number of players.
        QTRY_COMPARE(grid()->verticalScrollBar()->width(), 40);
        const QString limit =
            QStringLiteral("Siamo spiacenti, hai raggiunto il limite massimo di 40 giocatori nella rosa");
        tap(editor()->ins_giocmod_btn);
        QCOMPARE(answerOk(), limit);
        // The refusal comes before the form is created, so there is still none.
        QVERIFY(!form());

        // Withdrawing frees no place.
        select(QStringLiteral("Giocatore01"));
        // Giocatore01 starts active (1 % 8 is not 0), so this is a real change: 34 active players
        // remain, yet the squad still counts 40.
        tap(editor()->ritira_giocmod_btn);
        QVERIFY(!okBox());
        tap(editor()->ins_giocmod_btn);
        QCOMPARE(answerOk(), limit);

        // The limit is read at every press.
        m_doc->LIMITE_GIOCATORI = 41;
        // With 40 players and a limit of 41 the form opens. It is cancelled, so the count stays at
        // 40 for the next step.
        tap(editor()->ins_giocmod_btn);
        QVERIFY(!okBox());
        tap(form()->cancel_btn);
        m_doc->LIMITE_GIOCATORI = 40;

        // Deleting does.
        select(QStringLiteral("Giocatore00"));
        // Giocatore00 is one of the withdrawn (0 % 8 is 0). Removing him still frees a place,
        // which shows again that withdrawn players count.
        tap(editor()->canc_giocmod_btn);
        tap(question()->si_btn());
        QCOMPARE(rosa()->rowCount(), 39);
        tap(editor()->ins_giocmod_btn);
        QVERIFY(!okBox());
        QVERIFY(form()->isVisible());
        QCOMPARE(form()->getMode(), UpinsertGiocGui::MODE_NEW);
    }

    void newSeasonFromTemplateCopiesItsPlayers()
    {
        const int modello = DaoStagione::insertStagione(0, QStringLiteral("Under 15"), 2023, "San Marco", 1)->getId();
        QImage face(26, 35, QImage::Format_ARGB32);
        // Filled with a colour because, unlike the size-only check elsewhere, this picture is
        // compared pixel by pixel after the copy.
        face.fill(QColor(200, 150, 120));
        const QString faceText = ImgUtility::BmpDataToString(face);
        // A withdrawn player with a photo and an active one without, so the copy is checked for
        // both states and both photo cases.
        addPlayer(modello, QStringLiteral("Bianchi"), 2009, 0, faceText, QStringLiteral("Portiere"));
        addPlayer(modello, QStringLiteral("Rossi"), 2008, 1, QString(), QStringLiteral("Esterno"));
        addPlayer(modello, QStringLiteral("Verdi"), 2007, 1);
        // Inserting Verdi into any other season fails.
        App::getConnection().exec(QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON giocatore WHEN NEW.cognome = "
                                                 "'Verdi' AND NEW.id_stagione <> %1 BEGIN SELECT RAISE(ABORT, "
                                                 "'rifiutato'); END")
                                      .arg(modello));

        m_doc->showPosition(QStringLiteral("stagionemodifica"), 1);
        auto *scelta = m_doc->screen<SceltaStagioneScreen>();
        QVERIFY(scelta);
        // Chosen by id, because the season from init() is in the list as well.
        scelta->lista_stagioni_cb->setCurrentIndex(scelta->lista_stagioni_cb->findData(modello));
        tap(scelta->carica_last_btn);
        auto *crea = m_doc->screen<CreaStagioneScreen>();
        QVERIFY(crea);
        QCOMPARE(crea->campoSocieta->text(), QStringLiteral("San Marco"));
        tap(crea->crea_stag_btn);
        QVERIFY(editor());
        // Creating a season also makes it current, so its id is taken from the session. The next
        // check proves that it is a new season and not the template or the one from init().
        const int nuova = session().value<Stagione>(QStringLiteral("cur_stagione")).getId();
        QVERIFY(nuova != modello && nuova != m_stagione);

        // Verdi is left out without a word; the others are stored in the new season as they were.
        QVERIFY(!okBox());
        QCOMPARE(shown(),
                 QStringList({"Bianchi|Nomebianchi|2009|Portiere|333|0|foto", "Rossi|Nomerossi|2008|Esterno|333|1|-"}));
        const QList<Giocatore> stored = DaoGiocatore::getGiocatoriByIdStagione(nuova);
        QCOMPARE(stored.size(), 2);
        // The grid must hold the ids of the copies. Rows still carrying the template's ids would
        // point at players of the other season.
        QCOMPARE(rosa()->riga(0).value(RosaModel::ID).toInt(), stored.at(0).getId());
        QCOMPARE(rosa()->riga(1).value(RosaModel::ID).toInt(), stored.at(1).getId());
        QCOMPARE(stored.at(0).isAttivo(), 0);
        QCOMPARE(stored.at(0).getAnno(), 2009);
        QCOMPARE(stored.at(0).getRuolo(), QStringLiteral("Portiere"));
        QCOMPARE(stored.at(0).getTelefono(), QStringLiteral("333"));
        QCOMPARE(scalar(QStringLiteral("SELECT foto FROM giocatore WHERE id_giocatore = %1").arg(stored.at(0).getId()))
                     .toString(),
                 faceText);
        // The text comparison above covers what is stored; this one covers the picture decoded for
        // the grid.
        QCOMPARE(rosa()->riga(0).value(RosaModel::FOTO_BMP).value<QImage>(), ImgUtility::StringToBmpData(faceText));
        // For the player without a photo, NULL and an empty text both read as an empty string
        // here.
        QCOMPARE(scalar(QStringLiteral("SELECT foto FROM giocatore WHERE id_giocatore = %1").arg(stored.at(1).getId()))
                     .toString(),
                 QString());

        // The template is dropped, itself untouched; the session's season holds the copies.
        QVERIFY(!m_doc->template_stagione);
        QCOMPARE(DaoGiocatore::getGiocatoriByIdStagione(modello).size(), 3);
        QCOMPARE(sessionPlayers(), 2);
        // Leaves the editor and comes back: the copy must happen once, so the squad stays at two
        // in the grid and in the database.
        m_doc->showPosition(QStringLiteral("home"), 1);
        openEditor();
        QCOMPARE(rosa()->rowCount(), 2);
        QCOMPARE(DaoGiocatore::getGiocatoriByIdStagione(nuova).size(), 2);
    }

    void failedWriteShowsItsMessageAndKeepsTheGrid_data()
    {
        // The first column selects the branch taken in the test, the second the message that must
        // appear. Modify, withdraw and re-enable share one message.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("insert") << "insert" << RosaScreen::MSG_NON_INSERITO;
        QTest::newRow("modify") << "modify" << RosaScreen::MSG_NON_MODIFICATO;
        QTest::newRow("withdraw") << "withdraw" << RosaScreen::MSG_NON_MODIFICATO;
        QTest::newRow("re-enable") << "re-enable" << RosaScreen::MSG_NON_MODIFICATO;
        QTest::newRow("delete") << "delete" << RosaScreen::MSG_ERRORE_ELIMINA;
    }
    void failedWriteShowsItsMessageAndKeepsTheGrid()
    {
        QFETCH(QString, operation);
        QFETCH(QString, message);
        // One active and one withdrawn player, so that withdraw and re-enable each find somebody
        // whose state really has to be written.
        addPlayer(m_stagione, QStringLiteral("Conti"), 2010, 1);
        addPlayer(m_stagione, QStringLiteral("Ferrari"), 2011, 0);
        makeCurrent(m_stagione);
        openEditor();
        const QStringList before = shown();
        // A short print of the stored squad, such as "Conti12010" for surname, state and year. It
        // reads the database, so a grid left intact over changed data would still be noticed.
        auto stored = [stagione = m_stagione] {
            QStringList rows;
            for (const Giocatore &g : DaoGiocatore::getGiocatoriByIdStagione(stagione))
                rows << g.getCognome() + QString::number(g.isAttivo()) + QString::number(g.getAnno());
            return rows;
        };
        const QStringList storedBefore = stored();
        Database &db = App::getConnection();

        if (operation == "insert") {
            tap(editor()->ins_giocmod_btn);
            fillForm("Verdi", "Ugo", 2009, "Portiere", QString());
            // Armed after the form is filled and right before OK, so the failure strikes the
            // saving and not the steps leading to it.
            db.failAfterStatements(1);
            tap(form()->ok_btn);
        } else if (operation == "modify") {
            select("Conti");
            tap(editor()->modif_giocmod_btn);
            fillForm("Contini", "Marco", 2009, "Portiere", "1");
            db.failAfterStatements(1);
            tap(form()->ok_btn);
        } else if (operation == "withdraw" || operation == "re-enable") {
            select(operation == "withdraw" ? "Conti" : "Ferrari");
            db.failAfterStatements(1);
            tap(operation == "withdraw" ? editor()->ritira_giocmod_btn : editor()->riabilita_giocmod_btn);
        } else {
            select("Conti");
            tap(editor()->canc_giocmod_btn);
            // Armed after the question has appeared, so the failure belongs to the confirmed
            // delete.
            db.failAfterStatements(1);
            tap(question()->si_btn());
        }
        // Disarmed before the checks, because stored() needs working statements.
        db.failAfterStatements(0);
        QCOMPARE(answerOk(), message);
        QCOMPARE(shown(), before);
        QCOMPARE(stored(), storedBefore);
        // One failure gives one message: once it is answered, no second box may remain.
        QVERIFY(!okBox());
    }

    void operationsNeedASelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        // The first column is the button's object name, by which the test finds it inside the
        // editor.
        QTest::newRow("modify") << "modif_giocmod_btn"
                                << "Seleziona un giocatore e poi premi il pulsante Modifica Giocatore";
        QTest::newRow("delete") << "canc_giocmod_btn"
                                << "Prima devi selezionare il giocatore che vuoi eliminare.";
        QTest::newRow("withdraw") << "ritira_giocmod_btn"
                                  << "Prima devi selezionare il giocatore che vuoi disabilitare.";
        QTest::newRow("re-enable") << "riabilita_giocmod_btn"
                                   << "Prima devi selezionare il giocatore che vuoi riabilitare.";
    }
    void operationsNeedASelection()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        // The grid is not empty, so the refusal comes from the missing selection and not from a
        // missing player.
        addPlayer(m_stagione, QStringLiteral("Conti"), 2010, 1);
        makeCurrent(m_stagione);
        openEditor();
        const QStringList before = shown();
        // Any write would fail and say so.
        App::getConnection().failAfterStatements(1);
        tap(editor()->findChild<QPushButton *>(button));
        App::getConnection().failAfterStatements(0);
        QCOMPARE(answerOk(), message);
        QVERIFY(!question());
        // The form may not exist yet or may be hidden; both mean that it was not opened.
        QVERIFY(!form() || !form()->isVisible());
        QCOMPARE(shown(), before);
    }

    void withdrawAndReEnableTheSelectedPlayer()
    {
        addPlayer(m_stagione, QStringLiteral("Conti"), 2010, 1);
        const int ferrari = addPlayer(m_stagione, QStringLiteral("Ferrari"), 2011, 1);
        makeCurrent(m_stagione);
        openEditor();
        // Reads the database anew at each call, while the next lambda reads the session's season
        // by player id. Both must follow every change of state.
        auto storedAttivo = [&] {
            return scalar(QStringLiteral("SELECT attivo FROM giocatore WHERE id_giocatore = %1").arg(ferrari)).toInt();
        };
        auto sessionAttivo = [&] {
            return session()
                .value<Stagione>(QStringLiteral("cur_stagione"))
                .getGiocatoriDict()
                .value(ferrari)
                .isAttivo();
        };
        select("Ferrari");
        // Re-enabling an active player writes nothing and says nothing: a write would fail here.
        App::getConnection().failAfterStatements(1);
        tap(editor()->riabilita_giocmod_btn);
        App::getConnection().failAfterStatements(0);
        QVERIFY(!okBox());

        tap(editor()->ritira_giocmod_btn);
        QVERIFY(!okBox());
        QCOMPARE(shown().at(1), QStringLiteral("Ferrari|Nomeferrari|2011|Centrale|333|0|-"));
        QCOMPARE(storedAttivo(), 0);
        QCOMPARE(sessionAttivo(), 0);
        QCOMPARE(grid()->selectedRow(), 1); // the selection stays

        // The same rule in the other direction: withdrawing a player already withdrawn must not
        // write, or the armed connection would raise a message.
        App::getConnection().failAfterStatements(1);
        tap(editor()->ritira_giocmod_btn);
        App::getConnection().failAfterStatements(0);
        QVERIFY(!okBox());

        tap(editor()->riabilita_giocmod_btn);
        QCOMPARE(shown().at(1), QStringLiteral("Ferrari|Nomeferrari|2011|Centrale|333|1|-"));
        QCOMPARE(storedAttivo(), 1);
        QCOMPARE(sessionAttivo(), 1);
        QCOMPARE(grid()->selectedRow(), 1);
    }

    void playerBornOutsideTheListKeepsHisYear()
    {
        // 1960 is not among the years the form offers, while the other player's year, twelve years
        // ago, is. Opening the form for Conti first makes sure that no earlier choice leaks into
        // Anziano's data.
        const int id = addPlayer(m_stagione, QStringLiteral("Anziano"), 1960, 1);
        addPlayer(m_stagione, QStringLiteral("Conti"), QDate::currentDate().year() - 12, 1);
        makeCurrent(m_stagione);
        openEditor();
        auto storedYear = [&] {
            return scalar(QStringLiteral("SELECT anno FROM giocatore WHERE id_giocatore = %1").arg(id)).toInt();
        };
        // The form has chosen another year before.
        select("Conti");
        tap(editor()->modif_giocmod_btn);
        tap(form()->cancel_btn);

        select("Anziano");
        tap(editor()->modif_giocmod_btn);
        // The year must be both the value that will be saved and the text on display; an unmatched
        // combo would show nothing or keep the previous year.
        QCOMPARE(form()->getData(), 1960);
        QCOMPARE(form()->anni_cb->currentText(), QStringLiteral("1960"));
        // Typed behind the existing "333" without clearing it, which gives "33399". The change of
        // phone proves that the save took place, so the unchanged year is not just the result of
        // nothing being written.
        QTest::keyClicks(form()->campoTelefono, "99");
        tap(form()->ok_btn);
        QVERIFY(!okBox());
        QCOMPARE(storedYear(), 1960);
        QCOMPARE(rosa()->riga(rowOf("Anziano")).value(RosaModel::TELEFONO).toString(), QStringLiteral("33399"));
        QCOMPARE(rosa()->index(rowOf("Anziano"), 2).data().toString(), QStringLiteral("1960"));

        select("Anziano");
        // Withdrawing and re-enabling also write the player, and they must not disturb the year or
        // the new phone number.
        tap(editor()->ritira_giocmod_btn);
        QCOMPARE(storedYear(), 1960);
        tap(editor()->riabilita_giocmod_btn);
        QCOMPARE(storedYear(), 1960);
        QCOMPARE(scalar(QStringLiteral("SELECT telefono FROM giocatore WHERE id_giocatore = %1").arg(id)).toString(),
                 QStringLiteral("33399"));
    }

    void deleteAsksAndTakesThePlayerOutOfAssignments()
    {
        const int conti = addPlayer(m_stagione, QStringLiteral("Conti"));
        const int rossi = addPlayer(m_stagione, QStringLiteral("Rossi"));
        const Stagione stagione = *DaoStagione::getStagioneById(m_stagione);
        const QDateTime when = QDateTime::currentDateTime().addDays(3);
        const int match =
            DaoPartita::insertPartita(stagione, when, "Stadio", QString(), "Orvalda", "Virtus", "Stadio", when, 1, 11)
                ->getId_Partita();
        // A task keeps its players as ids joined by "#@": with ids 1 and 2, "Difesa" holds "1#@2"
        // and "Capitano" just "1".
        DaoPartita::modificaConsegne(
            match, {Consegna(-1, match, "Capitano", QString::number(conti), 0),
                    Consegna(-1, match, "Difesa", QStringLiteral("%1#@%2").arg(conti).arg(rossi), 3)});
        makeCurrent(m_stagione);
        openEditor();

        select("Conti");
        tap(editor()->canc_giocmod_btn);
        QVERIFY(question());
        QCOMPARE(question()->messaggio()->text(), RosaScreen::DOMANDA_ELIMINA);
        tap(question()->annulla_elimina_btn());
        QVERIFY(!question());
        QCOMPARE(rosa()->rowCount(), 2);

        // Tapped again without selecting anew: answering no has to leave the selection in place.
        tap(editor()->canc_giocmod_btn);
        tap(question()->si_btn());
        QVERIFY(!okBox());
        QCOMPARE(shown(), QStringList{"Rossi|Nomerossi|2010|Centrale|333|1|-"});
        QCOMPARE(grid()->selectedRow(), -1);
        QCOMPARE(DaoGiocatore::getGiocatoriByIdStagione(m_stagione).size(), 1);
        QCOMPARE(sessionPlayers(), 1);
        const QList<Consegna> left = DaoPartita::getConsegnePartita(match);
        // Taking Conti out leaves "Capitano" without players, so that task disappears, while
        // "Difesa" keeps Rossi alone, with no separator left behind.
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.at(0).getNome(), QStringLiteral("Difesa"));
        QCOMPARE(left.at(0).getGiocatori(), QString::number(rossi));
    }

    void headerTapSortsTheRows()
    {
        // Lower case on purpose: it is stored as "Conti". Together with Amato it also provides two
        // players of the same year for the tie.
        addPlayer(m_stagione, QStringLiteral("conti"), 2011);
        addPlayer(m_stagione, QStringLiteral("Bianchi"), 2009);
        addPlayer(m_stagione, QStringLiteral("Zanetti"), 2010);
        addPlayer(m_stagione, QStringLiteral("Amato"), 2011);
        makeCurrent(m_stagione);
        openEditor();
        auto column = [&](int c) {
            QStringList cells;
            for (int r = 0; r < rosa()->rowCount(); ++r)
                cells << rosa()->index(r, c).data().toString();
            return cells;
        };
        // Taps the middle of a header section. The position is taken relative to the header's
        // viewport, which is also the widget that receives the tap.
        auto tapHeader = [&](int c) {
            QHeaderView *header = grid()->horizontalHeader();
            tap(header->viewport(),
                QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2));
        };
        select("Zanetti");
        // The first tap on a column sorts upwards. Zanetti moves from row 3, by surname, to row 1,
        // by year.
        tapHeader(2);
        QCOMPARE(column(2), QStringList({"2009", "2010", "2011", "2011"}));
        QCOMPARE(column(0), QStringList({"Bianchi", "Zanetti", "Amato", "Conti"})); // ties keep their order
        QCOMPARE(grid()->selectedRow(), 1);                                         // the selection goes with its row
        // A second tap on the same column reverses it: 2010 now comes after both players of 2011,
        // which puts Zanetti in row 2.
        tapHeader(2);
        QCOMPARE(column(2), QStringList({"2011", "2011", "2010", "2009"}));
        QCOMPARE(grid()->selectedRow(), 2);
        // A different column starts upwards again, even though the previous one was left sorted
        // downwards.
        tapHeader(0);
        QCOMPARE(column(0), QStringList({"Amato", "Bianchi", "Conti", "Zanetti"}));
        tapHeader(0);
        QCOMPARE(column(0), QStringList({"Zanetti", "Conti", "Bianchi", "Amato"}));
        QCOMPARE(rosa()->riga(grid()->selectedRow()).value(RosaModel::COGNOME).toString(), QStringLiteral("Zanetti"));
    }

    void exitAndShareLeadToTheirScreens()
    {
        makeCurrent(m_stagione);
        openEditor();
        tap(editor()->condividistagione_btn);
        QCOMPARE(m_doc->currentScene(), QStringLiteral("stagionecondividi"));
        QCOMPARE(m_doc->currentPosition(), 1);
        // The share button has left the editor, so it must be opened again before its exit can be
        // tapped.
        openEditor();
        tap(editor()->escimod_btn);
        QCOMPARE(m_doc->currentScene(), QStringLiteral("home"));
        QCOMPARE(m_doc->currentPosition(), 1);
        // Without a current season the editor has nothing to show and leaves for the home screen.
        session().remove(QStringLiteral("cur_stagione"));
        // Called directly instead of through openEditor(), which would fail because no editor is
        // on screen afterwards.
        m_doc->showPosition(QStringLiteral("stagionemodifica"), 3);
        QCOMPARE(m_doc->currentScene(), QStringLiteral("home"));
    }

    void newUserEntersASquadThatSurvivesARestart()
    {
        // A first season of a new user: the choice goes straight on to the creation form.
        DaoStagione::eliminaStagioneById(m_stagione);
        m_doc->showPosition(QStringLiteral("stagionemodifica"), 1);
        auto *crea = m_doc->screen<CreaStagioneScreen>();
        QVERIFY(crea);
        QTest::keyClicks(crea->campoSocieta, "Virtus Orvalda");
        tap(crea->campoCategoria);
        tap(crea->categoria_popup->pallaButton(12)); // Esordienti
        tap(crea->categoria_popup->ok_btn());
        tap(crea->crea_stag_btn);
        QVERIFY(editor());
        QCOMPARE(editor()->campoCategoria->text(), QStringLiteral("Esordienti"));
        QCOMPARE(rosa()->rowCount(), 0);

        // Already in alphabetical order. New rows are appended while a reopened squad is read by
        // surname, so the same expected list serves before and after the restart.
        const QStringList cognomi{"Amato", "Barbieri",   "Caruso", "Donati", "Esposito", "Fabbri",
                                  "Gallo", "Greco",      "Leone",  "Longo",  "Mancini",  "Marino",
                                  "Monti", "Pellegrini", "Rizzo",  "Sala",   "Testa",    "Vitale"};
        const QStringList ruoli = UpinsertGiocGui::RUOLI();
        const int year = QDate::currentDate().year();
        QStringList expected;
        for (int i = 0; i < 18; ++i) {
            const QString cognome = cognomi.at(i);
            // Every third player has no phone. For i = 4, Esposito gets "34", the birth year ten
            // plus one years back and the role at index 4.
            const QString tel = i % 3 ? QStringLiteral("3%1").arg(i) : QString();
            insertThroughForm(cognome, QStringLiteral("Nome"), year - 10 - i % 3, ruoli.at(i % 9), tel);
            QVERIFY(!okBox());
            expected
                << QStringLiteral("%1|Nome|%2|%3|%4|1|-").arg(cognome).arg(year - 10 - i % 3).arg(ruoli.at(i % 9), tel);
        }
        QCOMPARE(shown(), expected);

        select("Esposito");
        tap(editor()->ritira_giocmod_btn);
        // Field 5 of the joined row is the state, after the five texts at 0 to 4. Esposito is row
        // 4.
        QCOMPARE(shown().at(4).section('|', 5, 5), QStringLiteral("0"));
        tap(editor()->riabilita_giocmod_btn);
        select("Caruso");
        tap(editor()->ritira_giocmod_btn);
        select("Leone");
        tap(editor()->canc_giocmod_btn);
        tap(question()->si_btn());
        QVERIFY(!okBox());
        // Caruso is at index 2 and Leone at index 8. The pattern includes the closing photo mark,
        // so it changes the state and cannot hit a digit in the phone or year.
        expected[2].replace(QStringLiteral("|1|-"), QStringLiteral("|0|-"));
        expected.removeAt(8);
        QCOMPARE(shown(), expected);

        // A restart opens the season remembered and reads the squad back, by surname.
        const int id = DaoConfig::get_config(QStringLiteral("stagione_open")).toInt();
        // Window, connection and session entry are dropped while the environment stays, so
        // whatever the new window shows has to come from the stored database.
        m_doc.reset();
        App::closeConnection();
        session().remove(QStringLiteral("cur_stagione"));
        makeCurrent(id);
        startWindow();
        openEditor();
        // Covers the withdrawal, the deletion and the empty phones: each must have reached the
        // database and not just the grid.
        QCOMPARE(shown(), expected);
    }
};

// Creates the application object and runs the private slots, with init() and cleanup() around each
// test. The moc file is included below because a class with Q_OBJECT defined in a source file
// needs its meta-object code in the same unit.
QTEST_MAIN(TestRosa)
#include "tst_rosa.moc"
