/*
 * Qt Test case that drives the application window by simulated taps and compares what the report
 * and ranking pages show, and the picture files they save, with expected values. For each test Qt
 * Test first builds a new Stage, the fixture that owns the window and the season, and destroys it
 * afterwards. A test writes its structure, players and marks, then calls openSeason(), and then
 * reaches a page through openReport() or openRanking(). Both helpers start from the evaluation
 * list and hand back a pointer to the page, which the test checks before reading its widgets.
 */
#include "ValutazioniFixture.h"

#include "dao/DaoConfig.h"
#include "screens/evaluations/RigaValutaGlobale.h"
#include "screens/evaluations/ValutazioneCondividiPage.h"
#include "screens/evaluations/ValutazioneGlobalePage.h"
#include "screens/evaluations/ValutazioneScreen.h"
#include "screens/evaluations/valutazione_cella.h"
#include "tools/Popup_screenshot.h"
#include "utils/ImgUtility.h"
#include "widgets/ElidingLabel.h"
#include "widgets/TemplateSwitch.h"
#include "widgets/inserisci_foto_150.h"
#include "widgets/test_5star_144.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStackedWidget>

using namespace ValutazioniFixture;

// The evaluation report and the squad ranking through the real window: opened from the form and
// from the list, the player's data and photo, the grid of the outfield and goalkeeper structures,
// the mean, the ranking's table for the squad's size and its order, the templates, the pictures
// saved into the season folder under their names, and the way back to the list.
class TestValutazioneCondividi : public QObject
{
    Q_OBJECT

    std::unique_ptr<Stage> m_stage;

    // The reference belongs to the current Stage, so it must not be kept from one test to the
    // next.
    DocumentClass &doc() const { return m_stage->win->w(); }
    QString where() const { return m_stage->win->where(); }
    QString folder() const { return DaoStagione::getStagioneById(m_stage->stagione)->getFolder(); }

    // Follows the user's path: list, the player's row, the evaluation form, then the form's share
    // button. It returns null when a step does not lead where expected, because QVERIFY can only
    // be used in a function returning void; the caller must check the result.
    ValutazioneCondividiPage *openReport(int id)
    {
        if (!m_stage->openList())
            return nullptr;
        m_stage->tap(m_stage->rowOf(id));
        auto *form = doc().screen<ValutazioneScreen>();
        if (!form)
            return nullptr;
        m_stage->tap(form->valuta_condividi_btn);
        return doc().screen<ValutazioneCondividiPage>();
    }
    ValutazioneGlobalePage *openRanking()
    {
        ValutazioneListaScreen *list = m_stage->openList();
        if (!list)
            return nullptr;
        m_stage->tap(list->squadra_btn);
        return doc().screen<ValutazioneGlobalePage>();
    }
    // Gives one letter per cell: C for a category heading, V for an item, a dot for the rest. A
    // letter's position is the index in celle, so "CVV" means a heading at 0 and its items at 1
    // and 2, which lets a test find the cell it wants to read.
    static QString pattern(ValutazioneCondividiPage *p)
    {
        QString out;
        for (valutazione_cella *c : p->celle) {
            out += c->aspetto() == GrigliaValutazione::Aspetto::Categoria ? QLatin1Char('C')
                   : c->aspetto() == GrigliaValutazione::Aspetto::Voce    ? QLatin1Char('V')
                                                                          : QLatin1Char('.');
        }
        return out;
    }
    // Whether the frame shows the accent-coloured plus that offers to add a picture (its corner).
    static bool showsPlus(QWidget *frame)
    {
        const QImage shot = frame->grab().toImage();
        const QColor accent = OrvaldaStyle::color(OrvaldaStyle::Color::Accent);
        // Only the bottom right quarter is scanned: for a frame of 156 x 211 pixels, from x 78 and
        // y 105. One pixel of exactly the accent colour is enough; blended edge pixels do not
        // count.
        for (int y = shot.height() / 2; y < shot.height(); ++y)
            for (int x = shot.width() / 2; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == accent)
                    return true;
        return false;
    }
    // The names are sorted so that the result does not depend on the order of hideList(); expected
    // lists must therefore be written in sorted order too.
    static QStringList hidden(ReportPage *p)
    {
        QStringList out;
        for (QWidget *w : p->hideList())
            out << w->objectName();
        out.sort();
        return out;
    }
    // Writes a picture for viewing by eye only when ORVALDA_GRABS names a folder. The folder has
    // to exist already, and a failed save does not fail the test.
    void grab(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("ORVALDA_GRABS");
        if (!dir.isEmpty())
            doc().grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
    // Goes through the whole saving dialogue: snapshot button, confirmation popup, then the
    // message that follows. outfieldReport() takes the same steps by hand because it has to read
    // the proposed file name while the popup is still open.
    void saveShot(ReportPage *p)
    {
        m_stage->tap(p->snapshotButton());
        auto *popup = doc().popupLayer()->findChild<Popup_screenshot *>();
        QVERIFY(popup);
        m_stage->tap(popup->si_screenshot_btn);
        m_stage->win->answerOk();
    }

private slots:
    // Called once, before the first init(), so the style and both popup hooks are in place before
    // any Stage creates its window.
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
    }
    // Runs before each test and also before each data row. rankingTable() depends on this: players
    // left over from the row of 22 would spoil the count for the row of 23.
    void init() { m_stage = std::make_unique<Stage>(); }
    void cleanup() { m_stage.reset(); }

    // An outfield player from the form: his data and photo, every cell of the built-in structure,
    // the mean of his marks (not of his height), the free text, the template, the picture, the way back.
    void outfieldReport()
    {
        MyDict marks = fullMarks(Symbols::VALUTAZIONI());
        // Four marks for category 1, chosen to cover each case: 6 and 8 are real marks, -1 is
        // shown as "s.v." and 0 as an empty text. Only the 6 and the 8 enter the mean.
        QVariantList coord{6, -1, 8, 0};
        marks.set(1, coord);
        const int id = m_stage->addPlayer(QStringLiteral("A B"), QStringLiteral("Centrale"), marks,
                                          QStringLiteral("Buona visione di gioco."), 1, QStringLiteral("C"));
        // Stored as typed: the squad editor would write "A b".
        App::getConnection().exec(
            QStringLiteral("UPDATE giocatore SET cognome = 'A B' WHERE id_giocatore = %1").arg(id));
        QCOMPARE(DaoGiocatore::modifica_foto_giocatore(id, ImgUtility::BmpDataToString(picture({156, 211}, Qt::red))),
                 0);
        m_stage->openSeason();
        // Fixes the starting template before the page opens, so that the single tap further down
        // must lead to 2.
        App::set_tmpl(1);
        ValutazioneCondividiPage *p = openReport(id);
        QVERIFY(p && p->isVisible());
        m_stage->win->settle();
        QCOMPARE(p->tisocieta->text(), QStringLiteral("Club"));
        QCOMPARE(p->tmister->text(), QStringLiteral("Rossi"));
        // The extra parentheses are required: without them the preprocessor would take the commas
        // inside the braces as separators between macro arguments.
        QCOMPARE((QStringList{p->scheda_nome_tf->text(), p->scheda_cognome_tf->text(), p->scheda_anno_tf->text(),
                              p->scheda_ruolo_tf->text()}),
                 (QStringList{"C", "A B", "2010", "Centrale"}));
        QVERIFY(!p->foto_gioc_valuta_mc->isEmpty());
        QCOMPARE(p->foto_gioc_valuta_mc->size(), QSize(156, 211));
        QCOMPARE(p->voto_free->text(), QStringLiteral("Buona visione di gioco."));
        // 28 cells in use, with 5 headings and 23 items, then two blank ones that fill the grid of
        // 30.
        QCOMPARE(pattern(p), QStringLiteral("CVVCVVVVCVVVCVVVVVVVVVVVCVVV.."));
        QCOMPARE(p->celle.at(0)->categoria_tf->text(), QStringLiteral("Struttura fisica"));
        QCOMPARE(p->celle.at(1)->voce_tf->text(), QStringLiteral("Altezza (cm)"));
        QCOMPARE(p->celle.at(1)->voto_tf->text(), QStringLiteral("180"));
        // Cells 0 to 2 hold the first category and cell 3 the heading of the second, so the four
        // marks of category 1 start at cell 4.
        QCOMPARE((QStringList{p->celle.at(4)->voto_tf->text(), p->celle.at(5)->voto_tf->text(),
                              p->celle.at(6)->voto_tf->text(), p->celle.at(7)->voto_tf->text()}),
                 (QStringList{"6", "s.v.", "8", ""}));
        // 6, 8 and the other 17 items at 7.
        QCOMPARE(p->voto_medio->voto_tf->text(), QStringLiteral("7"));
        grab(QStringLiteral("report-outfield"));

        QCOMPARE(p->layoutPiece()->objectName(), QStringLiteral("layout_valuta1"));
        m_stage->tap(p->templateSwitch());
        QCOMPARE(p->templateSwitch()->look(), 2);
        QCOMPARE(DaoConfig::get_config(QStringLiteral("tmpl_frame")), QStringLiteral("2"));
        grab(QStringLiteral("report-outfield-look2"));
        QCOMPARE(hidden(p), (QStringList{"back_valuta_condividi", "change", "snap_valutaz_btn"}));
        m_stage->tap(p->snapshotButton());
        auto *popup = doc().popupLayer()->findChild<Popup_screenshot *>();
        // The proposed name joins surname and name without the space: "A B" and "C" give "ABC".
        QCOMPARE(popup->base_tf->text(), QStringLiteral("Voti_ABC"));
        m_stage->tap(popup->si_screenshot_btn);
        m_stage->win->answerOk();
        QVERIFY(QFileInfo::exists(QDir(folder()).filePath(QStringLiteral("Voti_ABC.jpg"))));
        m_stage->tap(p->backButton());
        // The report was opened from the form, yet its back button leads to the list.
        QCOMPARE(where(), QStringLiteral("valutazione_struttura 3"));
    }

    // A goalkeeper never evaluated: his structure's 29 cells, every mark "s.v.", no mean, no photo.
    void goalkeeperNeverEvaluated()
    {
        // No marks are passed, which is what makes him never evaluated. His items read "s.v.",
        // unlike a stored 0, which reads as empty.
        const int id = m_stage->addPlayer(QStringLiteral("Zoff"), portiere());
        m_stage->openSeason();
        ValutazioneCondividiPage *p = openReport(id);
        QVERIFY(p);
        QCOMPARE(pattern(p), QStringLiteral("CVVCVVVVCVVVVCVVVVVVVVVVVCVVV."));
        for (valutazione_cella *c : p->celle) {
            if (c->aspetto() == GrigliaValutazione::Aspetto::Voce)
                QCOMPARE(c->voto_tf->text(), Symbols::SENZA_VOTO);
        }
        QCOMPARE(p->voto_medio->voto_tf->text(), QString());
        QCOMPARE(p->voto_medio->currentFrame(), 1);
        QVERIFY(p->foto_gioc_valuta_mc->isEmpty());
        // The empty frame goes into the saved picture: the figure alone, no plus.
        QVERIFY(!showsPlus(p->foto_gioc_valuta_mc));
        grab(QStringLiteral("report-goalkeeper"));
    }

    // A stored structure at the editors' limit needs more cells than the grid: what fits is shown,
    // nothing breaks, and the mean takes every mark.
    void structureBeyondTheGrid()
    {
        MyDict s;
        // Key 0 keeps the built-in physical category, whose values stay out of the mean; the
        // invented categories take keys 1 to 3.
        s.set(0, Symbols::VALUTAZIONI().get(0));
        const int items[] = {9, 4, 14};
        for (int k = 0; k < 3; ++k) {
            QVariantList voci;
            for (int i = 0; i < items[k]; ++i)
                voci << QStringLiteral("Voce %1.%2").arg(k + 1).arg(i + 1);
            s.set(k + 1, QVariantList{QStringLiteral("Categoria %1").arg(k + 1), voci});
        }
        App::saveValutazioni(s);
        MyDict marks = fullMarks(s);
        // Parentheses, not braces: this builds eleven elements of value 7, where braces would give
        // the two elements 11 and 7. The three tens fall on items 12 to 14, the ones that find no
        // cell, so a mean taken from the visible cells alone would be 7.
        QVariantList last(11, 7);
        last << 10 << 10 << 10;
        marks.set(3, last);
        const int id = m_stage->addPlayer(QStringLiteral("Lungo"), QStringLiteral("Ala"), marks);
        m_stage->openSeason();
        ValutazioneCondividiPage *p = openReport(id);
        QVERIFY(p);
        // The headings fall on cells 0, 3, 13 and 18, so item n of the last category sits at 18 +
        // n and the last cell, 29, holds item 11. The full structure would need 33 cells.
        QCOMPARE(p->celle.at(29)->voce_tf->text(), QStringLiteral("Voce 3.11"));
        QCOMPARE(p->voto_medio->voto_tf->text(), QStringLiteral("7.3")); // (24 x 7 + 3 x 10) / 27
        QCOMPARE(where(), QStringLiteral("valutazionecondividi 1"));
    }

    // The sizes sit on the edges between tables: 22 and 34 fill theirs exactly, while 23 and 35
    // are the first to need a larger one. Here "look" is the number of the table, not the
    // template.
    void rankingTable_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("look");
        QTest::newRow("22: the table of 22") << 22 << 1;
        QTest::newRow("23: the table of 28") << 23 << 2;
        QTest::newRow("34: the table of 34") << 34 << 3;
        QTest::newRow("35: the table of 40") << 35 << 4;
    }
    void rankingTable()
    {
        QFETCH(int, players);
        QFETCH(int, look);
        // The number is padded to two digits, Cognome00 onwards, so that alphabetical and
        // numerical order agree.
        for (int i = 0; i < players; ++i)
            m_stage->addPlayer(QStringLiteral("Cognome%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Ala"));
        m_stage->openSeason();
        ValutazioneGlobalePage *p = openRanking();
        QVERIFY(p);
        QCOMPARE(p->valuta_globale_sw->currentIndex(), look - 1);
        const int rows = ValutazioneGlobalePage::righePer(look);
        QWidget *table = p->valuta_globale_sw->currentWidget();
        // The table's size is proved by its last row: with 28 rows, valuta28 must exist and
        // valuta29 must not. The search stays inside the current page of the stack, since the
        // other tables have rows of their own.
        QVERIFY(table->findChild<RigaValutaGlobale *>(QStringLiteral("valuta%1").arg(rows)));
        QVERIFY(!table->findChild<RigaValutaGlobale *>(QStringLiteral("valuta%1").arg(rows + 1)));
        for (int k = 1; k <= rows; ++k) {
            // With 23 players in the table of 28, rows 1 to 23 carry a name and rows 24 to 28 are
            // blank. No player has marks, so the mean is empty on every row.
            QCOMPARE(p->riga(k)->nome_calciatore_tf->text().isEmpty(), k > players);
            QCOMPARE(p->riga(k)->voto_medio->voto_tf->text(), QString());
        }
    }

    // The order by mean, the unevaluated last in squad order, goalkeepers against their structure,
    // the templates, the picture, the way back.
    void rankingOrderAndPicture()
    {
        // Gives every item outside category 0 the same mark v, so the player's mean is v itself.
        // Element 1 of a category is its list of items, and its size sets how many marks are
        // needed.
        auto marks = [](const MyDict &structure, double v) {
            MyDict m = fullMarks(structure);
            for (int key : structure.intKeysSorted()) {
                if (key != 0)
                    m.set(key, QVariantList(structure.get(key).toList().value(1).toList().size(), v));
            }
            return m;
        };
        // The players are added out of order on purpose: Abate comes after Bassi here but must
        // precede him in the ranking, so insertion order cannot pass for squad order.
        m_stage->addPlayer(QStringLiteral("Bassi"), QStringLiteral("Ala"));
        m_stage->addPlayer(QStringLiteral("Conti"), QStringLiteral("Ala"), marks(Symbols::VALUTAZIONI(), 6));
        m_stage->addPlayer(QStringLiteral("Abate"), QStringLiteral("Ala"));
        m_stage->addPlayer(QStringLiteral("Dossena"), portiere(), marks(Symbols::VALUTAZIONI_PORTIERE(), 8.5));
        m_stage->addPlayer(QStringLiteral("Esposito"), QStringLiteral("Ala"), marks(Symbols::VALUTAZIONI(), 7));
        m_stage->openSeason();
        App::set_tmpl(3);
        ValutazioneGlobalePage *p = openRanking();
        QVERIFY(p);
        QStringList names, votes;
        // Six rows are read for five players, so the last pair also checks that the row after the
        // squad is blank.
        for (int k = 1; k <= 6; ++k) {
            names << p->riga(k)->nome_calciatore_tf->text();
            votes << p->riga(k)->voto_medio->voto_tf->text();
        }
        QCOMPARE(names, (QStringList{"Dossena Nome", "Esposito Nome", "Conti Nome", "Abate Nome", "Bassi Nome", ""}));
        QCOMPARE(votes, (QStringList{"8.5", "7", "6", "", "", ""}));
        QCOMPARE(p->riga(1)->voto_medio->currentFrame(), 10);
        QCOMPARE(p->templateSwitch()->look(), 3);
        QCOMPARE(p->layoutPiece()->objectName(), QStringLiteral("layout_valuta2"));
        grab(QStringLiteral("ranking-look3"));
        m_stage->tap(p->templateSwitch());
        QCOMPARE(p->templateSwitch()->look(), 4);
        grab(QStringLiteral("ranking-look4"));
        QCOMPARE(hidden(p), (QStringList{"change", "exit_valuta", "snap_valut_glob_btn"}));
        saveShot(p);
        QVERIFY(QFileInfo::exists(QDir(folder()).filePath(QStringLiteral("ValutaGlobale.jpg"))));
        m_stage->tap(p->backButton());
        QCOMPARE(where(), QStringLiteral("valutazione_struttura 3"));
    }
};

// Supplies main() with the QApplication that initTestCase() styles. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestValutazioneCondividi)
#include "tst_valutazionecondividi.moc"
