#include "PartiteFixture.h"

#include "drawing/PitchPerspective.h"
#include "screens/EditorTab.h"
#include "screens/SceneNames.h"
#include "screens/matches/CampoCondividi.h"
#include "screens/matches/CondividiFormazione2DScreen.h"
#include "screens/matches/CondividiFormazione3DScreen.h"
#include "screens/matches/MagliaCondividi.h"
#include "screens/matches/PanchinaCondividi.h"
#include "screens/matches/PartitaFormazioneScreen.h"
#include "screens/matches/foto_gioc_3D_260.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_screenshot.h"
#include "utils/ImgUtility.h"
#include "widgets/ElidingLabel.h"
#include "widgets/TemplateSwitch.h"
#include "widgets/attiva_avversari_282.h"
#include "widgets/campoegiocatori_284.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>

#include <cmath>

using namespace partite;

namespace {
// A call-up's slot and shirt number.
struct Posto
{
    int pos;
    int maglia = 0;
};

// The display name of the squad's i-th player (from 1) on a call-up.
QString gioc(int i)
{
    return QStringLiteral("Gioc%1 L.").arg(i, 2, 10, QLatin1Char('0'));
}

QString text(QWidget *root, const QString &name)
{
    auto *label = root->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

bool near(QPointF a, QPointF b, qreal within)
{
    return std::isfinite(a.x()) && std::isfinite(a.y()) && qAbs(a.x() - b.x()) <= within &&
           qAbs(a.y() - b.y()) <= within;
}

QString str(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// A 4-4-2 as the formation tab stores it: fractions of the pitch, own goal on the left. The keeper
// is furthest back, the first forward furthest forward, the two wide midfielders furthest apart.
const QList<QPointF> &quattroQuattroDue()
{
    static const QList<QPointF> l = {{0.06, 0.5}, {0.25, 0.15}, {0.25, 0.38}, {0.25, 0.62}, {0.25, 0.85}, {0.5, 0.12},
                                     {0.5, 0.38}, {0.5, 0.62},  {0.5, 0.88},  {0.80, 0.42}, {0.72, 0.6}};
    return l;
}
} // namespace

// The formation report pages: the flat page 2 and the perspective page 5 of a stored match, their
// shirts, the bench list, the perspective placement, the photos, the snapshot and the way back.
class TestCondividiFormazione : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> m_fx;

    DocumentClass &doc() { return m_fx->doc(); }

    // A stored match of n a side: the squad's call-ups (players by surname) take the rows in turn,
    // outside players follow; the edit changes the match's own fields before it is stored. The
    // match read back becomes the session's.
    Partita seed(int n, const QList<Posto> &squadRows, const QList<Posto> &outside = {},
                 const std::function<void(Partita &)> &edit = {})
    {
        const QDateTime quando(QDate(2024, 10, 12), QTime(15, 30));
        std::optional<Partita> made = DaoPartita::insertPartita(
            m_fx->stagione, quando, QStringLiteral("Campo comunale"), QString(), QStringLiteral("ASD Rossi"),
            QStringLiteral("FC Verdi"), QStringLiteral("Bar dello sport"), quando.addSecs(-5400), 1, n);
        if (!made)
            qFatal("no match");
        if (edit) {
            edit(*made);
            made = DaoPartita::modificaPartita(*made);
            if (!made)
                qFatal("match not stored");
        }
        QList<Convocato> calls;
        int i = 0;
        for (const Convocato &c : made->getConvocati().value_or(QList<Convocato>())) {
            Convocato changed = c;
            if (i < squadRows.size()) {
                changed.setPos0_21(squadRows.at(i).pos);
                changed.setNumero(squadRows.at(i).maglia);
            }
            calls.append(changed);
            ++i;
        }
        int e = 0;
        for (const Posto &r : outside)
            calls.append(
                Convocato(made->getId_Partita(), -1, QStringLiteral("Esterno %1").arg(++e), r.maglia, r.pos, true));
        const std::optional<Partita> saved = DaoPartita::modificaConvocati(*made, calls);
        if (!saved)
            qFatal("no call-ups");
        const Partita read = *DaoPartita::getPartitaById(saved->getId_Partita());
        App::getSession().set(QStringLiteral("cur_partita"), QVariant::fromValue(read));
        return read;
    }

    template <typename S> S *page(int k)
    {
        doc().showPosition(SceneNames::PARTITACONDIVIDI, k);
        return doc().screen<S>();
    }

    static MagliaCondividi *shirt(QWidget *root, const QString &name)
    {
        auto *s = root->findChild<MagliaCondividi *>(name);
        if (!s)
            qFatal("no shirt %s", qPrintable(name));
        return s;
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
        QList<std::pair<QString, bool>> squad;
        for (int i = 1; i <= 16; ++i)
            squad.append({QStringLiteral("Gioc%1").arg(i, 2, 10, QLatin1Char('0')), true});
        m_fx = std::make_unique<Fixture>(squad);
    }
    void cleanup()
    {
        m_fx.reset();
        Fixture::flush();
    }

    // The bench by number, the highest on top, on both pages; starters and players called without a
    // slot are not on it; unused rows are hidden whole.
    void benchList_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("five, flat") << 2 << QList<int>{14, 3, 20, 7, 9} << QList<int>{20, 14, 9, 7, 3};
        QTest::newRow("five, perspective") << 5 << QList<int>{14, 3, 20, 7, 9} << QList<int>{20, 14, 9, 7, 3};
        QTest::newRow("as numbers") << 2 << QList<int>{9, 10} << QList<int>{10, 9};
        QTest::newRow("no bench") << 5 << QList<int>{} << QList<int>{};
    }
    void benchList()
    {
        QFETCH(int, page);
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, rows);
        // Gioc01 starts, Gioc02 is called without a slot, Gioc03 stays at home; the bench follows.
        QList<Posto> calls = {{0, 1}, {-1, 50}, {-2, 60}};
        QHash<int, QString> names;
        for (int i = 0; i < numbers.size(); ++i) {
            calls.append({11 + i, numbers.at(i)});
            names.insert(numbers.at(i), gioc(4 + i));
        }
        seed(11, calls);
        doc().showPosition(SceneNames::PARTITACONDIVIDI, page);
        auto *list = doc().screen<CondividiFormazionePage>()->panchina;
        for (int row = PanchinaCondividi::FIRST_ROW; row <= PanchinaCondividi::LAST_ROW; ++row) {
            const int j = row - PanchinaCondividi::FIRST_ROW;
            QCOMPARE(list->maglia(row)->objectName(), QStringLiteral("maglia_panc_tf_%1").arg(row));
            QCOMPARE(list->nome(row)->objectName(), QStringLiteral("num%1_tf").arg(row));
            QCOMPARE(list->sotto(row)->objectName(), QStringLiteral("sotto%1").arg(row));
            const bool used = j < rows.size();
            QCOMPARE(list->maglia(row)->isVisible(), used);
            QCOMPARE(list->nome(row)->isVisible(), used);
            QCOMPARE(list->sotto(row)->isVisible(), used);
            if (used) {
                QCOMPARE(list->maglia(row)->text(), QString::number(rows.at(j)));
                QCOMPARE(list->nome(row)->text(), names.value(rows.at(j)));
            }
        }
    }

    // Shirts 1 to N with 1 to N and no name, each starter's number and name over his slot's shirt,
    // the shirts above N hidden; the small pitch for five a side on both pages.
    void shirtsOfTheStarters_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("look");
        QTest::newRow("11") << 11 << 1;
        QTest::newRow("7") << 7 << 1;
        QTest::newRow("5") << 5 << 2;
    }
    void shirtsOfTheStarters()
    {
        QFETCH(int, n);
        QFETCH(int, look);
        // Slot 0 Gioc01 with 10, slot 2 Gioc02 with 4, slot 3 an outside player with 99; a bench player.
        seed(n, {{0, 10}, {2, 4}, {n, 12}}, {{3, 99}}, [](Partita &p) { p.setAvversarioVisibile(true); });

        auto *flat = page<CondividiFormazione2DScreen>(2);
        QCOMPARE(flat->solocampo->objectName(), QStringLiteral("solocampo"));
        QCOMPARE(flat->solocampo->property("look").toInt(), look);
        auto *deep = page<CondividiFormazione3DScreen>(5);
        QCOMPARE(deep->campo3d_condividi->property("look").toInt(), look);

        for (const bool perspective : {false, true}) {
            QWidget *p = perspective ? static_cast<QWidget *>(page<CondividiFormazione3DScreen>(5))
                                     : page<CondividiFormazione2DScreen>(2);
            const QString prefix = perspective ? QStringLiteral("maglia3d_") : QStringLiteral("maglia_");
            const QStringList numeri = {QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("4"),
                                        QStringLiteral("99")};
            const QStringList nomi = {gioc(1), QString(), gioc(2), QStringLiteral("Esterno 1")};
            for (int i = 1; i <= 11; ++i) {
                MagliaCondividi *s = shirt(p, prefix + QString::number(i));
                QCOMPARE(s->isVisible(), i <= n);
                QCOMPARE(text(s, QStringLiteral("numero")), i <= 4 ? numeri.at(i - 1) : QString::number(i));
                QCOMPARE(text(s, QStringLiteral("nome_giocatore")), i <= 4 ? nomi.at(i - 1) : QString());
                if (!perspective) {
                    MagliaCondividi *avv = shirt(p, QStringLiteral("avv_%1").arg(i));
                    QCOMPARE(avv->isVisible(), i <= n);
                    QVERIFY(!avv->findChild<QLabel *>(QStringLiteral("numero")));
                    QVERIFY(!avv->findChild<QLabel *>(QStringLiteral("nome_giocatore")));
                }
            }
            if (perspective)
                QVERIFY(!p->findChild<MagliaCondividi *>(QStringLiteral("avv_1")));
        }
    }

    // The placement step by step: turned so that the own goal line is at the bottom, stretched to the
    // canvas with the shift by the smallest fractions, then the far end pulled towards the centre line.
    // One x (or one y) for every shirt puts them all on the canvas's middle across (or down) it.
    void perspectivePlacement_data()
    {
        QTest::addColumn<QList<QPointF>>("stored");
        QTest::addColumn<QList<QPointF>>("expected");
        QTest::newRow("442") << quattroQuattroDue()
                             << QList<QPointF>{{427.94, 489.88},   {84.394, 364.069},  {310.158, 364.069},
                                               {545.738, 364.069}, {771.502, 364.069}, {127.253, 198.529},
                                               {332.999, 198.529}, {522.917, 198.529}, {728.662, 198.529},
                                               {382.928, -0.12},   {490.357, 52.853}};
        QTest::newRow("all x equal") << QList<QPointF>{{0.3, 0.2}, {0.3, 0.5}, {0.3, 0.8}}
                                     << QList<QPointF>{{106.775, 245}, {427.775, 245}, {748.775, 245}};
        QTest::newRow("all y equal") << QList<QPointF>{{0.1, 0.5}, {0.4, 0.5}, {0.7, 0.5}}
                                     << QList<QPointF>{{428, 489.5}, {428, 244.5}, {428, -0.5}};
        QTest::newRow("one place") << QList<QPointF>{{0.4, 0.4}, {0.4, 0.4}} << QList<QPointF>{{428, 245}, {428, 245}};
    }
    void perspectivePlacement()
    {
        QFETCH(QList<QPointF>, stored);
        QFETCH(QList<QPointF>, expected);
        const QList<QPointF> got = PitchPerspective::place(stored);
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            QVERIFY2(near(got.at(i), expected.at(i), 0.001), qPrintable(QString::number(i) + str(got.at(i))));
    }

    // Page 5 puts the shirts where the placement says, within the rounding to whole pixels, inside
    // the perspective pitch; page 2 puts them at the fractions of its drawing.
    void storedPlacesOnBothPages_data()
    {
        QTest::addColumn<QList<QPointF>>("stored");
        QTest::newRow("442") << quattroQuattroDue();
        QList<QPointF> inLine;
        for (int i = 0; i < 11; ++i)
            inLine.append({0.4, 0.05 + 0.09 * i});
        QTest::newRow("all x equal") << inLine;
    }
    void storedPlacesOnBothPages()
    {
        QFETCH(QList<QPointF>, stored);
        QList<QPointF> theirs;
        for (const QPointF &s : stored)
            theirs.append({1 - s.x(), s.y()});
        seed(11, {}, {}, [&](Partita &p) {
            p.setPosizioneMiasquadraArray(stored);
            p.setPosizioneAvversariArray(theirs);
            p.setAvversarioVisibile(true);
        });
        auto *deep = page<CondividiFormazione3DScreen>(5);
        const QList<QPointF> places = PitchPerspective::place(stored);
        for (int i = 0; i < 11; ++i) {
            MagliaCondividi *s = deep->maglie.at(i);
            const QPointF at = s->centro() - QPointF(CondividiFormazione3DScreen::CANVAS);
            QVERIFY2(near(at, places.at(i), 1), qPrintable(str(at)));
            QVERIFY(deep->campo3d_condividi->rect().contains(s->geometry()));
        }
        auto *flat = page<CondividiFormazione2DScreen>(2);
        const QSizeF size = flat->solocampo->size();
        for (int i = 0; i < 11; ++i) {
            QVERIFY(near(flat->maglie.at(i)->centro(),
                         {stored.at(i).x() * size.width(), stored.at(i).y() * size.height()}, 1));
            QVERIFY(near(flat->avversari.at(i)->centro(),
                         {theirs.at(i).x() * size.width(), theirs.at(i).y() * size.height()}, 1));
        }
    }

    // A match never saved on the formation tab: the tab's own layouts on both pages, the opponents
    // hidden on page 2 by their flag's default.
    void neverPlacedOnTheTab()
    {
        seed(7, {{0, 1}});
        auto *flat = page<CondividiFormazione2DScreen>(2);
        const QSizeF size = flat->solocampo->size();
        const QList<QPointF> mine = CondividiFormazionePage::posizioniDisegno(7, false);
        const QList<QPointF> theirs = CondividiFormazionePage::posizioniDisegno(7, true);
        QCOMPARE(mine.size(), 7);
        QCOMPARE(theirs.size(), 7);
        for (int i = 0; i < 7; ++i) {
            QVERIFY(flat->maglie.at(i)->isVisible());
            QVERIFY(!flat->avversari.at(i)->isVisible());
            QVERIFY(
                near(flat->maglie.at(i)->centro(), {mine.at(i).x() * size.width(), mine.at(i).y() * size.height()}, 1));
            QVERIFY(near(flat->avversari.at(i)->centro(),
                         {theirs.at(i).x() * size.width(), theirs.at(i).y() * size.height()}, 1));
        }
        auto *deep = page<CondividiFormazione3DScreen>(5);
        const QList<QPointF> places = PitchPerspective::place(mine);
        for (int i = 0; i < 7; ++i) {
            QVERIFY(deep->maglie.at(i)->isVisible());
            QVERIFY(near(deep->maglie.at(i)->centro() - QPointF(CondividiFormazione3DScreen::CANVAS), places.at(i), 1));
        }
    }

    // The flags of the formation tab rule page 2 only: page 5 shows every starter, and no opponent.
    void teamsShownAsOnTheTab_data()
    {
        QTest::addColumn<bool>("mine");
        QTest::addColumn<bool>("theirs");
        QTest::newRow("own team hidden") << false << true;
        QTest::newRow("opponents hidden") << true << false;
        QTest::newRow("both hidden") << false << false;
    }
    void teamsShownAsOnTheTab()
    {
        QFETCH(bool, mine);
        QFETCH(bool, theirs);
        seed(9, {{0, 1}, {1, 2}}, {}, [&](Partita &p) {
            p.setMiasquadraVisibile(mine);
            p.setAvversarioVisibile(theirs);
        });
        auto *flat = page<CondividiFormazione2DScreen>(2);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(flat->maglie.at(i)->isVisible(), mine);
            QCOMPARE(flat->avversari.at(i)->isVisible(), theirs);
        }
        auto *deep = page<CondividiFormazione3DScreen>(5);
        for (int i = 0; i < 11; ++i)
            QCOMPARE(deep->maglie.at(i)->isVisible(), i < 9);
        QCOMPARE(text(deep->maglie.at(1), QStringLiteral("nome_giocatore")), gioc(2));
    }

    // A squad starter's photo in his frame; an outside starter whose call-up id is that same player's
    // id gets none, nor does a squad starter without a photo.
    void photosOfTheStarters()
    {
        const Partita p = seed(11, {{0, 5}, {1, 6}}, {{2, 99}});
        const int outsideId = p.getConvocatiEsterni().first()->getId_Giocatore();
        const QList<Giocatore> players = m_fx->stagione.getGiocatori();
        const auto twin =
            std::find_if(players.begin(), players.end(), [&](const Giocatore &g) { return g.getId() == outsideId; });
        QVERIFY2(twin != players.end(), "the outside player's id is no squad player's");
        QImage red(30, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        QCOMPARE(DaoGiocatore::modifica_foto_giocatore(twin->getId(), ImgUtility::BmpDataToString(red)), 0);
        QCOMPARE(DaoGiocatore::modifica_foto_giocatore(players.first().getId(), ImgUtility::BmpDataToString(red)), 0);
        Stagione s = m_fx->stagione;
        s.reload_giocatori();
        App::getSession().set(QStringLiteral("cur_stagione"), QVariant::fromValue(s));

        auto *deep = page<CondividiFormazione3DScreen>(5);
        QVERIFY(deep->get_foto_by_id_gioc(-1).isNull());
        QVERIFY(deep->get_foto_by_id_gioc(424242).isNull());
        QVERIFY(!deep->get_foto_by_id_gioc(outsideId).isNull());
        MagliaCondividi *first = deep->maglie.at(0);
        QCOMPARE(first->foto->objectName(), QStringLiteral("foto"));
        QVERIFY(!first->foto->foto().isNull());
        QCOMPARE(first->foto->grab().toImage().pixelColor(first->foto->rect().center()), QColor(Qt::red));
        QCOMPARE(text(deep->maglie.at(1), QStringLiteral("nome_giocatore")), gioc(2));
        QVERIFY(deep->maglie.at(1)->foto->foto().isNull());
        MagliaCondividi *outside = deep->maglie.at(2);
        QCOMPARE(text(outside, QStringLiteral("numero")), QStringLiteral("99"));
        QCOMPARE(text(outside, QStringLiteral("nome_giocatore")), QStringLiteral("Esterno 1"));
        QVERIFY(outside->foto->foto().isNull());
    }

    // The frame takes a picture stretched to its own size; no picture leaves what it shows.
    void frameStretchesItsPicture()
    {
        foto_gioc_3D_260 frame(nullptr);
        QImage wide(200, 10, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        frame.addFoto(wide);
        frame.addFoto(QImage());
        QCOMPARE(frame.foto(), wide);
        const QImage shown = frame.grab().toImage();
        QCOMPARE(shown.size(), QSize(foto_gioc_3D_260::WIDTH, foto_gioc_3D_260::HEIGHT));
        // Blue from top to bottom inside the border, not a thin band in the middle.
        QCOMPARE(shown.pixelColor(shown.width() / 2, 4), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() - 5), QColor(Qt::blue));
    }

    // Each page's names, its snapshot's base name and controls hidden in the picture, its template
    // switch, and back through the editor's header to the formation tab as stored.
    void snapshotAndBack_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("flat") << 2 << "_formazione2D"
                              << QStringList{"snap_cond_partita_f2_btn", "back_cond_partita_f2_btn", "campo3d_btn",
                                             "change2"};
        QTest::newRow("perspective") << 5 << "_formazione3D"
                                     << QStringList{"snap_cond_partita_f5_btn", "back_cond_partita_f5_btn",
                                                    "campo2d_btn", "change5"};
    }
    void snapshotAndBack()
    {
        QFETCH(int, page);
        QFETCH(QString, suffix);
        QFETCH(QStringList, hidden);
        const Partita match = seed(11, {{0, 10}}, {}, [](Partita &p) {
            p.setPosizioneMiasquadraArray(quattroQuattroDue());
            p.setMiasquadraVisibile(false);
        });
        doc().showPosition(SceneNames::PARTITACONDIVIDI, page);
        auto *p = doc().screen<CondividiFormazionePage>();
        QVERIFY(p);
        QStringList names;
        for (const QWidget *w : p->hideList())
            names << w->objectName();
        names.sort();
        hidden.sort();
        QCOMPARE(names, hidden);
        QCOMPARE(p->templateSwitch()->objectName(), QStringLiteral("change%1").arg(page));
        QCOMPARE(p->layoutPiece()->objectName(), QStringLiteral("layout_partita%1").arg(page));
        const int before = p->templateSwitch()->look();
        click(p->templateSwitch());
        QCOMPARE(App::get_tmpl(), unsigned(before % 4 + 1));

        click(p->snapshotButton());
        Popup_screenshot *popup = m_fx->popup<Popup_screenshot>();
        QVERIFY(popup);
        QCOMPARE(popup->base_tf->text(), match.getFileName() + suffix);
        click(popup->si_screenshot_btn);
        Fixture::flush();
        QCOMPARE(QDir(m_fx->stagione.getFolder()).entryList({QStringLiteral("*.jpg")}),
                 QStringList{match.getFileName() + suffix + QStringLiteral(".jpg")});
        QVERIFY(p->pageTurn()->isVisible());

        click(p->backButton());
        Fixture::flush();
        QCOMPARE(doc().currentScene(), SceneNames::PARTITACREA);
        QCOMPARE(doc().currentPosition(), 3);
        QVERIFY(doc().cur_par);
        QCOMPARE(doc().cur_par->getPosizioneMiasquadraArray().size(), 11);
        QVERIFY(!doc().cur_par->isMiasquadraVisibile());
        QVERIFY(!doc().modified);
    }

    // The coach's way: the formation tab shows the opponents and saves, then a change left unsaved;
    // its share button opens page 2 with the saved places, the perspective button page 5, whose flat
    // button opens page 2 again; each opening fills the page afresh from the session.
    void betweenTheTwoPages()
    {
        seed(11, {{0, 10}});
        doc().showPosition(SceneNames::PARTITACREA, 1);
        doc().showPosition(SceneNames::PARTITACREA, 3);
        auto *tab = doc().screen<PartitaFormazioneScreen>();
        QVERIFY(tab);
        click(tab->avversariSwitcher_btn->prev_avversari);
        click(tab->salva_partita_f3_btn);
        QCOMPARE(m_fx->timedMessages(), QStringList{QStringLiteral("Partita salvata con successo")});
        QList<QPointF> saved;
        for (int i = 0; i < 11; ++i) {
            const QPointF c = tab->campo->TITOLARI.at(i)->centro();
            saved.append({c.x() / tab->campo->width(), c.y() / tab->campo->height()});
        }
        click(tab->miaSquadraSwitcher_btn->next_avversari); // hidden, not saved
        QVERIFY(tab->condividiButton());
        click(tab->condividiButton());
        Fixture::flush();
        QCOMPARE(doc().currentScene(), SceneNames::PARTITACONDIVIDI);
        QCOMPARE(doc().currentPosition(), 2);
        auto *flat = doc().screen<CondividiFormazione2DScreen>();
        QVERIFY(flat);
        QCOMPARE(flat->campo3d_btn->objectName(), QStringLiteral("campo3d_btn"));
        QCOMPARE(text(flat->maglie.at(0), QStringLiteral("numero")), QStringLiteral("10"));
        const QSizeF size = flat->solocampo->size();
        for (int i = 0; i < 11; ++i) {
            QVERIFY(flat->maglie.at(i)->isVisible());
            QVERIFY(flat->avversari.at(i)->isVisible());
            QVERIFY(near(flat->maglie.at(i)->centro(),
                         {saved.at(i).x() * size.width(), saved.at(i).y() * size.height()}, 1));
        }

        seed(11, {{0, 33}});
        click(flat->campo3d_btn);
        Fixture::flush();
        QCOMPARE(doc().currentPosition(), 5);
        auto *deep = doc().screen<CondividiFormazione3DScreen>();
        QVERIFY(deep);
        QCOMPARE(text(deep->maglie.at(0), QStringLiteral("numero")), QStringLiteral("33"));

        seed(11, {{0, 44}});
        click(deep->campo2d_btn);
        Fixture::flush();
        QCOMPARE(doc().currentPosition(), 2);
        QCOMPARE(text(doc().screen<CondividiFormazione2DScreen>()->maglie.at(0), QStringLiteral("numero")),
                 QStringLiteral("44"));
    }

    // Grabs of both pages for 11 and for 5 a side in every template, into the folder named by
    // ORVALDA_GRABS.
    void grabs()
    {
        const QString out = qEnvironmentVariable("ORVALDA_GRABS");
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS names no folder");
        QDir().mkpath(out);
        const QList<Giocatore> players = m_fx->stagione.getGiocatori();
        for (int i = 0; i < players.size(); i += 2) {
            QImage face(262, 350, QImage::Format_RGB32);
            face.fill(QColor::fromHsv(i * 20, 90, 210));
            DaoGiocatore::modifica_foto_giocatore(players.at(i).getId(), ImgUtility::BmpDataToString(face));
        }
        Stagione s = m_fx->stagione;
        s.reload_giocatori();
        App::getSession().set(QStringLiteral("cur_stagione"), QVariant::fromValue(s));
        for (const int n : {11, 5}) {
            QList<Posto> calls;
            for (int i = 0; i < (n == 11 ? 16 : 12); ++i)
                calls.append({i, i < n ? i + 1 : 30 - i});
            const QList<QPointF> own =
                n == 11 ? quattroQuattroDue()
                        : QList<QPointF>{{0.06, 0.5}, {0.3, 0.3}, {0.3, 0.7}, {0.62, 0.5}, {0.8, 0.5}};
            QList<QPointF> theirs;
            for (const QPointF &q : own)
                theirs.append({1 - q.x(), 1 - q.y()});
            seed(n, calls, {{n == 11 ? 16 : 12, 77}}, [&](Partita &p) {
                p.setPosizioneMiasquadraArray(own);
                p.setPosizioneAvversariArray(theirs);
                p.setAvversarioVisibile(true);
                p.setSquadraOspite(QStringLiteral("Unione Calcio Sampierdarenese Valpolcevera"));
            });
            for (int t = 1; t <= 4; ++t) {
                App::set_tmpl(unsigned(t));
                for (const int k : {2, 5}) {
                    doc().showPosition(SceneNames::PARTITACONDIVIDI, k);
                    Fixture::flush();
                    doc().stage()->grab().save(
                        QStringLiteral("%1/formazione_p%2_n%3_t%4.png").arg(out).arg(k).arg(n).arg(t));
                }
            }
            // The tab's own layouts, never saved there.
            seed(n, calls);
            for (const int k : {2, 5}) {
                doc().showPosition(SceneNames::PARTITACONDIVIDI, k);
                Fixture::flush();
                doc().stage()->grab().save(QStringLiteral("%1/formazione_p%2_n%3_default.png").arg(out).arg(k).arg(n));
            }
        }
    }
};

QTEST_MAIN(TestCondividiFormazione)
#include "tst_condividiformazione.moc"
