/*
 * Opens each of the three editors with 60-character names in the session and measures the heading
 * it shows. The data rows give the scene, the text expected for the coach and where his label must
 * end; longNamesFit() finds the visible heading, sends its labels through fits() and then compares
 * their positions. The names must be in the session before the scene is shown. With ORVALDA_GRABS
 * set, each round also leaves a picture.
 */
#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoStagione.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "widgets/ElidingLabel.h"
#include "widgets/SeasonHeading.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <memory>

namespace {
// Both texts are exactly 60 characters long, which is why the surname breaks off inside a word.
// Shorter ones might fit whole and leave the eliding untested.
const QString Long60 = QStringLiteral("Associazione Sportiva Dilettantistica Polisportiva Orvaldese");
const QString Cognome60 = QStringLiteral("Sangiovanni Montecristo Bellavista della Torre di Sopra Vall");
} // namespace

// The one heading of the three editors: the same look wherever it stands, and names of 60
// characters that end in "…" inside their room instead of running under the coach or off the stage.
class TestSeasonHeading : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<DocumentClass> m_doc;

    Session &session() { return App::getSession(); }

    // Set ORVALDA_GRABS to a folder to keep a picture of each editor as the coach sees it.
    void grab(const QString &name)
    {
        const QString folder = qEnvironmentVariable("ORVALDA_GRABS");
        if (!folder.isEmpty())
            m_doc->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    SeasonHeading *heading() const
    {
        const QList<SeasonHeading *> shown = m_doc->stage()->findChildren<SeasonHeading *>();
        // Several headings may exist under the stage at once, so the first one visible relative to
        // the stage is taken; the result is null when none is.
        for (SeasonHeading *h : shown) {
            if (h->isVisibleTo(m_doc->stage()))
                return h;
        }
        return nullptr;
    }

    static void fits(const QLabel *label, const QString &full)
    {
        const auto *eliding = qobject_cast<const ElidingLabel *>(label);
        QVERIFY2(eliding, qPrintable(label->objectName()));
        // The label keeps the full text and shortens just what it draws, so the complete name and
        // the fitted one are checked separately.
        QCOMPARE(label->text(), full);
        const QString shown = eliding->elidedText();
        QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(),
                 qPrintable(label->objectName()));
        // Either the whole name is drawn or it ends in the single character U+2026; a name cut
        // without a mark fails.
        QVERIFY2(shown == full || shown.endsWith(QChar(0x2026)), qPrintable(shown));
        const QRect onStage(label->mapTo(label->window(), QPoint(0, 0)), label->size());
        QVERIFY(QRect(0, 0, OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT).contains(onStage));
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
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        const auto stagione = DaoStagione::insertStagione(5, QString(), 2024, Long60, 1);
        QVERIFY(stagione);
        session().set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(*stagione));
        session().set(SessionKeys::COGNOMEMISTER, Cognome60);
        session().set(SessionKeys::NOMEMISTER, QStringLiteral("Gianmaria"));
        // With no training or match in the session, those two editors open without one left over
        // from elsewhere.
        session().remove(SessionKeys::CUR_ALLENAMENTO);
        session().remove(SessionKeys::CUR_PARTITA);
        m_doc = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        m_doc->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_doc.get()));
    }

    void cleanup()
    {
        // Limited to direct children because deleting a box also deletes what is inside it; a
        // recursive list would then hold dangling pointers. This happens while the popup layer
        // still exists.
        for (QWidget *w : m_doc->popupLayer()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            delete w;
        m_doc.reset();
        for (const char *key : {"cur_stagione", "cognomemister", "nomemister"})
            session().remove(QString::fromLatin1(key));
        App::closeConnection();
        m_env.reset();
    }

    void longNamesFit_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("mister");
        QTest::addColumn<int>("rightEnd");
        // The squad editor names the coach in full and keeps its top right corner for the picture frames.
        QTest::newRow("squad") << "stagionemodifica" << 3 << Cognome60 + QStringLiteral(" Gianmaria") << 880;
        QTest::newRow("training") << "allenamentocrea" << 1 << Cognome60 << SeasonHeading::RIGHT_END;
        QTest::newRow("match") << "partitacrea" << 1 << Cognome60 << SeasonHeading::RIGHT_END;
    }

    void longNamesFit()
    {
        QFETCH(QString, scene);
        QFETCH(int, position);
        QFETCH(QString, mister);
        QFETCH(int, rightEnd);
        m_doc->showPosition(scene, position);
        // Lets pending layout work run before positions are measured.
        QCoreApplication::processEvents();
        SeasonHeading *h = heading();
        QVERIFY(h);
        QCOMPARE(h->geometry(), QRect(0, 0, OrvaldaStyle::STAGE_WIDTH, SeasonHeading::HEIGHT));

        fits(h->societa(), Long60);
        fits(h->stagione(), QStringLiteral("2024/25"));
        fits(h->mister(), mister);
        // One look: the same left margin, and the club stops short of the coach's column.
        QCOMPARE(h->societa()->x(), SeasonHeading::MARGIN);
        QCOMPARE(h->stagione()->x(), SeasonHeading::MARGIN);
        // QRect::right() is x + width - 1, so one is added to get the edge: a label at 600 that is
        // 280 wide has right() 879 and ends at 880.
        QCOMPARE(h->mister()->geometry().right() + 1, rightEnd);
        QVERIFY(h->societa()->geometry().right() < h->mister()->x());
        QVERIFY(h->categoria()->geometry().right() < h->mister()->x());
        QVERIFY(h->stagione()->geometry().right() < h->categoria()->x());
        grab(scene + QString::number(position));
    }
};

QTEST_MAIN(TestSeasonHeading)
#include "tst_seasonheading.moc"
