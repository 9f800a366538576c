/*
 * Taps through a player form set up anew for each test on a 1280x800 widget, and compares its
 * fields, getters and answers with what was entered. init() builds the form with a callback that
 * appends the answered mode to a list, prepares it for an insert and opens it on the stage; a test
 * then taps, types or switches the mode and reads the result. An answer therefore shows as an
 * entry in that list, and an empty list means the form has not answered. cleanup() deletes the
 * stage, and the form goes with it.
 */
#include "StageTap.h"
#include "Symbols.h"
#include "gui/UpinsertGiocGui.h"
#include "utils/DatePicker.h"

#include "styles/OrvaldaStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

// The player form on a bare 1280x800 stage, tapped as the coach taps it: what each mode fills in
// and keeps, when OK answers, the day picked in the date picker, and the year of birth the list
// does not offer.
class TestUpinsertGiocGui : public QObject
{
    Q_OBJECT

    QWidget *m_stage = nullptr;
    UpinsertGiocGui *m_form = nullptr;
    // The modes the form has answered with, in order. Tests compare the whole list or its size, so
    // a doubled answer fails as well as a missing one.
    QStringList m_modes;

    void tap(QWidget *control, QPoint local = QPoint(-1, -1)) { StageTap::on(m_stage, control, local); }

    // Selects by the item's value, not by its label. findData() gives -1 for a value that is not
    // offered; the check then returns from this helper alone, leaving the choice as it was, and
    // the calling test is marked failed but runs on.
    static void choose(QComboBox *combo, const QVariant &value)
    {
        const int at = combo->findData(value);
        QVERIFY2(at >= 0, qPrintable(value.toString()));
        combo->setCurrentIndex(at);
    }

    // Reads the offered years in the combo's order. One label that differs from its value makes
    // the result empty, so a caller has to check the size before it asks for the first or last
    // year.
    static QList<int> years(const QComboBox *combo)
    {
        QList<int> list;
        for (int i = 0; i < combo->count(); ++i) {
            // Label and value alike.
            if (combo->itemText(i) != combo->itemData(i).toString())
                return {};
            list << combo->itemData(i).toInt();
        }
        return list;
    }

    // Qt numbers the days 1 for Monday to 7 for Sunday. The remainder turns Sunday into 0 and
    // leaves the others alone, so the names are looked up with Sunday first: 7 % 7 = 0, Saturday
    // stays 6.
    static QString shownDay(const QDate &day, const QString &text)
    {
        return Symbols::DAYS().value(day.dayOfWeek() % 7) + QLatin1Char(' ') + text;
    }

    // A player as the form receives it for a change, keyed by column name. The year and the phone
    // are variants so that a test can pass a number, a text or a null value; the name, surname and
    // Id are the same for all rows.
    static QVariantMap row(const QVariant &anno, const QString &ruolo, const QVariant &telefono = QString())
    {
        return {{QStringLiteral("Id"), 7},
                {QStringLiteral("Nome"), QStringLiteral("Marco")},
                {QStringLiteral("Cognome"), QStringLiteral("Conti")},
                {QStringLiteral("Anno"), anno},
                {QStringLiteral("Ruolo"), ruolo},
                {QStringLiteral("Telefono"), telefono},
                {QStringLiteral("Attivo"), 1}};
    }

private slots:
    void initTestCase() { OrvaldaStyle::apply(*qApp); }

    void init()
    {
        m_stage = new QWidget;
        m_stage->resize(1280, 800);
        m_stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_stage));
        // One test object serves all the test functions, so answers left by the test before must
        // go before the new form can add its own.
        m_modes.clear();
        m_form = new UpinsertGiocGui([this](const QString &mode) { m_modes << mode; });
        // The mode is prepared before the form is opened, so each test starts from an open form in
        // insert mode. A test that wants the other mode calls prepare_mod() on the form already
        // open.
        m_form->prepare_insert();
        m_form->apri(m_stage);
    }

    void cleanup()
    {
        delete m_stage; // the form lies in it
        m_stage = nullptr;
        m_form = nullptr;
    }

    void offersRolesAndFortyFiveYearsLatestFirst()
    {
        const QStringList ruoli{"Portiere", "Difensore", "Centrale",    "Terzino",   "Centrocampo",
                                "Mediano",  "Esterno",   "Mezza punta", "Attaccante"};
        QCOMPARE(m_form->ruoli_cb->count(), ruoli.size());
        for (int i = 0; i < ruoli.size(); ++i) {
            QCOMPARE(m_form->ruoli_cb->itemText(i), ruoli.at(i));
            QCOMPARE(m_form->ruoli_cb->itemData(i).toString(), ruoli.at(i));
        }
        const int now = QDate::currentDate().year();
        const QList<int> anni = years(m_form->anni_cb);
        // From five to 49 years back, both included: 49 - 5 + 1 = 45. This check comes first
        // because first() and last() need a list that is not empty.
        QCOMPARE(anni.size(), 45);
        QCOMPARE(anni.first(), now - 5);
        QCOMPARE(anni.last(), now - 49);
        // Read from the back the years must rise, which means the combo shows them falling, the
        // latest on top.
        QVERIFY(std::is_sorted(anni.rbegin(), anni.rend()));
        // A fixed date makes this independent of the clock: 2031 - 5 = 2026.
        QCOMPARE(UpinsertGiocGui::anniOfferti(QDate(2031, 1, 1)).first(), 2026);
        // A new form starts on the first entries.
        QCOMPARE(m_form->getData(), now - 5);
        QCOMPARE(m_form->getRuolo(), QStringLiteral("Portiere"));
    }

    // Fills in everything, answers, then prepares the form for another insert: the three texts and
    // the day must start over, while the year and the role chosen before must stay.
    void insertModeEmptiesTextsAndKeepsYearAndRole()
    {
        QCOMPARE(m_form->getMode(), UpinsertGiocGui::MODE_NEW);
        QCOMPARE(m_form->toppaLook(), 1);
        QVERIFY(m_form->campoData->isVisible());
        QTest::keyClicks(m_form->campoCognome, "Conti");
        QTest::keyClicks(m_form->campoNome, "Marco");
        QTest::keyClicks(m_form->campoTelefono, "333 1234567");
        choose(m_form->anni_cb, QDate::currentDate().year() - 14);
        choose(m_form->ruoli_cb, QStringLiteral("Mediano"));
        tap(m_form->campoData);
        DatePicker *picker = m_form->datePicker();
        // One month back and then the third day: whatever today is, that lies before it. So the
        // later check for today's date shows that the day was really reset and had not just stayed
        // untouched.
        tap(picker, picker->prevArrowRect().center());
        tap(picker, picker->giorni().at(2).rect.center());
        QVERIFY(m_form->getInsertFrom().date() < QDate::currentDate());
        tap(m_form->ok_btn);
        QCOMPARE(m_modes, QStringList{UpinsertGiocGui::MODE_NEW});

        // A valid OK has closed the form, so it has to be prepared and opened again, in the same
        // order as in init().
        m_form->prepare_insert();
        m_form->apri(m_stage);
        QCOMPARE(m_form->campoCognome->text(), QString());
        QCOMPARE(m_form->campoNome->text(), QString());
        QCOMPARE(m_form->campoTelefono->text(), QString());
        QCOMPARE(m_form->getData(), QDate::currentDate().year() - 14);
        QCOMPARE(m_form->getRuolo(), QStringLiteral("Mediano"));
        const QDate today = QDate::currentDate();
        QCOMPARE(m_form->getInsertFrom(), QDateTime(today, QTime(0, 0)));
        QCOMPARE(m_form->campoData->text(), shownDay(today, today.toString(QStringLiteral("dd/MM/yyyy"))));
    }

    void modifyModeChoosesTheRowsEntries_data()
    {
        // The expected positions follow from the list starting at now - 5: a year y stands at now
        // - 5 - y, so now - 20 is at 15 and now - 10 at 5. A year older than the 45 offered lands
        // behind them at 45, a younger one goes in front at 0.
        const int now = QDate::currentDate().year();
        QTest::addColumn<QVariant>("anno");
        QTest::addColumn<QString>("ruolo");
        QTest::addColumn<QVariant>("telefono");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("yearAt");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("phone");
        QTest::newRow("year and role offered")
            << QVariant(now - 20) << "Terzino" << QVariant("0123") << now - 20 << 15 << "Terzino"
            << "0123";
        // The year comes as text and must still match the numeric entry; the phone is a null
        // variant and must show as an empty text.
        QTest::newRow("year as decimal text")
            << QVariant(QString::number(now - 6)) << "Esterno" << QVariant() << now - 6 << 1 << "Esterno"
            << "";
        QTest::newRow("born 1960: offered at the end")
            << QVariant(1960) << "Portiere" << QVariant("") << 1960 << 45 << "Portiere"
            << "";
        QTest::newRow("too young for the list: offered first")
            << QVariant(now - 2) << "Centrale" << QVariant("9") << now - 2 << 0 << "Centrale"
            << "9";
        QTest::newRow("unknown role: the previous choice stays")
            << QVariant(now - 10) << "Libero" << QVariant("") << now - 10 << 5 << "Mediano"
            << "";
    }
    void modifyModeChoosesTheRowsEntries()
    {
        QFETCH(QVariant, anno);
        QFETCH(QString, ruolo);
        QFETCH(QVariant, telefono);
        QFETCH(int, year);
        QFETCH(int, yearAt);
        QFETCH(QString, role);
        QFETCH(QString, phone);
        // Gives the form a known earlier choice. The row with an unknown role must keep it; the
        // other rows expect a different role, so there prepare_mod() must really have changed it.
        choose(m_form->ruoli_cb, QStringLiteral("Mediano"));
        m_form->prepare_mod(row(anno, ruolo, telefono));
        QCOMPARE(m_form->getMode(), UpinsertGiocGui::MODE_MOD);
        QCOMPARE(m_form->toppaLook(), 2);
        QVERIFY(!m_form->campoData->isVisible()); // the patch covers the day
        QCOMPARE(m_form->campoNome->text(), QStringLiteral("Marco"));
        QCOMPARE(m_form->campoCognome->text(), QStringLiteral("Conti"));
        QCOMPARE(m_form->getData(), year);
        QCOMPARE(m_form->anni_cb->currentIndex(), yearAt);
        QCOMPARE(m_form->getRuolo(), role);
        QCOMPARE(m_form->getTelefono(), phone);
        const QList<int> anni = years(m_form->anni_cb);
        // A year added for this player has to be put in its place, not just anywhere: the whole
        // list must still fall from top to bottom.
        QVERIFY(std::is_sorted(anni.rbegin(), anni.rend()));

        tap(m_form->ok_btn);
        QCOMPARE(m_modes, QStringList{UpinsertGiocGui::MODE_MOD});
        QCOMPARE(m_form->getData(), year);
        // Back in insert mode the day shows again; an added year stays offered, once.
        m_form->prepare_insert();
        QCOMPARE(m_form->toppaLook(), 1);
        // The same row a second time: a year outside the usual 45 must be found again and not
        // added twice, so the count is 46 and not 47.
        m_form->prepare_mod(row(anno, ruolo, telefono));
        const bool offered = UpinsertGiocGui::anniOfferti(QDate::currentDate()).contains(year);
        QCOMPARE(m_form->anni_cb->count(), offered ? 45 : 46);
    }

    void okAnswersOnlyWithNameAndSurname_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<bool>("valid");
        QTest::newRow("no name") << ""
                                 << "Rossi" << false;
        QTest::newRow("name of blanks") << "   "
                                        << "Rossi" << false;
        // Blanks of any kind, a tab included, count as no surname.
        QTest::newRow("surname of blanks and a tab") << "Marco"
                                                     << " \t " << false;
        QTest::newRow("both, with blanks around") << "  Marco "
                                                  << " De Rossi  " << true;
    }
    void okAnswersOnlyWithNameAndSurname()
    {
        QFETCH(QString, nome);
        QFETCH(QString, cognome);
        QFETCH(bool, valid);
        // Set directly, blanks included, so that the text can later be compared character by
        // character with what was given.
        m_form->campoNome->setText(nome);
        m_form->campoCognome->setText(cognome);
        QTest::keyClicks(m_form->campoTelefono, " 06 123 ");
        QCOMPARE(m_form->ok_btn->isEnabled(), valid); // dimmed until it would answer
        // With a name or surname missing the button is disabled, so the tap must change nothing:
        // the form stays open and no mode is recorded. With both present it answers once and
        // closes.
        tap(m_form->ok_btn);
        QCOMPARE(m_form->isValid(), valid);
        QCOMPARE(m_form->isVisible(), !valid);
        QCOMPARE(m_modes.size(), valid ? 1 : 0);
        // The contents stay as they were typed; the getters trim them.
        QCOMPARE(m_form->campoNome->text(), nome);
        QCOMPARE(m_form->getNome(), nome.trimmed());
        QCOMPARE(m_form->getCognome(), cognome.trimmed());
        // Only the outer blanks go; the one between the digits stays.
        QCOMPARE(m_form->getTelefono(), QStringLiteral("06 123"));
    }

    void cancelClosesWithoutAnswer()
    {
        // Name and surname are filled in so that OK would answer here. The empty list at the end
        // is then due to the cancel button and not to missing texts.
        QTest::keyClicks(m_form->campoNome, "Marco");
        QTest::keyClicks(m_form->campoCognome, "Conti");
        tap(m_form->cancel_btn);
        QVERIFY(!m_form->isVisible());
        QVERIFY(m_modes.isEmpty());
    }

    void pickedDayBecomesTheInsertDay()
    {
        DatePicker *picker = m_form->datePicker();
        QVERIFY(!picker->isVisible());
        tap(m_form->campoData);
        QVERIFY(m_form->trasparenza()->isVisible());
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->pos(), QPoint(190, 50));
        const QDate today = QDate::currentDate();
        QCOMPARE(picker->shownMonth(), today.month());
        tap(picker, picker->prevArrowRect().center());
        tap(picker, picker->prevArrowRect().center());
        // Month and year are both read from the picker after the two steps back, so the expected
        // day is right across a new year too: from January the picker goes back to November of the
        // year before.
        const QDate shown(picker->shownYear(), picker->shownMonth(), 1);
        // The days are listed from the first of the month, so day d is at d - 1: position 0 is the
        // 1st, and today is found further down at today.day() - 1.
        tap(picker, picker->giorni().at(0).rect.center());
        QVERIFY(!picker->isVisible());
        QVERIFY(!m_form->trasparenza()->isVisible());
        QCOMPARE(m_form->getInsertFrom(), QDateTime(shown, QTime(0, 0)));
        const QString text = shown.toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(m_form->campoData->text(), shownDay(shown, text));

        // Shown again, the picker opens at its preset month, today's.
        tap(m_form->campoData);
        QCOMPARE(picker->shownMonth(), today.month());
        QCOMPARE(picker->shownYear(), today.year());
        tap(picker, picker->giorni().at(today.day() - 1).rect.center());
        QCOMPARE(m_form->getInsertFrom(), QDateTime(today, QTime(0, 0)));
    }

    // A tap on the dimming layer beside the picker closes it: the day stays as it was.
    void tapBesideThePickerKeepsTheDay()
    {
        // Both the shown text and the date behind it are kept from before the picker opens,
        // because either could change without the other.
        const QString before = m_form->campoData->text();
        const QDateTime from = m_form->getInsertFrom();
        tap(m_form->campoData);
        DatePicker *picker = m_form->datePicker();
        QVERIFY(picker->isVisible());
        tap(m_form->trasparenza(), QPoint(40, 400));
        QVERIFY(!picker->isVisible());
        QVERIFY(!m_form->trasparenza()->isVisible());
        QCOMPARE(m_form->campoData->text(), before);
        QCOMPARE(m_form->getInsertFrom(), from);
        // The form answers again: the day field opens the picker.
        tap(m_form->campoData);
        QVERIFY(picker->isVisible());
    }
};

QTEST_MAIN(TestUpinsertGiocGui)
#include "tst_upinsertgiocgui.moc"
