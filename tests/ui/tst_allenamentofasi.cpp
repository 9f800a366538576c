#include "TrainingsFixture.h"

#include "Symbols.h"
#include "gui/FileGUI.h"
#include "gui/TouchList.h"
#include "screens/galleries/Popup_allega_esercizio.h"
#include "screens/trainings/AllegatoLoader.h"
#include "screens/trainings/AllenamentoFasiScreen.h"
#include "screens/trainings/ElencoAllenamenti.h"
#include "screens/trainings/FoglioFasi.h"
#include "screens/trainings/SlotAllegato.h"
#include "screens/trainings/popup_tempiallenamenti.h"
#include "utils/FileManager.h"
#include "widgets/ScrollPane.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPromise>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

const QString Salvato = QStringLiteral("Allenamento salvato con successo");
const QString Fallito = QStringLiteral("Salvataggio non riuscito. Prova ad ucire e rientrare dall'applicazione.");
const QString ErroreImmagine = QStringLiteral("Errore durante il caricamento dell'immagine");

using Tab = AllenamentoFasiScreen;
using Grid = Allenamento::Allegati;

// Loads the test finishes when it wants, in the order they were asked for.
struct HeldLoads
{
    QList<std::shared_ptr<QPromise<QImage>>> pending;
    QStringList paths;

    HeldLoads()
    {
        AllegatoLoader::setRunner([this](const QString &path, QSize box) {
            auto promise = std::make_shared<QPromise<QImage>>();
            promise->start();
            pending.append(promise);
            paths.append(path);
            Q_UNUSED(box);
            return promise->future();
        });
    }
    ~HeldLoads() { AllegatoLoader::setRunner({}); }

    void finish(int i, QSize box)
    {
        pending.at(i)->addResult(AllegatoLoader::read(paths.at(i), box));
        pending.at(i)->finish();
        QCoreApplication::processEvents();
    }
};

} // namespace

// The phases tab through the main window: the two sheets, the duration chooser and its total, the
// copy from another training, the save with the rows it writes and its failure, and the picture
// slots: attach, remove, share, full screen, and thumbnails that arrive late.
class TestAllenamentoFasi : public QObject
{
    Q_OBJECT

    TrainingsFixture f;

    Tab *tab() const { return f.doc->screen<Tab>(); }
    FoglioFasi *sheet() const { return tab()->foglio(); }

    static QString ris(const QString &name) { return TrainingsFixture::exercisePicture(name); }

    // The phase data of a training written as the save writes it.
    static void store(int id, const QStringList &testi, const QList<int> &durate, const Grid &grid = {},
                      const QString &obiettivi = QString())
    {
        QVERIFY(DaoAllenamento::modificaFasiAllenamento(id, testi, durate, grid, obiettivi));
    }
    static QStringList seven(const char *prefix)
    {
        QStringList out;
        for (int k = 1; k <= Allenamento::NUM_FASI; ++k)
            out << QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(k);
        return out;
    }

    // The stored phases as "text/minutes" and the attachment rows as "row.cell file".
    QStringList storedPhases() const
    {
        return TestEnv::rows(
            QStringLiteral("SELECT fase1descr, fase1durata, fase2descr, fase2durata, fase3descr, fase3durata, "
                           "fase4descr, fase4durata, fase5descr, fase5durata, fase6descr, fase6durata, fase7descr, "
                           "fase7durata, obiettivi FROM allenamento WHERE id_allenamento = %1")
                .arg(f.idAllenamento));
    }
    QStringList storedPictures(int id = -1) const
    {
        QStringList out;
        Statement st = f.db().prepare(QStringLiteral("SELECT numero_fase, numero_allegato, filename FROM "
                                                     "allegato_allenamento WHERE id_allenamento = ? ORDER BY "
                                                     "numero_fase, numero_allegato"));
        st.bind(1, id < 0 ? f.idAllenamento : id);
        while (st.step())
            out << QStringLiteral("%1.%2 %3")
                       .arg(st.value(0).toInt())
                       .arg(st.value(1).toInt())
                       .arg(QFileInfo(st.value(2).toString()).fileName());
        return out;
    }

    void openTab()
    {
        f.openTab(3);
        QVERIFY(tab());
    }

    SlotAllegato *slot(int row, int cell) const { return sheet()->slot(row, cell); }
    static bool shows(const QWidget *w) { return w->isVisibleTo(w->parentWidget()); }
    bool filled(int row, int cell) const
    {
        SlotAllegato *s = slot(row, cell);
        return s->isFilled() && shows(s->canc_mc) && shows(s->cond_mc);
    }
    bool emptySlot(int row, int cell) const
    {
        SlotAllegato *s = slot(row, cell);
        return !s->isFilled() && !shows(s->canc_mc) && !shows(s->cond_mc) && s->thumbnail().isNull();
    }

    void tapSlot(SlotAllegato *s, QWidget *part)
    {
        tab()->Pane_fasi->ensureWidgetVisible(s, 0, 0);
        f.tap(part);
    }
    // Through the picker, as the coach attaches a picture of the warm-up folder.
    void attach(int row, int cell, const QString &fileName)
    {
        tapSlot(slot(row, cell), slot(row, cell)->back_mc);
        Popup_allega_esercizio *picker = tab()->picker();
        QVERIFY(picker && picker->isVisible());
        if (!picker->foldSelect[Popup_allega_esercizio::S_RIS])
            f.tap(picker->toggles[Popup_allega_esercizio::S_RIS]);
        FileGUI *r = nullptr;
        for (TouchListItem *item : picker->touch_list->items()) {
            auto *g = qobject_cast<FileGUI *>(item);
            if (g && g->getFile().fileName() == fileName)
                r = g;
        }
        QVERIFY2(r, qPrintable(fileName));
        picker->touch_list->ensureRowVisible(int(picker->touch_list->items().indexOf(r)));
        f.tap(r);
        f.tap(picker->ok_allega_btn);
        QVERIFY(!picker->isVisible());
        QVERIFY(filled(row, cell));
    }

    void choose(int field, int minuti)
    {
        tab()->Pane_fasi->ensureWidgetVisible(sheet()->durata_tf.at(field), 0, 0);
        f.tap(sheet()->durata_tf.at(field));
        popup_tempiallenamenti *chooser = tab()->chooser();
        QVERIFY(chooser && chooser->isVisible());
        f.tap(chooser->tile(minuti));
        QVERIFY(!chooser->isVisible());
    }

    void save() { f.tap(tab()->salvaButton()); }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    void init()
    {
        f.setUp(TrainingsFixture::at("2024-03-01 10:00"));
        f.training();
    }
    void cleanup()
    {
        f.db().failAfterStatements(0);
        f.tearDown();
    }

    // Each level's sheet, filled from the stored phases without marking the tab, its frame of the
    // strip, its slots and its total; a stored picture's slot has its buttons and its thumbnail.
    void entersWithTheStoredPhases_data()
    {
        QTest::addColumn<int>("livello");
        QTest::addColumn<QString>("sheetName");
        QTest::addColumn<QString>("lastPhase");
        QTest::addColumn<int>("stripFrame");
        QTest::addColumn<QString>("firstTab");
        QTest::addColumn<QString>("lastSlot");
        QTest::addColumn<int>("total");
        QTest::newRow("beginner") << int(Symbols::LIVELLO_PRINC) << "allenamentoprincipiante2018"
                                  << "fase5di4_tf" << 1 << "tab11"
                                  << "alleg_pri_4_3" << 15;
        QTest::newRow("advanced") << 2 << "allenamentoavanzato2018"
                                  << "fase7di6_tf" << 0 << "tab1"
                                  << "alleg_ava_6_3" << 28;
    }
    void entersWithTheStoredPhases()
    {
        QFETCH(int, livello);
        QFETCH(QString, sheetName);
        QFETCH(QString, lastPhase);
        QFETCH(int, stripFrame);
        QFETCH(QString, firstTab);
        QFETCH(QString, lastSlot);
        QFETCH(int, total);
        f.setLevel(livello);
        Grid grid;
        grid[1][2] = QFileInfo(ris(QStringLiteral("torello.jpg")));
        store(f.idAllenamento, seven("Fase"), {1, 2, 3, 4, 5, 6, 7}, grid, QStringLiteral("Possesso"));
        openTab();

        QCOMPARE(sheet()->objectName(), sheetName);
        QCOMPARE(sheet()->fase_tf.last()->objectName(), lastPhase);
        QCOMPARE(sheet()->fase_tf.last()->toPlainText(), seven("Fase").at(sheet()->fasi() - 1));
        QCOMPARE(sheet()->obiettivi_tf->toPlainText(), QStringLiteral("Possesso"));
        QCOMPARE(sheet()->durata_tf.at(2)->text(), QStringLiteral("3"));
        QCOMPARE(tab()->campodurata->text(), QString::number(total));
        QCOMPARE(tab()->tabs_fasi_sw->currentIndex(), stripFrame);
        QCOMPARE(tab()->stripTab(0)->objectName(), firstTab);
        QCOMPARE(sheet()->slots_allegati.last()->objectName(), lastSlot);
        QCOMPARE(sheet()->slots_allegati.size(), 3 * (sheet()->fasi() - 1));
        QVERIFY(!tab()->isModified());

        QVERIFY(filled(1, 2));
        QVERIFY(emptySlot(1, 1));
        QTRY_VERIFY(!slot(1, 2)->thumbnail().isNull());
        // Fitted into the slot and centred.
        QCOMPARE(slot(1, 2)->thumbnailRect(), QRect(0, 0, SlotAllegato::WIDTH, SlotAllegato::HEIGHT));
    }

    // A tab of the strip scrolls its field to its offset below the top of the pane.
    void stripScrollsToTheField_data()
    {
        QTest::addColumn<int>("livello");
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<int>("offset");
        QTest::newRow("beginner phase 2") << int(Symbols::LIVELLO_PRINC) << 2 << 40;
        QTest::newRow("beginner phase 4") << int(Symbols::LIVELLO_PRINC) << 4 << 50;
        QTest::newRow("advanced phase 6") << 1 << 6 << 50;
        QTest::newRow("advanced phase 7") << 1 << 7 << 60;
    }
    void stripScrollsToTheField()
    {
        QFETCH(int, livello);
        QFETCH(int, tabIndex);
        QFETCH(int, offset);
        f.setLevel(livello);
        openTab();
        f.tap(tab()->stripTab(tabIndex));
        QScrollBar *bar = tab()->Pane_fasi->verticalScrollBar();
        const int y = sheet()->fase_tf.at(tabIndex - 1)->mapTo(sheet(), QPoint()).y();
        QCOMPARE(bar->value(), qMin(bar->maximum(), y - offset));
        QVERIFY(bar->value() > 0);
    }

    // The total follows every choice; a cancelled chooser changes nothing.
    void durationsAndTotal()
    {
        f.setLevel(1);
        openTab();
        QCOMPARE(tab()->campodurata->text(), QStringLiteral("0"));
        for (int k = 0; k < Allenamento::NUM_FASI; ++k)
            choose(k, 90);
        QCOMPARE(tab()->campodurata->text(), QStringLiteral("630"));
        QVERIFY(tab()->isModified());

        choose(0, 15);
        tab()->Pane_fasi->ensureWidgetVisible(sheet()->durata_tf.at(1), 0, 0);
        f.tap(sheet()->durata_tf.at(1));
        f.tap(tab()->chooser()->annulla_insert_durata_btn);
        QVERIFY(!tab()->chooser()->isVisible());
        QCOMPARE(sheet()->durata_tf.at(0)->text(), QStringLiteral("15"));
        QCOMPARE(sheet()->durata_tf.at(1)->text(), QStringLiteral("90"));
        QCOMPARE(tab()->campodurata->text(), QStringLiteral("555"));
        // The tiles hold their minutes.
        QCOMPARE(tab()->chooser()->tiles.size(), 15);
        QCOMPARE(tab()->chooser()->tile(75)->objectName(), QStringLiteral("T75"));
    }

    // A beginner save writes its five phases, "" and 0 into the two it does not show, and the rows
    // of pictures it does not show back unchanged.
    void beginnerSave()
    {
        f.setLevel(Symbols::LIVELLO_PRINC);
        Grid grid;
        grid[4][0] = QFileInfo(ris(QStringLiteral("a.jpg")));
        grid[5][2] = QFileInfo(ris(QStringLiteral("b.jpg")));
        store(f.idAllenamento, seven("Vecchia"), {10, 10, 10, 10, 10, 10, 10}, grid);
        openTab();
        QTest::keyClicks(sheet()->obiettivi_tf, QStringLiteral("Pressing"));
        QVERIFY(tab()->isModified());
        choose(4, 25);
        save();

        QCOMPARE(f.timedMessages(), QStringList{Salvato});
        QVERIFY(!tab()->isModified());
        QCOMPARE(storedPhases(), QStringList{QStringLiteral("Vecchia 1|10|Vecchia 2|10|Vecchia 3|10|Vecchia 4|10|"
                                                            "Vecchia 5|25||0||0|Pressing")});
        QCOMPARE(storedPictures(), (QStringList{QStringLiteral("4.0 a.jpg"), QStringLiteral("5.2 b.jpg")}));
        QCOMPARE(f.doc->cur_all->getObiettivi(), QStringLiteral("Pressing"));
        QCOMPARE(f.session().value<Allenamento>(SessionKeys::CUR_ALLENAMENTO).getObiettivi(),
                 QStringLiteral("Pressing"));
    }

    // Pictures in the first and the last row, and one picture in two slots, are stored one row a
    // slot and come back in the same slots.
    void picturesSavedAndReopened()
    {
        f.setLevel(1);
        ris(QStringLiteral("rondo.jpg"));
        ris(QStringLiteral("torello.jpg"));
        openTab();
        attach(0, 0, QStringLiteral("rondo.jpg"));
        QVERIFY(tab()->isModified());
        attach(5, 2, QStringLiteral("torello.jpg"));
        attach(2, 1, QStringLiteral("rondo.jpg"));
        save();
        QCOMPARE(f.timedMessages(), QStringList{Salvato});
        QCOMPARE(storedPictures(), (QStringList{QStringLiteral("0.0 rondo.jpg"), QStringLiteral("2.1 rondo.jpg"),
                                                QStringLiteral("5.2 torello.jpg")}));

        f.doc->showPosition(QStringLiteral("home"), 1);
        openTab();
        QVERIFY(filled(0, 0));
        QVERIFY(filled(2, 1));
        QVERIFY(filled(5, 2));
        QVERIFY(emptySlot(0, 1));
        QVERIFY(!tab()->isModified());
    }

    // OK without a pick keeps the picker open; cancel hides it; the same picker comes back cleared.
    void pickerWithoutChoice()
    {
        ris(QStringLiteral("rondo.jpg"));
        openTab();
        tapSlot(slot(0, 0), slot(0, 0)->back_mc);
        QPointer<Popup_allega_esercizio> picker = tab()->picker();
        QVERIFY(picker && picker->isVisible() && picker->isAttach());
        QCOMPARE(picker->galleria_buttons_sw->currentIndex(), 0);
        f.tap(picker->ok_allega_btn);
        QVERIFY(picker->isVisible());
        QVERIFY(emptySlot(0, 0));
        f.tap(picker->annulla_allega_btn);
        QVERIFY(!picker->isVisible());
        QVERIFY(!tab()->isModified());

        picker->scelta_allegato = QFileInfo(QDir(FileManager::getLavagnaEserciziRISFolder()).filePath("rondo.jpg"));
        tapSlot(slot(1, 0), slot(1, 0)->back_mc);
        QCOMPARE(tab()->picker(), picker.data());
        QVERIFY(picker->isVisible());
        QVERIFY(!picker->getScelta());
    }

    // Remove asks first and keeps the file; share hands the picture on; a filled slot opens full
    // screen and a tap closes it; a picture gone bad gives the load message.
    void removeShareAndFullScreen()
    {
        f.setLevel(1);
        Grid grid;
        // Square: the full-screen view shows it between black bands.
        const QString path = TrainingsFixture::exercisePicture(QStringLiteral("rondo.jpg"), QSize(200, 200));
        grid[0][1] = QFileInfo(path);
        grid[3][0] = QFileInfo(path);
        store(f.idAllenamento, seven("Fase"), {0, 0, 0, 0, 0, 0, 0}, grid);
        f.env->platform().shareAvailable = true;
        openTab();

        tapSlot(slot(0, 1), slot(0, 1)->cond_mc);
        QCOMPARE(f.env->platform().sharedFiles, QStringList{QStringLiteral("rondo.jpg")});

        tapSlot(slot(0, 1), slot(0, 1)->back_mc);
        QWidget *vista = tab()->vista();
        QVERIFY(vista && vista->isVisible());
        QCOMPARE(vista->size(), QSize(1280, 800));
        QCOMPARE(vista->grab().toImage().pixelColor(5, 5), QColor(Qt::black));
        QVERIFY(!tab()->picker());
        f.tap(vista);
        QVERIFY(!tab()->vista());

        tapSlot(slot(0, 1), slot(0, 1)->canc_mc);
        auto *box = f.popup<Popup_si_annulla>();
        QVERIFY(box);
        QCOMPARE(box->messaggio()->text(),
                 QStringLiteral("Stai per eliminare l'allegato (ma l'immagine originale rimarrà disponibile in "
                                "Galleria). Procedere?"));
        f.tap(box->annulla_elimina_btn());
        QVERIFY(filled(0, 1));
        QVERIFY(!tab()->isModified());
        tapSlot(slot(0, 1), slot(0, 1)->canc_mc);
        f.tap(f.popup<Popup_si_annulla>()->si_btn());
        QVERIFY(emptySlot(0, 1));
        QVERIFY(tab()->isModified());
        QVERIFY(QFile::exists(path));

        // The file turns unreadable after the tab read the grid.
        QFile bad(path);
        QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write("not a picture");
        bad.close();
        tapSlot(slot(3, 0), slot(3, 0)->back_mc);
        QVERIFY(!tab()->vista());
        tapSlot(slot(3, 0), slot(3, 0)->cond_mc);
        QCOMPARE(f.env->platform().sharedFiles.size(), 1);
        QCOMPARE(f.timedMessages(), (QStringList{ErroreImmagine, ErroreImmagine}));
        QVERIFY(filled(3, 0));
    }

    // A picture removed on disk leaves its slot empty, and the next save drops its row.
    void pictureGoneFromDisk()
    {
        Grid grid;
        grid[0][0] = QFileInfo(ris(QStringLiteral("rondo.jpg")));
        grid[1][0] = QFileInfo(ris(QStringLiteral("sparito.jpg")));
        store(f.idAllenamento, seven("Fase"), {0, 0, 0, 0, 0, 0, 0}, grid);
        QVERIFY(QFile::remove(grid[1][0].absoluteFilePath()));
        openTab();
        QVERIFY(filled(0, 0));
        QVERIFY(emptySlot(1, 0));
        QVERIFY(!tab()->isModified());
        save();
        QCOMPARE(storedPictures(), QStringList{QStringLiteral("0.0 rondo.jpg")});
    }

    // The list holds every training of the season, the one edited included, newest first; a copy
    // brings the other training's phases and its picture rows, empty ones included, writes nothing
    // and marks the tab. Copying the training itself brings back what was last saved.
    void copyFromATraining()
    {
        f.setLevel(1);
        const int other = f.insert(TrainingsFixture::at("2024-02-26 18:00"));
        store(other, seven("Altra"), {5, 5, 5, 5, 5, 5, 5}, {}, QStringLiteral("Altri obiettivi"));
        Grid grid;
        grid[0][0] = QFileInfo(ris(QStringLiteral("rondo.jpg")));
        store(f.idAllenamento, seven("Mia"), {10, 10, 10, 10, 10, 10, 10}, grid, QStringLiteral("Miei"));
        openTab();
        const QStringList before = storedPhases();

        f.tap(tab()->caricaallenamento_btn);
        ElencoAllenamenti *elenco = tab()->elenco();
        QVERIFY(elenco && elenco->isVisible());
        QCOMPARE(elenco->lista->count(), 2);
        const auto riga = [elenco](int position) {
            return elenco->lista->itemAt(position)->findChild<QLabel *>(QStringLiteral("testo_tf"))->text();
        };
        // 26 February 2024 was a Monday, 4 March too.
        QCOMPARE(riga(0), QStringLiteral("2. ") + Symbols::DAYS().value(1) + QStringLiteral(" 04/03/2024"));
        QCOMPARE(riga(1), QStringLiteral("1. ") + Symbols::DAYS().value(1) + QStringLiteral(" 26/02/2024"));
        QCOMPARE(elenco->lista->width(), ElencoAllenamenti::LIST_WIDTH);
        f.tap(elenco->lista->itemAt(1));
        f.flush();
        QVERIFY(!tab()->elenco());
        QCOMPARE(sheet()->obiettivi_tf->toPlainText(), QStringLiteral("Altri obiettivi"));
        QCOMPARE(sheet()->fase_tf.at(6)->toPlainText(), QStringLiteral("Altra 7"));
        QCOMPARE(tab()->campodurata->text(), QStringLiteral("35"));
        for (SlotAllegato *s : sheet()->slots_allegati)
            QVERIFY(emptySlot(s->row(), s->cell()));
        QVERIFY(tab()->isModified());
        QCOMPARE(storedPhases(), before);

        // From itself: the saved state again, still a change.
        f.tap(tab()->caricaallenamento_btn);
        f.tap(tab()->elenco()->lista->itemAt(0));
        QCOMPARE(sheet()->obiettivi_tf->toPlainText(), QStringLiteral("Miei"));
        QCOMPARE(tab()->campodurata->text(), QStringLiteral("70"));
        QVERIFY(filled(0, 0));
        QVERIFY(tab()->isModified());
        QCOMPARE(storedPhases(), before);
        QCOMPARE(storedPictures(), QStringList{QStringLiteral("0.0 rondo.jpg")});

        // A tap beside the list closes it and copies nothing.
        choose(0, 60);
        f.tap(tab()->caricaallenamento_btn);
        f.tap(tab()->elenco(), QPoint(20, 20));
        f.flush();
        QVERIFY(!tab()->elenco());
        QCOMPARE(sheet()->durata_tf.at(0)->text(), QStringLiteral("60"));
    }

    // A copy on the beginner sheet takes the other training's rows 1 to 4 only.
    void beginnerCopyKeepsTheHiddenRows()
    {
        f.setLevel(Symbols::LIVELLO_PRINC);
        const int other = f.insert(TrainingsFixture::at("2024-02-26 18:00"));
        Grid suo;
        suo[2][0] = QFileInfo(ris(QStringLiteral("suo.jpg")));
        suo[4][1] = QFileInfo(ris(QStringLiteral("suo5.jpg")));
        store(other, seven("Altra"), {5, 5, 5, 5, 5, 5, 5}, suo);
        Grid mio;
        mio[0][0] = QFileInfo(ris(QStringLiteral("mio.jpg")));
        mio[5][0] = QFileInfo(ris(QStringLiteral("mio6.jpg")));
        store(f.idAllenamento, seven("Mia"), {1, 1, 1, 1, 1, 1, 1}, mio);
        openTab();
        f.tap(tab()->caricaallenamento_btn);
        f.tap(tab()->elenco()->lista->itemAt(1));
        QCOMPARE(tab()->campodurata->text(), QStringLiteral("25"));
        QVERIFY(emptySlot(0, 0));
        QVERIFY(filled(2, 0));
        save();
        QCOMPARE(storedPictures(), (QStringList{QStringLiteral("2.0 suo.jpg"), QStringLiteral("5.0 mio6.jpg")}));
    }

    // A failed write shows the tab's message and keeps the fields, the grid and the flag.
    void failedSaveKeepsEverything()
    {
        f.setLevel(1);
        ris(QStringLiteral("rondo.jpg"));
        openTab();
        const QStringList before = storedPhases();
        attach(1, 1, QStringLiteral("rondo.jpg"));
        choose(3, 45);
        QTest::keyClicks(sheet()->fase_tf.at(3), QStringLiteral("Partita"));
        f.db().failAfterStatements(2);
        save();
        f.db().failAfterStatements(0);

        QCOMPARE(f.timedMessages(), QStringList{Fallito});
        QVERIFY(tab()->isModified());
        QCOMPARE(storedPhases(), before);
        QVERIFY(storedPictures().isEmpty());
        QVERIFY(filled(1, 1));
        QCOMPARE(sheet()->durata_tf.at(3)->text(), QStringLiteral("45"));
        QCOMPARE(sheet()->fase_tf.at(3)->toPlainText(), QStringLiteral("Partita"));

        save();
        QVERIFY(f.timedMessages().contains(Salvato));
        QCOMPARE(storedPictures(), QStringList{QStringLiteral("1.1 rondo.jpg")});
    }

    // Another tab forgets pictures not saved; the report keeps them and the tab shows them again as
    // a change, so the exit asks.
    void unsavedPicturesAcrossTabsAndReport()
    {
        ris(QStringLiteral("rondo.jpg"));
        openTab();
        attach(0, 0, QStringLiteral("rondo.jpg"));
        f.tap(f.doc->screen<EditorFrame>()->tabButton(2));
        f.tap(f.doc->screen<EditorFrame>()->tabButton(3));
        QVERIFY(emptySlot(0, 0));
        QVERIFY(!tab()->isModified());

        attach(0, 0, QStringLiteral("rondo.jpg"));
        f.tap(tab()->condividiButton());
        QCOMPARE(f.where(), QStringLiteral("allenamentocondividi 1"));
        QCOMPARE(f.session().value<int>(SessionKeys::FRAME_ALLEN_FROM), 3);
        QCOMPARE(f.session().value<Allenamento>(SessionKeys::CUR_ALLENAMENTO).getNumeroAllegati(), 1);
        f.doc->showPosition(QStringLiteral("allenamentocrea"), 1);
        f.tap(f.doc->screen<EditorFrame>()->tabButton(3));
        QVERIFY(filled(0, 0));
        QVERIFY(tab()->isModified());
        f.tap(tab()->esciButton());
        auto *box = f.popup<Popup_si_no_annulla>();
        QVERIFY(box);
        QCOMPARE(box->messaggio()->text(), QStringLiteral("Vuoi salvare prima di uscire?"));
    }

    // A thumbnail finishing after its tab was left, or after its slot was refreshed, is dropped.
    void lateThumbnails()
    {
        Grid grid;
        grid[0][0] = QFileInfo(ris(QStringLiteral("rondo.jpg")));
        store(f.idAllenamento, seven("Fase"), {0, 0, 0, 0, 0, 0, 0}, grid);
        HeldLoads loads;
        openTab();
        QCOMPARE(loads.pending.size(), 1);
        f.tap(f.doc->screen<EditorFrame>()->tabButton(2));
        f.tap(f.doc->screen<EditorFrame>()->tabButton(3));
        QCOMPARE(loads.pending.size(), 2);
        const QSize box(SlotAllegato::WIDTH, SlotAllegato::HEIGHT);
        loads.finish(0, box);
        QVERIFY(slot(0, 0)->thumbnail().isNull());

        // Refreshed again before the second load finished: only the third may show.
        tab()->refresh_allegato(0, 0);
        loads.finish(1, box);
        QVERIFY(slot(0, 0)->thumbnail().isNull());
        loads.finish(2, box);
        QVERIFY(!slot(0, 0)->thumbnail().isNull());
    }
};

QTEST_MAIN(TestAllenamentoFasi)
#include "tst_allenamentofasi.moc"
