/*
 * Applies the application's style once and then measures real widgets under it. The tests cover
 * the finished style sheet, the font families, the minimum height of things to tap and the colour
 * of button variants. Since the style sits on qApp, the widgets built later take it without
 * further calls.
 */
#include "styles/OrvaldaStyle.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

class TestOrvaldaStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { OrvaldaStyle::apply(*qApp); }

    void styleSheetIsComplete()
    {
        // A name left unreplaced would keep its @, and the failure message prints the 30
        // characters from the first one on.
        const QString sheet = OrvaldaStyle::styleSheet();
        QVERIFY(!sheet.isEmpty());
        // Every @name of the sheet is one the palette knows.
        QVERIFY2(!sheet.contains(QLatin1Char('@')), qPrintable(sheet.mid(sheet.indexOf(QLatin1Char('@')), 30)));
        QCOMPARE(qApp->styleSheet(), sheet);
    }

    void fontsAreTheInstalledFamilies()
    {
        // The exact family is demanded only where it is installed; elsewhere whatever sansFamily()
        // chooses must at least exist.
        if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
            QCOMPARE(OrvaldaStyle::sansFamily(), QStringLiteral("Liberation Sans"));
        QVERIFY(QFontDatabase::hasFamily(OrvaldaStyle::sansFamily()));
        QVERIFY(QFontDatabase::hasFamily(OrvaldaStyle::monoFamily()));
        // QFontInfo describes the font really found, not the one asked for, so a proportional
        // substitute would fail here.
        QVERIFY(QFontInfo(OrvaldaStyle::monoFont(24)).fixedPitch());
        QCOMPARE(QFontInfo(qApp->font()).family(), OrvaldaStyle::sansFamily());
    }

    void tappableThingsAreTouchSized_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("button") << "button";
        QTest::newRow("option tile button") << "option";
        QTest::newRow("field") << "field";
        QTest::newRow("combo") << "combo";
        QTest::newRow("list row") << "list";
        QTest::newRow("table row") << "table";
    }

    void tappableThingsAreTouchSized()
    {
        QFETCH(QString, kind);
        QWidget stage;
        stage.resize(800, 600);
        int height = 0;
        if (kind == QLatin1String("button") || kind == QLatin1String("option")) {
            auto *b = new QPushButton(QStringLiteral("Salva"), &stage);
            if (kind == QLatin1String("option"))
                OrvaldaStyle::setVariant(b, OrvaldaStyle::Variant::Option);
            // The height is read after show(), when the style sheet has been applied to the
            // widget; the other kinds do the same.
            stage.show();
            height = b->sizeHint().height();
        } else if (kind == QLatin1String("field")) {
            auto *e = new QLineEdit(&stage);
            stage.show();
            height = e->sizeHint().height();
        } else if (kind == QLatin1String("combo")) {
            auto *c = new QComboBox(&stage);
            c->addItem(QStringLiteral("Campionato"));
            stage.show();
            height = c->sizeHint().height();
        } else if (kind == QLatin1String("list")) {
            auto *l = new QListWidget(&stage);
            l->addItem(QStringLiteral("Stagione 2024/2025"));
            l->resize(400, 300);
            stage.show();
            // For a list and a table the row is measured, not the widget, whose 300 pixels would
            // say nothing about the size of a tap target.
            height = l->visualItemRect(l->item(0)).height();
        } else {
            auto *t = new QTableWidget(2, 2, &stage);
            t->resize(400, 300);
            stage.show();
            height = t->rowHeight(0);
        }
        QVERIFY2(height >= OrvaldaStyle::TOUCH_MIN, qPrintable(QString::number(height)));
    }

    void variantChangesTheLook()
    {
        QPushButton plain(QStringLiteral("Salva"));
        QPushButton danger(QStringLiteral("Elimina"));
        plain.resize(200, 60);
        danger.resize(200, 60);
        OrvaldaStyle::setVariant(&danger, OrvaldaStyle::Variant::Danger);
        // Halfway down the 60-pixel height and 20 in from the left, which is past the border and
        // clear of a centred label, so the pixel shows the background.
        const QPoint inside(20, 30);
        // grab() renders a widget that was never shown, so this test needs no window on screen.
        QCOMPARE(plain.grab().toImage().pixelColor(inside), OrvaldaStyle::color(OrvaldaStyle::Color::Primary));
        QCOMPARE(danger.grab().toImage().pixelColor(inside), OrvaldaStyle::color(OrvaldaStyle::Color::Danger));
    }
};

QTEST_MAIN(TestOrvaldaStyle)
#include "tst_orvaldastyle.moc"
