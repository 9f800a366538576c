/*
 * Edits the parameters of the four test kinds, one page per kind: a slider for the distance, time
 * or number of jumps, and tiles for the values that bound the votes. The constructor builds all
 * the pages with their tiles and buttons; positionShown makes one visible and setUp loads the test
 * record into it. Tapping a tile goes through the kind's handler to select, which opens one shared
 * keypad on that tile's label. The labels and the slider hold the edits until a salva method reads
 * them into the record, and esito then passes a successful result on to the season and the
 * document.
 */
#include "TestParametriScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "ManPower.h"
#include "PopupCalcolatriceTest.h"
#include "TestStagione.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "utils/StringUtility.h"
#include "widgets/ElidingLabel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
using C = OrvaldaStyle::Color;

// Positions 2 to 5 of the scene stand for kinds 0 to 3.
constexpr int FirstPosition = 2;
constexpr int BandHeight = 96;
constexpr int CardX = 40;
constexpr int CardY = BandHeight + 20;
constexpr int CardWidth = OrvaldaStyle::STAGE_WIDTH - 2 * CardX;
constexpr int CardHeight = 574;
constexpr int Inset = 40;
constexpr int SliderTop = 84;
constexpr int MarkWidth = 90;
constexpr int BoundsTop = 300;
constexpr int TileTop = BoundsTop + 96;
constexpr int TileWidth = 340;
constexpr int TileHeight = 128;
constexpr int TileGap = 40;
// 116 + 574 + 22 = 712, just under the card.
constexpr int BottomTop = CardY + CardHeight + 22;
constexpr int BottomHeight = 64;

// What each kind's screen shows, by kind index: its slider's grid and the words around it.
struct Prova
{
    // Counts the intervals, not the marks: 10 steps give 11 labels, zero included.
    int steps;
    double vmax;
    // A mark's label shows the grid value divided by this (seconds as minutes on PA).
    double scala;
    const char *quantita;
    const char *bounds;
};

// The order must match Test::PROVE, because buildPagina takes the title from one and the grid from
// the other by the same index. The first grid goes from 0 to 50 by 5, the second from 0 to 25 by
// 2.5, the third from 0 to 1200 by 120 and the last from 0 to 5 by 1.
const Prova Prove[4] = {
    {10, 50, 1, "Distanza dello sprint (metri)",
     "Il tempo minimo vale il voto più alto, il tempo massimo il voto più basso."},
    {10, 25, 1, "Distanza di ogni ripetuta (metri)",
     "Il tempo minimo vale il voto più alto, il tempo massimo il voto più basso."},
    {10, 1200, 60, "Durata della corsa (minuti)",
     "La distanza massima vale il voto più alto, la distanza minima il voto più basso."},
    {5, 5, 1, "Numero di stacchi", "La distanza massima vale il voto più alto, la distanza minima il voto più basso."},
};

QLabel *testo(const QString &text, QWidget *parent, const char *role)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("testRole", QLatin1String(role));
    // The labels inside a tile let the mouse through, so a tap on the caption or the value reaches
    // the button below.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Gives 0 for an empty text and for one that is not a whole number, such as "12,5".
int intero(const QLabel *field)
{
    return field->text().trimmed().toInt();
}

} // namespace

// The order of the steps matters: campo looks for the card that buildPagina makes, and the tiles
// can be centred once all those of a page exist. Within a page they stand from left to right in
// the order of the campo calls.
TestParametriScreen::TestParametriScreen(DocumentClass &window) : Screen(window)
{
    for (int i = 0; i < 4; ++i)
        m_pagine[i] = buildPagina(i);

    QWidget *vel = m_pagine[0].pagina;
    vel_min_mc = campo(vel, "vel_min", QStringLiteral("Tempo minimo (secondi)"), &vel_min_tf);
    vel_max_mc = campo(vel, "vel_max", QStringLiteral("Tempo massimo (secondi)"), &vel_max_tf);
    QWidget *rv = m_pagine[1].pagina;
    rv_ripet_mc = campo(rv, "rv_ripet", QStringLiteral("Numero di ripetute"), &rv_ripet_tf);
    rv_min_mc = campo(rv, "rv_min", QStringLiteral("Tempo minimo (secondi)"), &rv_min_tf);
    rv_max_mc = campo(rv, "rv_max", QStringLiteral("Tempo massimo (secondi)"), &rv_max_tf);
    QWidget *pa = m_pagine[2].pagina;
    pa_min_mc = campo(pa, "pa_min", QStringLiteral("Distanza minima (metri)"), &pa_min_tf);
    pa_max_mc = campo(pa, "pa_max", QStringLiteral("Distanza massima (metri)"), &pa_max_tf);
    QWidget *fo = m_pagine[3].pagina;
    for_min_mc = campo(fo, "for_min", QStringLiteral("Distanza minima (metri)"), &for_min_tf);
    for_max_mc = campo(fo, "for_max", QStringLiteral("Distanza massima (metri)"), &for_max_tf);

    // The tiles of a page side by side, centred in the card.
    for (const Pagina &p : m_pagine) {
        QList<QPushButton *> tiles;
        for (QPushButton *b : p.pagina->findChildren<QPushButton *>()) {
            // The search goes through all levels below the page, so the property picks the tiles
            // out from other buttons.
            if (b->property("campoTest").toBool())
                tiles << b;
        }
        // Three tiles take 3 * 340 + 2 * 40 = 1100, two take 720; half of the width left over goes
        // on each side.
        const int total = int(tiles.size()) * TileWidth + (int(tiles.size()) - 1) * TileGap;
        for (int i = 0; i < tiles.size(); ++i)
            tiles.at(i)->setGeometry((CardWidth - total) / 2 + i * (TileWidth + TileGap), TileTop, TileWidth,
                                     TileHeight);
    }

    // Makes a page's two buttons and stores them through the pointers given, since every page has
    // its own pair of members. Index 0 gives the name esc_test1; the save button's name takes the
    // kind from Test::PROVE in lower case.
    const auto bottoni = [this](int index, QPushButton **salva, QPushButton **esci) {
        QWidget *page = m_pagine[index].pagina;
        *esci = OrvaldaStyle::button(QStringLiteral("esc_test%1").arg(index + 1), QStringLiteral("Esci"),
                                     OrvaldaStyle::Variant::Neutral, page);
        (*esci)->setGeometry(OrvaldaStyle::STAGE_WIDTH - CardX - 200, BottomTop, 200, BottomHeight);
        *salva = OrvaldaStyle::button(QStringLiteral("salva_%1_btn").arg(Test::PROVE.at(index).toLower()),
                                      QStringLiteral("Salva"), OrvaldaStyle::Variant::Confirm, page);
        (*salva)->setGeometry(OrvaldaStyle::STAGE_WIDTH - CardX - 200 - 20 - 300, BottomTop, 300, BottomHeight);
    };
    bottoni(0, &salva_vel_btn, &esc_test1);
    bottoni(1, &salva_rv_btn, &esc_test2);
    bottoni(2, &salva_pa_btn, &esc_test3);
    bottoni(3, &salva_for_btn, &esc_test4);

    using Select = void (TestParametriScreen::*)(QAbstractButton *);
    // The tiles of one kind share a handler, which is why each handler is told the tile that was
    // tapped.
    const QList<std::pair<QPushButton *, Select>> aree{
        {vel_min_mc, &TestParametriScreen::vel_select_test_params},
        {vel_max_mc, &TestParametriScreen::vel_select_test_params},
        {rv_min_mc, &TestParametriScreen::rv_select_test_params},
        {rv_max_mc, &TestParametriScreen::rv_select_test_params},
        {rv_ripet_mc, &TestParametriScreen::rv_select_test_params},
        {pa_min_mc, &TestParametriScreen::pa_select_test_params},
        {pa_max_mc, &TestParametriScreen::pa_select_test_params},
        {for_min_mc, &TestParametriScreen::for_select_test_params},
        {for_max_mc, &TestParametriScreen::for_select_test_params},
    };
    // The areas are made with the screen, so they are wired once here, each handler told its area.
    for (const auto &[area, select] : aree) {
        connect(area, &QAbstractButton::clicked, this, [this, area, select] {
            ErrorGuard::run("TestParametriScreen::select_test_params", [&] { (this->*select)(area); });
        });
    }
}

TestParametriScreen::~TestParametriScreen()
{
    // The keypad may lie in the popup layer, or outside any parent between openings.
    delete calcTest;
}

// Builds the fixed part of a page: band, card, slider, mark labels and help texts. The page starts
// hidden and covers the whole screen like the other three, so positionShown has to choose one. The
// slider gets its value later, in setUp.
TestParametriScreen::Pagina TestParametriScreen::buildPagina(int index)
{
    const Prova &prova = Prove[index];
    Pagina p;
    p.pagina = new QWidget(this);
    p.pagina->setObjectName(QStringLiteral("pagina_%1").arg(Test::PROVE.at(index).toLower()));
    p.pagina->setGeometry(rect());
    p.pagina->hide();

    auto *fascia = new QFrame(p.pagina);
    fascia->setObjectName(QStringLiteral("fascia"));
    fascia->setGeometry(0, 0, OrvaldaStyle::STAGE_WIDTH, BandHeight);
    auto *titolo = new ElidingLabel(fascia, 30, true, OrvaldaStyle::color(C::TextOnDark));
    titolo->setObjectName(QStringLiteral("titolo_prova_tf"));
    titolo->setText(Test::get_titolo_prova(Test::PROVE.at(index)));
    titolo->setGeometry(CardX, 12, 900, 40);
    auto *sotto = new ElidingLabel(fascia, 22, false, OrvaldaStyle::color(C::Accent));
    sotto->setObjectName(QStringLiteral("misura_prova_tf"));
    sotto->setText(QStringLiteral("Parametri della prova"));
    sotto->setGeometry(CardX, 54, 900, 30);

    auto *card = new QFrame(p.pagina);
    card->setObjectName(QStringLiteral("parametri_card"));
    card->setGeometry(CardX, CardY, CardWidth, CardHeight);

    QLabel *quantita = testo(QString::fromUtf8(prova.quantita), card, "sezione");
    quantita->setGeometry(Inset, 24, CardWidth - 2 * Inset, 36);

    p.manpower = new ManPower(TRACK_WIDTH, card);
    const int sliderX = (CardWidth - p.manpower->width()) / 2;
    p.manpower->move(sliderX, SliderTop);
    // The marks' labels, centred under the track's marks.
    const double passo = TRACK_WIDTH / double(prova.steps);
    for (int i = 0; i <= prova.steps; ++i) {
        // vmax is a double, so the fractions survive: mark 3 of the second kind is 3 * 25 / 10 =
        // 7.5. On the third kind mark 3 is 360 seconds, shown as 360 / 60 = 6 minutes.
        const double valore = i * prova.vmax / prova.steps / prova.scala;
        QLabel *segno = testo(Test::numberText(valore), card, "segno");
        segno->setObjectName(QStringLiteral("segno_%1").arg(i));
        segno->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The mark's x is rounded from i * passo each time rather than summed step by step, so
        // rounding errors do not add up along the track.
        const int cx = sliderX + p.manpower->trackOrigin().x() + int(std::lround(i * passo));
        segno->setGeometry(cx - MarkWidth / 2, SliderTop + p.manpower->height() + 4, MarkWidth, 30);
    }

    auto *linea = new QFrame(card);
    linea->setObjectName(QStringLiteral("parametri_linea"));
    linea->setGeometry(Inset, BoundsTop - 30, CardWidth - 2 * Inset, 1);
    QLabel *bounds = testo(QStringLiteral("Valori per il calcolo dei voti"), card, "sezione");
    bounds->setGeometry(Inset, BoundsTop, CardWidth - 2 * Inset, 36);
    QLabel *aiuto = testo(QString::fromUtf8(prova.bounds), card, "aiuto");
    aiuto->setGeometry(Inset, BoundsTop + 40, CardWidth - 2 * Inset, 30);
    return p;
}

// Adds a tile to the page's card and hands its value label back through field. The two object
// names belong together: vel_min gives the button vel_min_mc and the label vel_min_tf, and select
// finds the second from the first. The page must already have its card.
QPushButton *TestParametriScreen::campo(QWidget *parent, const char *name, const QString &caption, QLabel **field)
{
    QWidget *card = parent->findChild<QWidget *>(QStringLiteral("parametri_card"));
    auto *area = new QPushButton(card);
    area->setObjectName(QLatin1String(name) + QStringLiteral("_mc"));
    area->setProperty("campoTest", true);
    area->setCursor(Qt::PointingHandCursor);
    area->setFocusPolicy(Qt::NoFocus);
    auto *col = new QVBoxLayout(area);
    col->setContentsMargins(22, 12, 22, 12);
    col->setSpacing(4);
    col->addWidget(testo(caption, area, "didascalia"));
    *field = testo(QString(), area, "valore");
    (*field)->setObjectName(QLatin1String(name) + QStringLiteral("_tf"));
    col->addWidget(*field, 1);
    return area;
}

// Gives null for a position outside 2 to 5.
ManPower *TestParametriScreen::manpower(int position) const
{
    const int index = position - FirstPosition;
    return index >= 0 && index < 4 ? m_pagine[index].manpower : nullptr;
}

// Position 3 shows page 1 and hides the rest; a position outside the range hides all four.
void TestParametriScreen::positionShown(int position)
{
    for (int i = 0; i < 4; ++i)
        m_pagine[i].pagina->setVisible(i == position - FirstPosition);
}

// Reads the record again at each visit, so values typed but not saved are replaced by the stored
// ones. Just the page being entered has its slider, labels and buttons set up.
void TestParametriScreen::setUp(int position)
{
    const int index = position - FirstPosition;
    if (index < 0 || index >= 4)
        return;
    const std::optional<Test> test = TestStagione::carica();
    if (!test) {
        doc().showPosition(SceneNames::HOME, 1);
        return;
    }
    m_test = *test;
    doc().test = m_test;

    const QList<QPushButton *> esci{esc_test1, esc_test2, esc_test3, esc_test4};
    wire(esci.at(index), &TestParametriScreen::esci);

    const Prova &prova = Prove[index];
    // The list follows the kinds' order. The third value is in seconds, like its grid; the minutes
    // exist only in the mark labels.
    const double quantita[4] = {double(m_test.get_vel_lungh()), m_test.get_rv_lungh(), double(m_test.get_pa_time()),
                                double(m_test.get_for_steps())};
    m_pagine[index].manpower->build(prova.steps, quantita[index], 0, prova.vmax);

    switch (index) {
    case 0:
        vel_min_tf->setText(reale(m_test.get_vel_min()));
        vel_max_tf->setText(reale(m_test.get_vel_max()));
        // A keypad pointed at fields of an earlier visit must not outlive it.
        delete calcTest;
        wire(salva_vel_btn, &TestParametriScreen::salva_vel);
        break;
    case 1:
        rv_min_tf->setText(reale(m_test.get_rv_min()));
        rv_max_tf->setText(reale(m_test.get_rv_max()));
        rv_ripet_tf->setText(QString::number(m_test.get_rv_ripet()));
        wire(salva_rv_btn, &TestParametriScreen::salva_rv);
        break;
    case 2:
        // These bounds are whole metres, so they are written without a decimal part and salva_pa
        // reads them back with intero.
        pa_min_tf->setText(QString::number(m_test.get_pa_min()));
        pa_max_tf->setText(QString::number(m_test.get_pa_max()));
        wire(salva_pa_btn, &TestParametriScreen::salva_pa);
        break;
    default:
        for_min_tf->setText(reale(m_test.get_for_min()));
        for_max_tf->setText(reale(m_test.get_for_max()));
        wire(salva_for_btn, &TestParametriScreen::salva_for);
        break;
    }
}

// Writes a value as the labels show it, with a decimal comma: 7.5 becomes "7,5".
QString TestParametriScreen::reale(double value)
{
    return Test::numberText(value).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Drops the last three characters of the tile's name and adds "_tf", so vel_min_mc leads to
// vel_min_tf. A tile without such a label opens nothing.
void TestParametriScreen::select(QAbstractButton *area, bool commaAllowed)
{
    QString name = area->objectName();
    name.replace(name.size() - 3, 3, QStringLiteral("_tf"));
    auto *field = area->findChild<QLabel *>(name);
    if (!field)
        return;
    // One keypad serves all the tiles: it is made at the first tap and pointed at the tapped label
    // before each opening.
    if (!calcTest)
        calcTest = new PopupCalcolatriceTest;
    calcTest->configure(field, commaAllowed);
    calcTest->apri(doc().popupLayer());
}

void TestParametriScreen::vel_select_test_params(QAbstractButton *area)
{
    select(area, true);
}

void TestParametriScreen::rv_select_test_params(QAbstractButton *area)
{
    // The repetitions are a whole number; the bounds take a fraction.
    select(area, area != rv_ripet_mc);
}

void TestParametriScreen::pa_select_test_params(QAbstractButton *area)
{
    // No comma here: intero would read "12,5" as 0.
    select(area, false);
}

void TestParametriScreen::for_select_test_params(QAbstractButton *area)
{
    select(area, true);
}

void TestParametriScreen::salva_vel()
{
    // The slider gives a double and the record takes a whole number; lround goes to the nearest
    // one, where a plain cast would turn 29.99 into 29.
    const int lungh = int(std::lround(m_pagine[0].manpower->getMisura()));
    esito(m_test.setAndSaveVel(lungh, StringUtility::getFloat(vel_min_tf->text()),
                               StringUtility::getFloat(vel_max_tf->text())));
}

// The distance goes over unrounded, unlike in the other three saves, because this slider's grid
// has halves such as 7.5.
void TestParametriScreen::salva_rv()
{
    esito(m_test.setAndSaveRV(m_pagine[1].manpower->getMisura(), intero(rv_ripet_tf),
                              StringUtility::getFloat(rv_min_tf->text()), StringUtility::getFloat(rv_max_tf->text())));
}

void TestParametriScreen::salva_pa()
{
    const int time = int(std::lround(m_pagine[2].manpower->getMisura()));
    esito(m_test.setAndSavePA(time, intero(pa_min_tf), intero(pa_max_tf)));
}

void TestParametriScreen::salva_for()
{
    const int steps = int(std::lround(m_pagine[3].manpower->getMisura()));
    esito(m_test.setAndSaveFor(steps, StringUtility::getFloat(for_min_tf->text()),
                               StringUtility::getFloat(for_max_tf->text())));
}

// Ends every save. A result other than zero shows the error and leaves the season's and the
// document's copies as they were; zero updates both and shows a message that closes by itself.
void TestParametriScreen::esito(int result)
{
    if (result != 0) {
        App::ok_popup(ERRORE_IMPREVISTO, doc().popupLayer());
        return;
    }
    TestStagione::salva(m_test);
    doc().test = m_test;
    App::timer_popup(doc().popupLayer(), SALVATA, App::TIMER_DEFAULT_MS);
}

void TestParametriScreen::esci()
{
    doc().showPosition(SceneNames::HOME, 1);
    // This second call decides where HOME ends up, at position 26, so the two must keep their
    // order.
    doc().showPosition(SceneNames::HOME, 26);
}
