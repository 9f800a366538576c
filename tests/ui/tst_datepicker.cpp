#include "App.h"
#include "StageTap.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoAllenamento.h"
#include "dao/DaoPartita.h"
#include "dao/DaoStagione.h"
#include "utils/DatePicker.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// The month calendar: the grid of any month, the preset date and today, the arrows, the tapped
// day's text, and what a showing opens on.
class TestDatePicker : public QObject
{
    Q_OBJECT

    QWidget *m_stage = nullptr;

    void makeStage()
    {
        m_stage = new QWidget;
        m_stage->resize(1280, 800);
        m_stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_stage));
    }

    static const DatePicker::Giorno &day(const DatePicker &picker, int d) { return picker.giorni().at(d - 1); }

    // Taps through the window, at a point of the picker.
    void tap(DatePicker &picker, QPoint at) { StageTap::on(m_stage, &picker, at); }
    void tapDay(DatePicker &picker, int d) { tap(picker, day(picker, d).rect.center()); }

private slots:
    void cleanup()
    {
        delete m_stage;
        m_stage = nullptr;
    }

    void monthGrid_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("firstColumn"); // 0 Monday .. 6 Sunday
        QTest::addColumn<int>("rows");
        QTest::newRow("September 2024: day 1 alone on a Sunday, six rows") << 9 << 2024 << 30 << 6 << 6;
        QTest::newRow("February 2021: from a Monday, exactly four rows") << 2 << 2021 << 28 << 0 << 4;
        QTest::newRow("February 1900: divisible by 100, not leap") << 2 << 1900 << 28 << 3 << 5;
        QTest::newRow("February 2000: divisible by 400, leap") << 2 << 2000 << 29 << 1 << 5;
        QTest::newRow("February 2024: leap") << 2 << 2024 << 29 << 3 << 5;
        QTest::newRow("March 2020: 31 days from a Sunday") << 3 << 2020 << 31 << 6 << 6;
        QTest::newRow("December 1899") << 12 << 1899 << 31 << 4 << 5;
    }
    void monthGrid()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, days);
        QFETCH(int, firstColumn);
        QFETCH(int, rows);
        const QList<DatePicker::Giorno> grid = DatePicker::layoutMonth(month, year);
        QCOMPARE(DatePicker::giorniDelMese(month, year), days);
        QCOMPARE(grid.size(), days);
        QCOMPARE(grid.first().row, 0);
        QCOMPARE(grid.first().column, firstColumn);
        QCOMPARE(grid.last().row + 1, rows);
        QCOMPARE(DatePicker::primoGiorno(month, year), QDate(year, month, 1).dayOfWeek());
        for (const DatePicker::Giorno &g : grid) {
            // Every Monday after day 1 opens a row; columns 128 apart, rows 80, the first 200 down.
            const int column = QDate(year, month, g.day).dayOfWeek() - 1;
            QCOMPARE(g.column, column);
            if (g.day > 1)
                QCOMPARE(g.row, grid.at(g.day - 2).row + (column == 0 ? 1 : 0));
            QCOMPARE(g.rect.size(), QSize(108, 72));
            QCOMPARE(g.rect.top(), 200 + 80 * g.row);
            QCOMPARE(g.rect.left(), grid.first().rect.left() - 128 * firstColumn + 128 * column);
            QVERIFY(QRect(0, 0, DatePicker::WIDTH, DatePicker::HEIGHT).contains(g.rect));
        }
    }

    void namesAndKeys()
    {
        DatePicker picker(-1, nullptr, QDate(2024, 9, 14));
        QCOMPARE(picker.titolo(), QStringLiteral("Settembre 2024"));
        QCOMPARE(DatePicker::MESI().size(), 12);
        QCOMPARE(DatePicker::MESI().first(), QStringLiteral("Gennaio"));
        QCOMPARE(DatePicker::MESI().last(), QStringLiteral("Dicembre"));
        QCOMPARE(DatePicker::GIORNI_SETTIMANA().join(QLatin1Char(' ')), QStringLiteral("Lu Ma Me Gi Ve Sa Do"));
        QCOMPARE(DatePicker::chiave(5, 3, 2024), QStringLiteral("05032024"));
        QCOMPARE(DatePicker::chiave(1, 1, 1900), QStringLiteral("01011900"));
        QVERIFY(day(picker, 14).oggi);
        QVERIFY(day(picker, 14).preset);
        QCOMPARE(std::count_if(picker.giorni().begin(), picker.giorni().end(),
                               [](const DatePicker::Giorno &g) { return g.oggi || g.preset; }),
                 1);
    }

    void tappedDayGivesItsTextZeroFilled_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<QString>("text");
        QTest::newRow("first of January") << QDate(2025, 1, 20) << 1 << QStringLiteral("01/01/2025");
        QTest::newRow("fifth of March") << QDate(2024, 3, 1) << 5 << QStringLiteral("05/03/2024");
        QTest::newRow("last of December") << QDate(2023, 12, 2) << 31 << QStringLiteral("31/12/2023");
    }
    void tappedDayGivesItsTextZeroFilled()
    {
        QFETCH(QDate, shown);
        QFETCH(int, tapped);
        QFETCH(QString, text);
        makeStage();
        auto *picker = new DatePicker(-1, nullptr, QDate(2020, 6, 6));
        picker->setDatum(shown.day(), shown.month(), shown.year());
        QCOMPARE(picker->getDatum(), QString());
        QString textAtSignal;
        connect(picker, &DatePicker::selected, picker, [&](const QString &) { textAtSignal = picker->getDatum(); });
        QSignalSpy selected(picker, &DatePicker::selected);
        picker->showOver(m_stage);
        QCOMPARE(picker->pos(), QPoint(190, 50));
        QCOMPARE(picker->titolo(), DatePicker::MESI().at(shown.month() - 1) + " " + QString::number(shown.year()));
        tapDay(*picker, tapped);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), text);
        QCOMPARE(textAtSignal, text);
        QCOMPARE(picker->getDatum(), text);
        QVERIFY(picker->isVisible()); // the caller removes it
        // A tap between the tiles picks nothing.
        tap(*picker, day(*picker, 1).rect.topLeft() - QPoint(8, 4));
        QCOMPARE(selected.size(), 1);
    }

    // The way out: a tap on the dimming layer, beside the picker, takes both away and reports no day;
    // a later showing works as the first.
    void tapOnTheLayerClosesWithoutADay()
    {
        makeStage();
        auto *picker = new DatePicker(-1, nullptr, QDate(2024, 3, 1));
        QSignalSpy selected(picker, &DatePicker::selected);
        picker->showOver(m_stage);
        auto *layer = m_stage->findChild<QWidget *>(QStringLiteral("trasparenza"));
        QVERIFY(layer && layer->isVisible());
        for (QPoint beside : {QPoint(60, 400), QPoint(1200, 780)}) {
            QTest::mouseClick(m_stage->windowHandle(), Qt::LeftButton, {}, beside);
            QVERIFY(!picker->isVisible());
            QVERIFY(!layer->isVisible());
            QCOMPARE(selected.size(), 0);
            QCOMPARE(picker->getDatum(), QString());
            picker->showOver(m_stage);
            QVERIFY(picker->isVisible() && layer->isVisible());
        }
        tapDay(*picker, 5);
        QCOMPARE(selected.size(), 1);
    }

    // Each weekday label stands centred over its column of tiles.
    void weekdayLabelsOverTheirColumns()
    {
        const QList<DatePicker::Giorno> days = DatePicker::layoutMonth(9, 2024);
        for (const DatePicker::Giorno &g : days)
            QCOMPARE(DatePicker::weekdayRect(g.column).center().x(), g.rect.center().x());
    }

    void setDatumSetsTheWholeDateOnAnyDay_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("preset");
        QTest::newRow("31 January, today the 30th of April") << QDate(2023, 4, 30) << QDate(2025, 1, 31);
        QTest::newRow("31 January, today the 31st of March") << QDate(2024, 3, 31) << QDate(2019, 1, 31);
        QTest::newRow("31 January, today the 29th of February") << QDate(2024, 2, 29) << QDate(2024, 1, 31);
        QTest::newRow("29 February of a leap year, today the 31st") << QDate(2023, 10, 31) << QDate(2024, 2, 29);
    }
    void setDatumSetsTheWholeDateOnAnyDay()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, preset);
        makeStage();
        auto *picker = new DatePicker(-1, nullptr, today);
        picker->setDatum(preset.day(), preset.month(), preset.year());
        picker->showOver(m_stage);
        QCOMPARE(picker->shownMonth(), preset.month());
        QCOMPARE(picker->shownYear(), preset.year());
        for (const DatePicker::Giorno &g : picker->giorni())
            QCOMPARE(g.preset, g.day == preset.day());
    }

    void arrowsStepWithoutBounds()
    {
        makeStage();
        auto *picker = new DatePicker(-1, nullptr, QDate(2024, 1, 10));
        picker->showOver(m_stage);
        tap(*picker, picker->prevArrowRect().center());
        QCOMPARE(picker->titolo(), QStringLiteral("Dicembre 2023"));
        QVERIFY(std::none_of(picker->giorni().begin(), picker->giorni().end(),
                             [](const DatePicker::Giorno &g) { return g.oggi || g.preset; }));
        tap(*picker, picker->nextArrowRect().center());
        tap(*picker, picker->nextArrowRect().center());
        QCOMPARE(picker->titolo(), QStringLiteral("Febbraio 2024"));
        QCOMPARE(picker->giorni().size(), 29);
        for (int i = 0; i < 11; ++i)
            picker->showNextMonth();
        QCOMPARE(picker->titolo(), QStringLiteral("Gennaio 2025"));
        for (int i = 0; i < 12 * 130; ++i)
            picker->showPreviousMonth();
        QCOMPARE(picker->titolo(), QStringLiteral("Gennaio 1895"));
    }

    void showingAgainOpensThePresetMonth()
    {
        makeStage();
        auto *picker = new DatePicker(-1, nullptr, QDate(2024, 5, 15));
        picker->setDatum(3, 11, 2024);
        picker->showOver(m_stage);
        picker->showNextMonth();
        picker->showNextMonth();
        tapDay(*picker, 7);
        QCOMPARE(picker->getDatum(), QStringLiteral("07/01/2025"));
        picker->hide();
        picker->showOver(m_stage);
        QCOMPARE(picker->titolo(), QStringLiteral("Novembre 2024"));
        QVERIFY(day(*picker, 3).preset);
        QCOMPARE(picker->getDatum(), QStringLiteral("07/01/2025")); // kept until the next tap
        tap(*picker, picker->nextArrowRect().center());
        QCOMPARE(picker->titolo(), QStringLiteral("Dicembre 2024"));
    }

    void dimmingLayerTakesTheTapsAndGoesWithThePicker()
    {
        makeStage();
        auto *beneath = new QWidget(m_stage);
        beneath->setGeometry(0, 0, 1280, 800);
        beneath->show();
        auto *picker = new DatePicker(-1, nullptr, QDate(2024, 5, 15));
        picker->showOver(m_stage);
        QWidget *layer = m_stage->findChild<QWidget *>(QStringLiteral("trasparenza"));
        QVERIFY(layer && layer->isVisible());
        QCOMPARE(layer->geometry(), m_stage->rect());
        QCOMPARE(m_stage->childAt(20, 20), layer);
        QCOMPARE(m_stage->childAt(picker->geometry().center()), picker);
        QPointer<QWidget> layerAlive(layer);
        QPointer<DatePicker> pickerAlive(picker);
        connect(picker, &DatePicker::selected, picker, &DatePicker::dismiss);
        tapDay(*picker, 20);
        QTRY_VERIFY(layerAlive.isNull() && pickerAlive.isNull());
    }

    void marksTheSeasonsMatchAndTrainingDays()
    {
        TestEnv env;
        QCOMPARE(Version::prepareDatabase(), 0);
        const Stagione stagione = *DaoStagione::insertStagione(16, QString(), 2024, QStringLiteral("Orvalda"), 2);
        const Stagione altra = *DaoStagione::insertStagione(5, QString(), 2024, QStringLiteral("Altra"), 2);
        const auto partita = [](const Stagione &s, const QDateTime &quando) {
            QVERIFY(DaoPartita::insertPartita(s, quando, QStringLiteral("Campo"), QString(), QStringLiteral("Noi"),
                                              QStringLiteral("Loro"), QString(), quando.addSecs(-3600), 1, 11));
        };
        const auto allenamento = [](const Stagione &s, const QDateTime &quando) {
            QVERIFY(DaoAllenamento::insertAllenamento(s, quando, QStringLiteral("Campo"), QString()));
        };
        partita(stagione, QDateTime(QDate(2024, 9, 14), QTime(18, 0)));
        allenamento(stagione, QDateTime(QDate(2024, 9, 14), QTime(9, 30)));
        partita(stagione, QDateTime(QDate(2024, 9, 3), QTime(20, 45)));
        allenamento(stagione, QDateTime(QDate(2024, 9, 1), QTime(0, 0))); // key 01092024
        allenamento(stagione, QDateTime(QDate(2024, 10, 1), QTime(17, 0)));
        partita(altra, QDateTime(QDate(2024, 9, 20), QTime(15, 0)));

        makeStage();
        auto *marked = new DatePicker(stagione.getId(), nullptr, QDate(2024, 9, 10));
        auto *plain = new DatePicker(-1, nullptr, QDate(2024, 9, 10));
        // Saved after the picker was made: marked only by the next picker.
        partita(stagione, QDateTime(QDate(2024, 9, 25), QTime(15, 0)));
        marked->showOver(m_stage);
        QStringList marks;
        for (const DatePicker::Giorno &g : marked->giorni()) {
            if (g.partita || g.allenamento)
                marks << QStringLiteral("%1%2%3").arg(g.day).arg(g.partita ? "P" : "").arg(g.allenamento ? "A" : "");
        }
        QCOMPARE(marks, QStringList({QStringLiteral("1A"), QStringLiteral("3P"), QStringLiteral("14PA")}));
        for (const DatePicker::Giorno &g : plain->giorni())
            QVERIFY(!g.partita && !g.allenamento);

        // Both icons are drawn on the shared day, where a plain tile has none.
        const QImage picture = marked->grab().toImage();
        const auto iconArea = [&](int d, int top) {
            const QRect r = day(*marked, d).rect;
            return picture.copy(r.left() + 8, r.top() + top, 28, 28);
        };
        QVERIFY(iconArea(14, 6) != iconArea(15, 6));
        QVERIFY(iconArea(14, 38) != iconArea(15, 38));
        QVERIFY(iconArea(14, 6) != iconArea(14, 38));
        QCOMPARE(iconArea(16, 6), iconArea(15, 6));

        marked->showNextMonth();
        QCOMPARE(day(*marked, 1).allenamento, true);
        QCOMPARE(day(*marked, 1).partita, false);
        delete plain;
        App::closeConnection();
    }

    void presetTileIsDimmedUntilThePointerLeavesIt()
    {
        makeStage();
        auto *picker = new DatePicker(-1, nullptr, QDate(2024, 5, 15));
        picker->setDatum(8, 5, 2024);
        picker->showOver(m_stage);
        const auto tileColour = [&](int d) {
            return picker->grab().toImage().pixelColor(day(*picker, d).rect.center() - QPoint(30, 0));
        };
        const QColor plain = tileColour(9);
        QVERIFY(tileColour(8) != plain);
        QWindow *w = m_stage->windowHandle();
        QTest::mouseMove(w, picker->mapTo(m_stage, day(*picker, 8).rect.center()));
        QTRY_VERIFY(picker->underMouse());
        QTest::mouseMove(w, picker->mapTo(m_stage, day(*picker, 12).rect.center()));
        QCOMPARE(tileColour(8), plain);
        QVERIFY(tileColour(12) != plain); // under the pointer
        picker->showNextMonth();
        picker->showPreviousMonth();
        QVERIFY(tileColour(8) != plain);
    }
};

QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
