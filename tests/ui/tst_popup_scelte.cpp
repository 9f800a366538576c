/*
 * Clicks one tile in each kind of option chooser and checks what the listener reads back, then
 * that the chooser hides and is deleted. A data table names the chooser, the tile and the expected
 * frame number, plus a colour for the colour chooser. The listener reads the getters while the
 * signal is being delivered, so a chooser has to store its pick before it emits. A separate test
 * checks the lookup maps without any click.
 */
#include "Symbols.h"
#include "tools/PanelControl.h"
#include "tools/popup_campo.h"
#include "tools/popup_colore.h"
#include "tools/popup_figure.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// The three board option choosers: a tap records the pick, tells the listener, and the chooser goes.
class TestPopupScelte : public QObject
{
    Q_OBJECT

private slots:
    // The expected frame is the tile's own number, or for the colours their place from 1 to 7. A
    // colour of -1 marks a chooser that has none to report.
    void pick_data()
    {
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("colour");
        QTest::newRow("campo_1") << "campo"
                                 << "campo_1" << 1 << -1;
        QTest::newRow("campo_8") << "campo"
                                 << "campo_8" << 8 << -1;
        QTest::newRow("campo_15") << "campo"
                                  << "campo_15" << 15 << -1;
        QTest::newRow("figura_1") << "figura"
                                  << "figura_1" << 1 << -1;
        QTest::newRow("figura_15") << "figura"
                                   << "figura_15" << 15 << -1;
        QTest::newRow("colore_bianco") << "colore"
                                       << "colore_bianco" << 1 << Symbols::COLOR_BIANCO;
        QTest::newRow("colore_nero") << "colore"
                                     << "colore_nero" << 2 << Symbols::COLOR_NERO;
        QTest::newRow("colore_rosso") << "colore"
                                      << "colore_rosso" << 3 << 0xFF0000;
        QTest::newRow("colore_arancio") << "colore"
                                        << "colore_arancio" << 4 << 0xFFA500;
        QTest::newRow("colore_blu") << "colore"
                                    << "colore_blu" << 5 << 0x0000FF;
        QTest::newRow("colore_giallo") << "colore"
                                       << "colore_giallo" << 6 << 0xFFFF00;
        QTest::newRow("colore_verde") << "colore"
                                      << "colore_verde" << 7 << 0x00CC00;
    }

    void pick()
    {
        QFETCH(QString, chooser);
        QFETCH(QString, element);
        QFETCH(int, frame);
        QFETCH(int, colour);
        QWidget container;
        container.resize(1280, 800);
        // QPointer turns null once the chooser is destroyed, which is how the last check sees the
        // deletion.
        QPointer<popup_scelta> box;
        QList<int> heard; // what the listener read, in the listener
        if (chooser == "campo") {
            auto *c = new popup_campo(&container);
            // The local c is out of scope when the click comes, so it is captured by value; heard
            // outlives the clicks and is captured by reference.
            connect(c, &popup_campo::CAMPO_CHANGED, &container, [&heard, c] { heard << c->get_frame_campo(); });
            box = c;
        } else if (chooser == "figura") {
            auto *c = new popup_figure(&container);
            connect(c, &popup_figure::FIGURA_CHANGED, &container, [&heard, c] { heard << c->get_frame_figura(); });
            box = c;
        } else {
            auto *c = new popup_colore(&container);
            connect(c, &popup_colore::COLOR_CHANGED, &container,
                    [&heard, c] { heard << c->get_color_frame() << c->get_color(); });
            box = c;
        }
        container.show();
        PanelControl *tile = box->tile(element);
        // QVERIFY leaves the test on failure, so an unknown tile name does not reach mouseClick as
        // a null pointer.
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        // One pick only, however quick the second tap.
        QTest::mouseClick(box->tile(chooser == "colore" ? QStringLiteral("colore_nero") : chooser + "_2"),
                          Qt::LeftButton);
        // campo_8 expects {8} and colore_rosso {3, 0xFF0000}. A second signal from the quick tap
        // would append more values and break the comparison.
        QList<int> want{frame};
        if (colour >= 0)
            want << colour;
        QCOMPARE(heard, want);
        QVERIFY(box->isHidden());
        // Deletion may come later than hiding, so this waits with events running. The second tap
        // and the isHidden check still need the object alive.
        QTRY_VERIFY(box.isNull());
    }

    void everyElementIsThere()
    {
        popup_campo campo;
        popup_figure figure;
        popup_colore colore;
        for (int k = 1; k <= 15; ++k) {
            QVERIFY(campo.tile(QStringLiteral("campo_%1").arg(k)));
            QCOMPARE(campo.campo_to_frame.value(QStringLiteral("campo_%1").arg(k)), k);
            QVERIFY(figure.tile(QStringLiteral("figura_%1").arg(k)));
            QCOMPARE(figure.figura_to_frame.value(QStringLiteral("figura_%1").arg(k)), k);
        }
        QCOMPARE(colore.circle_to_color.size(), 7);
    }
};

QTEST_MAIN(TestPopupScelte)
#include "tst_popup_scelte.moc"
