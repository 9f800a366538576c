/*
 * Drives the snapshot popup through its buttons and checks the files it writes, the pixels in them
 * and the notices shown. Each test gets a new fixture with a page of known colours, so a few
 * sampled pixels tell whether a control was in the picture. Confirming a free name saves at once,
 * while a taken one leads to the clash page, from which the user overwrites, changes the name or
 * cancels. Whatever the outcome, the page's controls must end up as visible or hidden as they
 * were.
 */
#include "PartiteFixture.h"

#include "styles/OrvaldaStyle.h"
#include "tools/Popup_screenshot.h"
#include "widgets/PictureNameField.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>

using namespace partite;

namespace {
const QColor Page(0x20, 0xa0, 0x40);

// JPEG is lossy, so colours are compared channel by channel with some slack. The bound is strict:
// with 30, a green of 160 accepts 131 to 189. The page's green, the button's red and the box's
// blue lie much further apart than that.
bool near(QRgb pixel, const QColor &colour, int tolerance = 30)
{
    return qAbs(qRed(pixel) - colour.red()) < tolerance && qAbs(qGreen(pixel) - colour.green()) < tolerance &&
           qAbs(qBlue(pixel) - colour.blue()) < tolerance;
}

// A file that can't be opened gives an empty array, the same as an empty file, so callers that
// need the difference must check that the file exists.
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lists both extensions, since either counts as a clash, and sorts by name so that the result can
// be compared with a fixed list. Files without a picture extension don't appear.
QStringList pictures(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}, QDir::Files, QDir::Name);
}
} // namespace

// The snapshot popup over a plain green page with a red button to hide and a blue box the page
// keeps hidden: the name it proposes, the clash page, what the picture shows and what is told.
class TestPopupScreenshot : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> m_fx;
    // These widgets are owned through Qt parents: the button and the box by the page, the page by
    // the fixture's screen host. The pointers are set anew in init and must not be used once the
    // fixture is gone.
    QWidget *m_page = nullptr;
    QPushButton *m_button = nullptr;
    QWidget *m_hiddenBefore = nullptr;
    QString m_folder;

    // Leaving out the folder means the test's season folder, so this helper can't pass an empty
    // optional on to the popup; a test of the popup's own default has to construct it directly.
    Popup_screenshot *open(const QString &custom = QString(), const std::optional<QString> &folder = {})
    {
        auto *p = new Popup_screenshot(m_fx->doc(), QStringLiteral("base"), {m_button, m_hiddenBefore}, true, {},
                                       folder ? folder : std::optional<QString>(m_folder), custom);
        p->addTo(m_fx->popups());
        return p;
    }

    void type(QLineEdit *field, const QString &text)
    {
        // Clearing first makes the text replace the old one. Real key events are used because
        // setText would bypass a validator on the field.
        field->clear();
        QTest::keyClicks(field, text);
    }

private slots:
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        Popup_ok::install();
        PopupTimer::install();
    }

    void init()
    {
        m_fx = std::make_unique<Fixture>();
        m_page = new QWidget(m_fx->doc().screenHost());
        // The page covers the whole stage, so a sampled point not covered by another control must
        // be green.
        m_page->setGeometry(0, 0, DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
        m_page->setStyleSheet(QStringLiteral("background: %1;").arg(Page.name()));
        m_page->setAutoFillBackground(true);
        m_page->show();
        m_button = new QPushButton(QStringLiteral("Salva"), m_page);
        m_button->setStyleSheet(QStringLiteral("background: red; border: none;"));
        // The centre of this rectangle is (1100, 730), the point sampled later to see whether the
        // button was hidden.
        m_button->setGeometry(1000, 700, 200, 60);
        m_button->show();
        m_hiddenBefore = new QWidget(m_page);
        m_hiddenBefore->setStyleSheet(QStringLiteral("background: blue;"));
        m_hiddenBefore->setAutoFillBackground(true);
        m_hiddenBefore->setGeometry(40, 40, 100, 100);
        // Hidden explicitly before the popup opens, although it is also in the popup's hide list.
        // Showing every control of that list again after the picture would wrongly reveal it. Its
        // centre is (90, 90).
        m_hiddenBefore->hide();
        m_folder = m_fx->stagione.getFolder();
    }

    void cleanup()
    {
        // The fixture goes first and the flush follows, so that work left over from its
        // destruction is dealt with before the next test builds a new one.
        m_fx.reset();
        Fixture::flush();
    }

    void customPartMakesTheName_data()
    {
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("file");
        // Blanks are trimmed at both ends only, and a custom part that is empty after trimming
        // adds neither text nor a separating space to the base name.
        QTest::newRow("none") << ""
                              << "base.jpg";
        QTest::newRow("blanks only") << "   "
                                     << "base.jpg";
        QTest::newRow("trimmed") << "  prova  "
                                 << "base prova.jpg";
        QTest::newRow("inner blanks kept") << "a  b"
                                           << "base a  b.jpg";
    }
    void customPartMakesTheName()
    {
        QFETCH(QString, custom);
        QFETCH(QString, file);
        Popup_screenshot *p = open();
        QCOMPARE(p->base_tf->text(), QStringLiteral("base"));
        QVERIFY(p->base_tf->isReadOnly());
        type(p->custom_tf, custom);
        click(p->si_screenshot_btn);
        // Lets pending events run before the checks, one of which expects the popup to be gone.
        Fixture::flush();
        QCOMPARE(pictures(m_folder), QStringList{file});
        // The notice shows the path with the platform's separators, so the expected text needs the
        // same conversion.
        const QString path = QDir::toNativeSeparators(QDir(m_folder).filePath(file));
        QCOMPARE(m_fx->timedMessages(), QStringList{Popup_screenshot::MSG_SALVATA + path});
        QVERIFY(!m_fx->popup<Popup_screenshot>());
        QCOMPARE(QImage(path).size(), QSize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT));
    }

    void theSeasonFolderByDefaultAndTheInitialCustomPart()
    {
        // Built without the helper to pass std::nullopt, which must resolve to the season's
        // folder. The hide and show lists are empty here, which is also allowed.
        auto *p = new Popup_screenshot(m_fx->doc(), QStringLiteral("giocatori"), {}, true, {}, std::nullopt,
                                       QStringLiteral("elenco"));
        p->addTo(m_fx->popups());
        QCOMPARE(p->folder(), m_fx->stagione.getFolder());
        QCOMPARE(p->custom_tf->text(), QStringLiteral("elenco"));
        click(p->si_screenshot_btn);
        QCOMPARE(pictures(m_folder), QStringList{QStringLiteral("giocatori elenco.jpg")});
    }

    // Only "X.jpeg" is there: the clash page opens; overwrite writes "X.jpg" beside it.
    void clashWithAJpegThenOverwrite()
    {
        QFile jpeg(QDir(m_folder).filePath(QStringLiteral("base.jpeg")));
        QVERIFY(jpeg.open(QIODevice::WriteOnly));
        // The content need not be a picture: the clash depends on the file name, and the bytes are
        // only there to show that the old file is left untouched.
        jpeg.write("not really a picture");
        jpeg.close();
        const QByteArray before = bytes(jpeg.fileName());

        Popup_screenshot *p = open();
        click(p->si_screenshot_btn);
        QCOMPARE(p->pagina(), Popup_screenshot::Pagina::Omonimo);
        QVERIFY(p->omonimo_tf->isVisible());
        QVERIFY(!p->custom_tf->isVisible());
        QCOMPARE(p->omonimo_tf->text(), QStringLiteral("base"));
        // Reaching the clash page must not have written anything yet; base.jpg appears only after
        // the overwrite button.
        QVERIFY(pictures(m_folder) == QStringList{QStringLiteral("base.jpeg")});
        click(p->sovrascrivi_btn);
        QCOMPARE(pictures(m_folder), (QStringList{QStringLiteral("base.jpeg"), QStringLiteral("base.jpg")}));
        QCOMPARE(bytes(jpeg.fileName()), before);
    }

    void changeNameShowsTheConfirmedCustomPart()
    {
        Popup_screenshot *first = open();
        click(first->si_screenshot_btn);
        Fixture::flush();
        QCOMPARE(pictures(m_folder), QStringList{QStringLiteral("base.jpg")});
        // "base nuovo" does not clash; have it clash so the change-name path is taken.
        QFile clash(QDir(m_folder).filePath(QStringLiteral("base nuovo.jpg")));
        QVERIFY(clash.open(QIODevice::WriteOnly));
        clash.close();

        Popup_screenshot *p = open(QStringLiteral("iniziale"));
        // Three candidates for the custom part now exist: the initial \"iniziale\", the raw text
        // with its blanks and the trimmed \"nuovo\". Going back from the clash page must show the
        // last one.
        type(p->custom_tf, QStringLiteral("  nuovo "));
        click(p->si_screenshot_btn);
        QCOMPARE(p->omonimo_tf->text(), QStringLiteral("base nuovo"));
        click(p->cambia_nome_btn);
        QCOMPARE(p->pagina(), Popup_screenshot::Pagina::Nome);
        QCOMPARE(p->custom_tf->text(), QStringLiteral("nuovo"));
        QCOMPARE(p->base_tf->text(), QStringLiteral("base"));
        // \"base altro\" is free, so this second confirmation saves without another clash page.
        type(p->custom_tf, QStringLiteral("altro"));
        click(p->si_screenshot_btn);
        QVERIFY(pictures(m_folder).contains(QStringLiteral("base altro.jpg")));
    }

    void cancelWritesNothing_data()
    {
        QTest::addColumn<bool>("fromClash");
        QTest::newRow("name page") << false;
        QTest::newRow("clash page") << true;
    }
    void cancelWritesNothing()
    {
        QFETCH(bool, fromClash);
        if (fromClash) {
            // The file object closes at the end of this block, so an empty base.jpg is in place
            // before the popup opens.
            QFile f(QDir(m_folder).filePath(QStringLiteral("base.jpg")));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Taken after the clashing file is created, so it counts as already there and any extra
        // picture is the popup's doing.
        const QStringList before = pictures(m_folder);
        Popup_screenshot *p = open();
        // An empty custom part makes the name plain \"base\", which the clash row needs to reach
        // the second page.
        type(p->custom_tf, QString());
        if (fromClash) {
            click(p->si_screenshot_btn);
            click(p->annulla_screenshot_f2_btn);
        } else {
            click(p->annulla_screenshot_btn);
        }
        Fixture::flush();
        QVERIFY(!m_fx->popup<Popup_screenshot>());
        QCOMPARE(pictures(m_folder), before);
        // Cancelling is silent: neither the saved nor the failed notice may appear.
        QVERIFY(m_fx->timedMessages().isEmpty());
        QVERIFY(m_button->isVisible());
    }

    // The picture shows the page alone: no popup, no control of the hide list, no notice; afterwards
    // the button shows again and the box the page had hidden stays hidden.
    void thePictureHidesWhatItMust()
    {
        Popup_screenshot *p = open();
        click(p->si_screenshot_btn);
        // Read right after the click, without a flush, so the file has to be complete by the time
        // the button's handler returns.
        const QImage picture(QDir(m_folder).filePath(QStringLiteral("base.jpg")));
        QVERIFY(!picture.isNull());
        QVERIFY(near(picture.pixel(1100, 730), Page));         // the button's place
        QVERIFY(near(picture.pixel(640, 400), Page));          // popup and notice
        QVERIFY(near(picture.pixel(90, 90), Page));            // hidden before
        // Four pixels in from the bottom right corner of a 1280 by 800 stage; a picture cut short
        // or padded at the edges would fail here.
        QVERIFY(near(picture.pixel(1279 - 4, 799 - 4), Page)); // to its corner
        QVERIFY(m_button->isVisible());
        // isHidden looks at the widget's own hidden state, so it tells a box that was put back
        // from one that is merely covered by a hidden parent.
        QVERIFY(m_hiddenBefore->isHidden());
        // The picture has no notice in it, yet one must exist now, so the notice has to come after
        // the page is captured.
        QCOMPARE(m_fx->timedMessages().size(), 1);
    }

    // A control of the show list is in the picture and hidden again afterwards, as it was.
    void theShowListShowsInThePictureOnly()
    {
        // The box moves from the hide list to the show list, so the same point that was green in
        // the test above must now be blue.
        auto *p =
            new Popup_screenshot(m_fx->doc(), QStringLiteral("base"), {m_button}, true, {m_hiddenBefore}, m_folder);
        p->addTo(m_fx->popups());
        click(p->si_screenshot_btn);
        const QImage picture(QDir(m_folder).filePath(QStringLiteral("base.jpg")));
        QVERIFY(near(picture.pixel(90, 90), Qt::blue));
        QVERIFY(m_hiddenBefore->isHidden());
        QVERIFY(m_button->isVisible());
    }

    void separatorsAreRefused_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("kept");
        // Typed keys are judged one by one, so only the separator is lost and \"a/b\" leaves
        // \"ab\". A paste is taken or refused as a whole, so \"x/y\" leaves the cleared field
        // empty.
        QTest::newRow("slash typed") << "a/b" << false << "ab";
        QTest::newRow("backslash typed") << "a\\b" << false << "ab";
        QTest::newRow("slash pasted") << "x/y" << true << "";
        QTest::newRow("backslash pasted") << "..\\..\\x" << true << "";
        QTest::newRow("plain pasted") << "derby vinto" << true << "derby vinto";
    }
    void separatorsAreRefused()
    {
        QFETCH(QString, input);
        QFETCH(bool, paste);
        QFETCH(QString, kept);
        Popup_screenshot *p = open();
        p->custom_tf->clear();
        if (paste) {
            // The text goes through the clipboard and paste() because that reaches the field as
            // one insertion, unlike keyClicks.
            QApplication::clipboard()->setText(input);
            p->custom_tf->paste();
        } else {
            QTest::keyClicks(p->custom_tf, input);
        }
        QCOMPARE(p->custom_tf->text(), kept);
    }

    void aFailedWriteIsToldAsSuch()
    {
        // A "folder" that is a file: nothing can be written into it, whoever runs the test.
        const QString notAFolder = QDir(m_folder).filePath(QStringLiteral("file"));
        QFile f(notAFolder);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Popup_screenshot *p = open(QString(), notAFolder);
        click(p->si_screenshot_btn);
        // A failure gives its own notice and no saved one, leaves savedPath empty and still brings
        // the hidden button back.
        QCOMPARE(m_fx->timedMessages(), QStringList{Popup_screenshot::MSG_NON_SALVATA});
        QVERIFY(p->savedPath().isEmpty());
        // The plain file standing in for the folder has no picture extension, so the season folder
        // must list as empty.
        QCOMPARE(pictures(m_folder), QStringList());
        QVERIFY(m_button->isVisible());
    }
};

QTEST_MAIN(TestPopupScreenshot)
#include "tst_popup_screenshot.moc"
