/*
 * Builds a season with generated players, puts it into the session and checks what the two report
 * pages make of it. addPlayers() derives each field from the player's number, so the tests can
 * calculate the text expected on a card. makeCurrent() has to follow every change to players or
 * their photos, because the pages work from the season held in the session. Snapshots go through
 * the popup on the popup layer, and message boxes are closed before the next tap. Each test has
 * its own environment, database and window.
 */
#include "App.h"
#include "Database.h"
#include "DocumentClass.h"
#include "Session.h"
#include "StageTap.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "screens/home/PhotoFrame.h"
#include "screens/seasons/RosaScreen.h"
#include "screens/seasons/StagioneElencoPage.h"
#include "screens/seasons/StagioneFotoPage.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "tools/Popup_screenshot.h"
#include "utils/ImgUtility.h"
#include "widgets/PictureNameField.h"
#include "widgets/TemplateSwitch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

// The season's two report pages through the real window: the card layout for the squad's size,
// every player's card, the heading, the template switch, the photo page's two photos, the
// snapshot popup's names and hidden controls, both pictures saved into the season folder, and the
// ways between the pages and back to the squad editor.
class TestStagioneCondividi : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<DocumentClass> m_doc;
    int m_stagione = -1;

    Session &session() { return App::getSession(); }
    // Read from the database on each call and dereferenced at once, so init() must have inserted
    // the row.
    Stagione season() const { return *DaoStagione::getStagioneById(m_stagione); }
    void tap(QWidget *control) { StageTap::on(*m_doc, control); }

    void addPlayers(int n, const QString &prefix = QStringLiteral("Giocatore"))
    {
        // Player 7 becomes Nome7 Giocatore07, born 2005 + 7 = 2012, with the phone 333 123457.
        // Even numbers have no phone, and every fifth, starting at 0, is withdrawn. The two-digit
        // padding makes surname order equal numeric order; unpadded, 10 would sort before 2.
        for (int i = 0; i < n; ++i) {
            const QVariantMap row{{"Nome", QStringLiteral("Nome%1").arg(i)},
                                  {"Cognome", prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))},
                                  {"Anno", 2005 + i % 10},
                                  {"Ruolo", QStringLiteral("Centrale")},
                                  {"Telefono", i % 2 ? QStringLiteral("333 12345%1").arg(i) : QString()},
                                  {"Attivo", i % 5 ? 1 : 0},
                                  {"FotoStr", QString()}};
            QVERIFY(DaoGiocatore::insert_giocatore(m_stagione, row, QDateTime::currentDateTime()) > 0);
        }
    }

    void makeCurrent()
    {
        // The players are reloaded before the season is stored, so the session gets a season that
        // already has them. Players added later do not show until this is called again.
        Stagione s = season();
        s.reload_giocatori();
        session().set(QStringLiteral("cur_stagione"), QVariant::fromValue(s));
    }

    StagioneElencoPage *elenco()
    {
        m_doc->showPosition(QStringLiteral("stagionecondividi"), 1);
        return m_doc->screen<StagioneElencoPage>();
    }
    static QWidget *card(StagioneElencoPage *p, int i)
    {
        // Cards are numbered from 1 and sought in the layout on show, since another layout in the
        // stack may hold cards of the same name. A number beyond the layout gives null.
        return p->cond_rosa_sw->currentWidget()->findChild<QWidget *>(QStringLiteral("scheda_giocatori_%1").arg(i));
    }
    static QString field(QWidget *card, const char *name)
    {
        // Both the card and the label must exist; the result of the search is used unchecked.
        return card->findChild<QLabel *>(QLatin1String(name))->text();
    }
    // Null while no snapshot popup is up, which the tests also use as a sign that it has closed.
    Popup_screenshot *screenshotPopup() const { return m_doc->popupLayer()->findChild<Popup_screenshot *>(); }

    static QImage coloured(QSize size, QColor c)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(c);
        return image;
    }

private slots:
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
    }

    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        session().set(QStringLiteral("cognomemister"), QStringLiteral("Rossi"));
        m_stagione = DaoStagione::insertStagione(5, QString(), 2024, QStringLiteral("A.S.D. Orvalda"), 2)->getId();
        m_doc = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        // Forty is the largest squad used here, in the last layout row and in grabs().
        m_doc->LIMITE_GIOCATORI = 40;
        m_doc->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_doc.get()));
    }

    void cleanup()
    {
        // Some tests end with the snapshot popup still open; it is cancelled through its own
        // button while the window is still there to take the tap.
        if (Popup_screenshot *popup = screenshotPopup())
            tap(popup->annulla_screenshot_btn);
        m_doc.reset();
        session().remove(QStringLiteral("cur_stagione"));
        session().remove(QStringLiteral("cognomemister"));
        App::closeConnection();
        m_env.reset();
    }

    void layoutFollowsTheSquad_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("layout");
        // The pairs sit on both sides of each step: 28 players still use layout 1 and 29 need
        // layout 2, and the same holds at 32/33 and 36/37. 1 and 40 are the ends of the range.
        for (const auto &[n, l] : {std::pair{1, 1}, {28, 1}, {29, 2}, {32, 2}, {33, 3}, {36, 3}, {37, 4}, {40, 4}})
            QTest::addRow("%d players", n) << n << l;
    }

    // Every player has his card, withdrawn ones too, in surname order; the cards after them are blank.
    void layoutFollowsTheSquad()
    {
        QFETCH(int, players);
        QFETCH(int, layout);
        addPlayers(players);
        makeCurrent();
        StagioneElencoPage *p = elenco();
        QVERIFY(p);
        // The stack counts from 0 and the layouts from 1. The static layoutFor() must agree with
        // what the page really chose.
        QCOMPARE(p->cond_rosa_sw->currentIndex() + 1, layout);
        QCOMPARE(StagioneElencoPage::layoutFor(players), layout);
        const int cards = StagioneElencoPage::cardsOf(layout);
        QVERIFY(cards >= players);
        // Walks all cards of the layout, not just the filled ones: with one player, card 1 reads
        // Giocatore00 Nome0 and card 2 onwards must be empty.
        for (int i = 1; i <= cards; ++i) {
            QWidget *c = card(p, i);
            QVERIFY2(c, qPrintable(QString::number(i)));
            // Card i belongs to player i - 1, the number that addPlayers() used.
            const int k = i - 1;
            if (i > players) {
                QCOMPARE(field(c, "cal_tf"), QString());
                continue;
            }
            QCOMPARE(field(c, "cal_tf"), QStringLiteral("Giocatore%1 Nome%2").arg(k, 2, 10, QLatin1Char('0')).arg(k));
            QCOMPARE(field(c, "ruolo_cal_tf"), QStringLiteral("Centrale"));
            QCOMPARE(field(c, "anno_cal_tf"), QString::number(2005 + k % 10));
            QCOMPARE(field(c, "cell_cal_tf"), k % 2 ? QStringLiteral("333 12345%1").arg(k) : QString());
            // Inside the page, whatever the layout.
            const QRect r(c->mapTo(m_doc->stage(), QPoint()), c->size());
            QVERIFY(QRect(0, 0, 1280, 800).contains(r));
            QVERIFY(r.bottom() < ReportPage::BUTTONS_TOP);
        }
    }

    // A player's photo is laid over his card's photo place; one without keeps the place as drawn.
    void photosOverTheirPlace()
    {
        addPlayers(2);
        const auto players = DaoGiocatore::getGiocatoriByIdStagione(m_stagione);
        // Index 1 is the second player in surname order, so card 2 gets the photo. The change is
        // made before makeCurrent(), or the season in the session would lack it.
        QCOMPARE(DaoGiocatore::modifica_foto_giocatore(players.at(1).getId(),
                                                       ImgUtility::BmpDataToString(coloured({262, 350}, Qt::red))),
                 0);
        makeCurrent();
        StagioneElencoPage *p = elenco();
        for (int i = 1; i <= 2; ++i) {
            QWidget *c = card(p, i);
            auto *place = c->findChild<QLabel *>(QStringLiteral("foto_calciatore_mc"));
            auto *foto = c->findChild<QLabel *>(QStringLiteral("foto_calciatore"));
            // The drawn place stays visible on both cards; the photo label has the same geometry
            // and covers it just where a photo exists.
            QVERIFY(place->isVisible());
            QCOMPARE(foto->isVisible(), i == 2);
            QCOMPARE(foto->geometry(), place->geometry());
        }
        const QImage shot = card(p, 2)->grab().toImage();
        const QRect place = card(p, 2)->findChild<QLabel *>(QStringLiteral("foto_calciatore_mc"))->geometry();
        // A photo of one solid colour stays exact when scaled, so the centre can be compared
        // without a tolerance.
        QCOMPARE(shot.pixelColor(place.center()), QColor(Qt::red));
    }

    // Heading, template switch and snapshot of the squad list.
    void headingTemplateAndSnapshot()
    {
        // init() set a coach's surname; without it the coach's label must be empty.
        session().remove(QStringLiteral("cognomemister"));
        addPlayers(3);
        makeCurrent();
        // Starts from a known template, so four taps must give 2, 3, 4 and then wrap round to 1.
        App::set_tmpl(1);
        StagioneElencoPage *p = elenco();
        QCOMPARE(p->tisocieta->text(), QStringLiteral("A.S.D. Orvalda"));
        QCOMPARE(p->tanno->text(), QStringLiteral("2024/25"));
        QVERIFY(!p->tcategoria->text().isEmpty());
        QCOMPARE(p->tmister->text(), QString());

        for (const int expected : {2, 3, 4, 1}) {
            tap(p->templateSwitch());
            QCOMPARE(p->templateSwitch()->look(), expected);
            // The piece is asked for again after each tap, since the switch may replace it. Its
            // look must match both the switch and the value saved in the configuration.
            QCOMPARE(p->layoutPiece()->objectName(), QStringLiteral("layout_stagione"));
            QCOMPARE(p->layoutPiece()->property("look").toInt(), expected);
            QCOMPARE(DaoConfig::get_config(QStringLiteral("tmpl_frame")), QString::number(expected));
        }

        tap(p->snapshotButton());
        Popup_screenshot *popup = screenshotPopup();
        QVERIFY(popup);
        QCOMPARE(popup->base_tf->text(), QStringLiteral("giocatori"));
        QCOMPARE(popup->custom(), QStringLiteral("elenco"));
        QStringList hidden;
        for (QWidget *w : p->hideList())
            hidden << w->objectName();
        // Sorted because the order of the list does not matter, just which controls are left out
        // of the picture.
        hidden.sort();
        QCOMPARE(hidden, (QStringList{"back_pulsante", "change", "snap_stagione_btn", "stagione_next"}));
    }

    // The coach's way: from the squad editor to the list, the photo page, both pictures saved into
    // the season folder, and back.
    void bothPagesSavedIntoTheSeasonFolder()
    {
        addPlayers(5);
        makeCurrent();
        // The photos are kept as files and not in the session, so they may be written after
        // makeCurrent().
        QVERIFY(season().saveFotoSquadra(coloured({995, 735}, Qt::blue)));
        QVERIFY(App::saveFotoMister(coloured({525, 700}, Qt::yellow)));
        m_doc->showPosition(QStringLiteral("stagionemodifica"), 3);
        tap(m_doc->screen<RosaScreen>()->condividistagione_btn);
        auto *p1 = m_doc->screen<StagioneElencoPage>();
        QVERIFY(p1 && p1->isVisible());
        tap(p1->snapshotButton());
        tap(screenshotPopup()->si_screenshot_btn);
        // The popup may close after saving or stay open with the path, so either counts as
        // finished. It is looked up again on every poll and no stale pointer is used.
        QTRY_VERIFY(!screenshotPopup() || !screenshotPopup()->savedPath().isEmpty());

        QVERIFY(QFileInfo::exists(QDir(season().getFolder()).filePath(QStringLiteral("giocatori elenco.jpg"))));
        // Boxes raised by the save are closed here, as they could cover the button tapped next.
        for (Popup_ok *box : m_doc->popupLayer()->findChildren<Popup_ok *>())
            tap(box->ok_btn());

        tap(p1->stagione_next);
        auto *p2 = m_doc->screen<StagioneFotoPage>();
        QVERIFY(p2 && p2->isVisible());
        // Both frames are polled, so photos that arrive after the page is shown are accepted too.
        QTRY_VERIFY(!p2->foto_squadra_home->isEmpty());
        QTRY_VERIFY(!p2->inserisci_fotomister_mc->isEmpty());
        QCOMPARE(p2->foto_squadra_home->size(), QSize(1059, 708));
        QCOMPARE(p2->inserisci_fotomister_mc->size(), QSize(156, 211));
        tap(p2->snapshotButton());
        Popup_screenshot *popup = screenshotPopup();
        QCOMPARE(popup->custom(), QStringLiteral("foto"));
        QStringList hidden;
        for (QWidget *w : p2->hideList())
            hidden << w->objectName();
        hidden.sort();
        QCOMPARE(hidden, (QStringList{"back_pulsante", "change", "snap_stagione_btn", "stagione_prev"}));
        tap(popup->si_screenshot_btn);
        // The file name joins the popup's fixed and custom parts with a space: giocatori and foto
        // give giocatori foto.jpg.
        QVERIFY(QFileInfo::exists(QDir(season().getFolder()).filePath(QStringLiteral("giocatori foto.jpg"))));
        for (Popup_ok *box : m_doc->popupLayer()->findChildren<Popup_ok *>())
            tap(box->ok_btn());

        tap(p2->stagione_prev);
        QCOMPARE(m_doc->screen<StagioneElencoPage>()->isVisible(), true);
        // Back from the list leads to the squad editor, where this way began, not to the photo
        // page just left.
        tap(m_doc->screen<StagioneElencoPage>()->backButton());
        QVERIFY(m_doc->screen<RosaScreen>() && m_doc->screen<RosaScreen>()->isVisible());
    }

    // Photo files that are no pictures leave the frames empty and say nothing.
    void unreadablePhotosAreSilent()
    {
        makeCurrent();
        for (const QString &path : {QDir(season().getFolder()).filePath(QStringLiteral("squadra.jpg")),
                                    QDir(m_env->documents()).filePath(QStringLiteral("x"))}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("niente");
        }
        // A valid photo is saved first so that getFotoMisterFile() has a path to give; the block
        // below then overwrites that file with text.
        QVERIFY(App::saveFotoMister(coloured({10, 10}, Qt::yellow)));
        {
            // The inner block ends the file object's life, which flushes and closes it before the
            // page tries to read it.
            QFile f(*App::getFotoMisterFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("niente");
        }
        m_doc->showPosition(QStringLiteral("stagionecondividi"), 2);
        auto *p2 = m_doc->screen<StagioneFotoPage>();
        // Gives a late photo or message time to appear; checking at once would pass even if one
        // were still on its way.
        QTest::qWait(150);
        QVERIFY(p2->foto_squadra_home->isEmpty());
        QVERIFY(p2->inserisci_fotomister_mc->isEmpty());
        QVERIFY(m_doc->popupLayer()->findChildren<PopupTimer *>().isEmpty());
        QVERIFY(!m_doc->popupLayer()->findChild<Popup_ok *>());
    }

    // Both pages in every template with 40 players and 60-character names, into ORVALDA_GRABS.
    void grabs()
    {
        const QString out = qEnvironmentVariable("ORVALDA_GRABS");
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS names no folder");
        const QString lungo = QStringLiteral("Associazione Sportiva Dilettantistica Polisportiva Orvalda 1");
        addPlayers(40, QStringLiteral("Dell'Acqua Bianchi Fontanarosa Scarpellini Montenegro "));
        const auto players = DaoGiocatore::getGiocatoriByIdStagione(m_stagione);
        // Every third player gets a photo, 14 of the 40, so filled and empty places stand side by
        // side. The hue i * 9 ends at 39 * 9 = 351, inside the 0 to 359 that fromHsv() accepts.
        for (int i = 0; i < 40; i += 3)
            DaoGiocatore::modifica_foto_giocatore(
                players.at(i).getId(),
                ImgUtility::BmpDataToString(coloured({262, 350}, QColor::fromHsv(i * 9, 120, 200))));
        // Built by hand with the id of the stored season, so its players and folder are the real
        // ones while the long names exist in the session alone.
        Stagione s(m_stagione, 2024, 0, QStringLiteral("Giovanissimi regionali fascia B under 15 elite girone C"),
                   lungo, 2);
        s.reload_giocatori();
        session().set(QStringLiteral("cur_stagione"), QVariant::fromValue(s));
        session().set(QStringLiteral("cognomemister"), QStringLiteral("Dell'Acqua Bianchi Fontanarosa Scarpellini"));
        QImage team(995, 735, QImage::Format_RGB32);
        team.fill(QColor(40, 120, 60));
        QVERIFY(s.saveFotoSquadra(team));
        QVERIFY(App::saveFotoMister(coloured({525, 700}, QColor(200, 160, 90))));
        for (int t = 1; t <= 4; ++t) {
            // The template is set before the page is shown, and the trip to the home scene after
            // each picture makes the next page open anew.
            App::set_tmpl(unsigned(t));
            for (int k = 1; k <= 2; ++k) {
                m_doc->showPosition(QStringLiteral("stagionecondividi"), k);
                QTest::qWait(150);
                // Two pages in four templates give eight files, such as stagione_p2_t3.png for the
                // photo page in template 3.
                m_doc->stage()->grab().save(QStringLiteral("%1/stagione_p%2_t%3.png").arg(out).arg(k).arg(t));
                m_doc->showPosition(QStringLiteral("home"), 1);
            }
        }
    }
};

QTEST_MAIN(TestStagioneCondividi)
#include "tst_stagionecondividi.moc"
