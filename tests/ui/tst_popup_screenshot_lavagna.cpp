/*
 * Opens the board snapshot popups on a real window and checks what each session leaves on disk, on
 * the popup and in the timed messages. A fresh window comes from init, with the board shown and
 * both side covers hidden. The table-driven test seeds the folder found by folderOf, then runs
 * open, choose and press in that order, so a row describes a session by its button presses. Two
 * further tests look at the folder combo and at the pixels of a saved picture, compared through
 * near.
 */
#include "HomeTestKit.h"

#include "styles/OrvaldaStyle.h"
#include "tools/Popup_screenshot_lavModTat.h"
#include "tools/Popup_screenshot_lavagna.h"
#include "utils/FileManager.h"
#include "widgets/PictureNameField.h"
#include "widgets/TouchCombo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

using namespace HomeTestKit;

namespace {
// Board and Cover differ by 112 in green and 144 in blue, more than twice the default tolerance of
// near, so no pixel can match both.
const QColor Board(0x20, 0xa0, 0x40);
const QColor Cover(0x30, 0x30, 0xd0);

// JPEG is lossy, so a saved pixel need not come back exact. The limit is strict on each channel:
// with 40, a green of 160 accepts 121 to 199.
bool near(QRgb pixel, const QColor &colour, int tolerance = 40)
{
    return qAbs(qRed(pixel) - colour.red()) < tolerance && qAbs(qGreen(pixel) - colour.green()) < tolerance &&
           qAbs(qBlue(pixel) - colour.blue()) < tolerance;
}

// Sorted by name so that the whole list can be compared. QDir::Files leaves directories out, so a
// folder called d.jpg is no picture.
QStringList pictures(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}, QDir::Files, QDir::Name);
}

// The parent owns the result. Nothing is shown here, so a block added to a visible parent stays
// hidden until its own show.
QWidget *block(QWidget *parent, const QColor &colour, const QRect &where)
{
    auto *w = new QWidget(parent);
    w->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setGeometry(where);
    return w;
}

QString folderOf(const QString &category)
{
    if (category.isEmpty())
        return FileManager::getLavagnaTatticaFolder();
    for (const auto &row : Popup_screenshot_lavagna::cartelle()) {
        if (row.label == category)
            return row.folder();
    }
    return QString();
}
} // namespace

// The two board snapshot popups over a green board with blue side covers, on a real window: what
// each page does with each button, where the picture goes and what it shows.
class TestPopupScreenshotLavagna : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_w;
    QWidget *m_board = nullptr;
    QWidget *m_sx = nullptr;
    QWidget *m_dx = nullptr;

    // category empty: the tactics popup into the tactics folder; else the exercise popup.
    Popup_screenshot *open(const QString &category)
    {
        Popup_screenshot *p = nullptr;
        if (category.isEmpty())
            p = new Popup_screenshot_lavModTat(m_w->w(), {}, true, {m_sx, m_dx},
                                               FileManager::getLavagnaTatticaFolder());
        else
            p = new Popup_screenshot_lavagna(m_w->w(), {}, true, {m_sx, m_dx});
        p->addTo(m_w->w().popupLayer());
        return p;
    }

    // Does nothing for the tactics popup, which fails the cast. For an unknown category findText
    // returns -1, which clears the combo's selection.
    void choose(Popup_screenshot *p, const QString &category)
    {
        auto *lav = qobject_cast<Popup_screenshot_lavagna *>(p);
        if (!lav)
            return;
        lav->folder_cb->setCurrentIndex(lav->folder_cb->findText(category));
    }

    // Any action other than save, overwrite or change counts as cancel. The cancel button depends
    // on the page the popup is on at that moment, so the order of a row's actions matters.
    void press(Popup_screenshot *p, const QString &action)
    {
        QPushButton *b = action == QLatin1String("save")                 ? p->si_screenshot_btn
                         : action == QLatin1String("overwrite")          ? p->sovrascrivi_btn
                         : action == QLatin1String("change")             ? p->cambia_nome_btn
                         : p->pagina() == Popup_screenshot::Pagina::Nome ? p->annulla_screenshot_btn
                                                                         : p->annulla_screenshot_f2_btn;
        // A failure here returns from press alone: the test is marked failed, but the caller goes
        // on with its next step.
        QVERIFY2(b->isVisible(), qPrintable(action));
        m_w->tap(b);
        // Objects released with deleteLater normally wait for the event loop. Sending those events
        // now lets the caller check its QPointer straight after the press.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
    }

    // QtTest calls this before each data row too, so a row never works on the widgets of the
    // previous one.
    void init()
    {
        m_w = std::make_unique<Window>();
        m_board = block(m_w->w().screenHost(), Board, QRect(0, 0, 1280, 800));
        m_sx = block(m_board, Cover, QRect(0, 0, 64, 800));
        m_dx = block(m_board, Cover, QRect(1216, 0, 64, 800));
        m_board->show();
        // Showing the board shows its children too, hence the explicit hide. As the covers start
        // hidden, one that appears in the picture was shown for the picture.
        m_sx->hide();
        m_dx->hide();
    }

    void cleanup() { m_w.reset(); }

    void pages_data()
    {
        QTest::addColumn<QString>("category");   // empty: the tactics popup
        QTest::addColumn<QStringList>("before"); // files in the target folder beforehand
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("after"); // pictures in the target folder afterwards
        QTest::addColumn<QString>("page");      // "closed", "1" or "2"
        QTest::addColumn<QString>("notice");    // "saved", "error", "name" or ""

        const QStringList none;
        QTest::newRow("tactics: blanks trimmed")
            << "" << none << "  Pressing  " << QStringList{"save"} << QStringList{"Pressing.jpg"} << "closed"
            << "saved";
        QTest::newRow("exercise: blanks trimmed")
            << "Tecnica" << none << " Rondo " << QStringList{"save"} << QStringList{"Rondo.jpg"} << "closed"
            << "saved";
        QTest::newRow("blanks only: nothing") << "" << none << "  " << QStringList{"save"} << none << "1"
                                              << "";
        QTest::newRow("hidden name refused") << "Tecnica" << none << ".segreto" << QStringList{"save"} << none << "1"
                                             << "name";
        // Saving would write x.jpg, yet an existing x.jpeg already counts as the same name and
        // leads to page 2.
        QTest::newRow("only .jpeg clashes")
            << "" << QStringList{"x.jpeg"} << "x" << QStringList{"save"} << QStringList{"x.jpeg"} << "2"
            << "";
        QTest::newRow("overwrite adds .jpg") << "" << QStringList{"x.jpeg"} << "x" << QStringList{"save", "overwrite"}
                                             << QStringList{"x.jpeg", "x.jpg"} << "closed"
                                             << "saved";
        QTest::newRow("overwrite replaces") << "Situazione" << QStringList{"x.jpg"} << "x"
                                            << QStringList{"save", "overwrite"} << QStringList{"x.jpg"} << "closed"
                                            << "saved";
        QTest::newRow("change name: page 1")
            << "Tecnica" << QStringList{"x.jpg"} << "x" << QStringList{"save", "change"} << QStringList{"x.jpg"} << "1"
            << "";
        QTest::newRow("Altro: the board folder")
            << "Altro" << none << "a" << QStringList{"save"} << QStringList{"a.jpg"} << "closed"
            << "saved";
        QTest::newRow("Palla inattiva") << "Palla inattiva" << none << "p" << QStringList{"save"}
                                        << QStringList{"p.jpg"} << "closed"
                                        << "saved";
        QTest::newRow("cancel on page 1") << "Tecnica" << none << "c" << QStringList{"cancel"} << none << "closed"
                                          << "";
        QTest::newRow("cancel on page 2")
            << "" << QStringList{"c.jpg"} << "c" << QStringList{"save", "cancel"} << QStringList{"c.jpg"} << "closed"
            << "";
        // The trailing slash makes the test create a directory named d.jpg. It does not lead to
        // page 2 but makes the save fail, and the list afterwards is empty because pictures skips
        // directories.
        QTest::newRow("a folder in the way")
            << "" << QStringList{"d.jpg/"} << "d" << QStringList{"save"} << none << "closed"
            << "error";
    }
    void pages()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, before);
        QFETCH(QString, name);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, after);
        QFETCH(QString, page);
        QFETCH(QString, notice);

        const QString folder = folderOf(category);
        QVERIFY(QDir(folder).exists());
        for (const QString &f : before) {
            if (f.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir(folder).mkpath(f));
                continue;
            }
            QFile file(QDir(folder).filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }

        Popup_screenshot *p = open(category);
        // p dangles once the popup has closed and been deleted, so alive is checked before p is
        // used again.
        QPointer<Popup_screenshot> alive(p);
        choose(p, category);
        p->custom_tf->setText(name);
        for (const QString &a : actions)
            press(p, a);

        QCOMPARE(pictures(folder), after);
        // Seeded files must keep their bytes, except a .jpg in a row that overwrites. With save
        // and overwrite, x.jpeg is still compared with the old content while x.jpg is skipped.
        for (const QString &f : before) {
            if (!f.endsWith(QLatin1Char('/')) &&
                !(actions.contains(QStringLiteral("overwrite")) && f.endsWith(".jpg"))) {
                QFile file(QDir(folder).filePath(f));
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), QByteArray("old"));
            }
        }
        if (page == QLatin1String("closed")) {
            QVERIFY(!alive);
        } else {
            QVERIFY(alive);
            QCOMPARE(int(p->pagina()), page.toInt());
            // Page 2 shows the trimmed name, whereas going back to page 1 keeps the text as typed
            // and the chosen category.
            if (page == QLatin1String("2"))
                QCOMPARE(p->omonimo_tf->text(), name.trimmed());
            else if (actions.contains(QStringLiteral("change"))) {
                QCOMPARE(p->custom_tf->text(), name);
                // The cast gives null for the tactics popup, so a row that uses change needs an
                // exercise category.
                QCOMPARE(qobject_cast<Popup_screenshot_lavagna *>(p)->folder_cb->currentText(), category);
            }
        }
        // Whole lists are compared, so an extra message fails the row as well. For the name "
        // Rondo " the expected path ends in Rondo.jpg.
        const QStringList told = m_w->timedMessages();
        if (notice == QLatin1String("saved")) {
            const QString file = QDir(folder).filePath(name.trimmed() + QStringLiteral(".jpg"));
            QCOMPARE(told, QStringList{Popup_screenshot::MSG_SALVATA + QDir::toNativeSeparators(file)});
        } else if (notice == QLatin1String("error")) {
            QCOMPARE(told, QStringList{Popup_screenshot::MSG_NON_SALVATA});
        } else if (notice == QLatin1String("name")) {
            QCOMPARE(told, QStringList{Popup_screenshot::MSG_NOME_NON_VALIDO});
        } else {
            QVERIFY(told.isEmpty());
        }
        QVERIFY(!m_sx->isVisible() && !m_dx->isVisible());
    }

    // Each page 1 of the exercise popup lists the eight folders, made when missing, "Riscaldamento"
    // first and selected; the list's look stays on the combo.
    void folderList()
    {
        // Removed first, so the existence check below passes only if the folders were made again.
        QDir(FileManager::getLavagnaEserciziFolder()).removeRecursively();
        auto *p = qobject_cast<Popup_screenshot_lavagna *>(open(QStringLiteral("Tecnica")));
        QCOMPARE(p->folder_cb->count(), 8);
        QCOMPARE(p->folder_cb->currentText(), QStringLiteral("Riscaldamento"));
        // Here the label and the directory name differ, so the path has to come from itemData and
        // not from the item's text.
        QCOMPARE(p->folder_cb->itemText(6), QStringLiteral("Palla inattiva"));
        QVERIFY(p->folder_cb->itemData(6).toString().endsWith(QStringLiteral("Palle inattive")));
        for (int i = 0; i < 8; ++i)
            QVERIFY(QDir(p->folder_cb->itemData(i).toString()).exists());
        QCOMPARE(p->folder_cb->font().pixelSize(), 30);
        QVERIFY(p->custom_tf->font().pixelSize() != 30);
        QCOMPARE(p->custom_tf->objectName(), QStringLiteral("filename_tf"));
    }

    // The picture has the covers over the board and neither the popup, the notice nor what the
    // board module put above the screens.
    void pictureShowsCovers()
    {
        // Spans x 500 to 799 and y 300 to 499, so the pixel read at (640, 400) would be red if
        // this layer were captured.
        QWidget *panel = block(m_w->w().boardLayer(), Qt::red, QRect(500, 300, 300, 200));
        panel->show();
        Popup_screenshot *p = open(QString());
        p->custom_tf->setText(QStringLiteral("foto"));
        press(p, QStringLiteral("save"));
        const QImage picture(QDir(FileManager::getLavagnaTatticaFolder()).filePath(QStringLiteral("foto.jpg")));
        // A picture that failed to load has size 0x0 and stops the test before any pixel is read.
        // At full size, picture and stage positions agree: x 20 lies in the left cover, and 1260
        // in the right one, which starts at 1216.
        QCOMPARE(picture.size(), QSize(1280, 800));
        QVERIFY(near(picture.pixel(20, 400), Cover));
        QVERIFY(near(picture.pixel(1260, 400), Cover));
        QVERIFY(near(picture.pixel(640, 400), Board)); // popup and red panel
        QVERIFY(near(picture.pixel(640, 760), Board)); // notice
        QVERIFY(panel->isVisible());
    }
};

QTEST_MAIN(TestPopupScreenshotLavagna)
#include "tst_popup_screenshot_lavagna.moc"
