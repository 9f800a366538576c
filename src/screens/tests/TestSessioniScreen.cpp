/*
 * Draws the list of test sessions and keeps the record behind it in step in three places: m_test
 * here, the document's copy and the session's copy. Each entry runs setUp, which loads the record,
 * throws the old rows away and builds new ones. A change is tried on m_test first; only when that
 * succeeds do the rows follow and salvaTest pass the record on. Deleting and renaming take two
 * steps, with a box in between, so the second step must cope with a row or screen that has gone
 * meanwhile. ses_y holds the height of the stacked rows, which is where the next one goes.
 */
#include "TestSessioniScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "ProvaBadge.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "TestStagione.h"
#include "popup_rinomina_sessione.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "test_sessione.h"
#include "tools/Popup_si_annulla.h"
#include "widgets/ElidingLabel.h"
#include "widgets/SeasonHeading.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
using C = OrvaldaStyle::Color;

constexpr int Left = TestSessioniScreen::LISTA_X;
constexpr int KindTop = SeasonHeading::HEIGHT + 12;
constexpr int KindHeight = 74;
constexpr int KindGap = 16;
constexpr int HeadTop = KindTop + KindHeight + 6;
// The heads take what is left between the kind buttons and the list: 214 - 4 - 6 - 74 - 12 leaves
// 118 minus SeasonHeading::HEIGHT, so a taller heading squeezes this strip first.
constexpr int HeadHeight = TestSessioniScreen::LISTA_Y - HeadTop - 4;
constexpr int BottomTop = 730;
constexpr int BottomHeight = 58;

// The label lets mouse events through, so a tap on the text reaches the button it lies on.
QLabel *testo(const QString &text, QWidget *parent, const char *role)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("testRole", QLatin1String(role));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A kind button: the kind's title over its set-up, whose numbers are the screen's header fields.
QPushButton *pulsanteProva(const char *name, const QString &titolo, const QList<QWidget *> &riga, QWidget *parent)
{
    // The button's own caption stays empty because the labels in its layout do the writing.
    QPushButton *b = OrvaldaStyle::button(QLatin1String(name), QString(), OrvaldaStyle::Variant::Option, parent);
    b->setProperty("provaTest", true);
    auto *col = new QVBoxLayout(b);
    col->setContentsMargins(18, 6, 18, 6);
    col->setSpacing(0);
    col->addWidget(testo(titolo, b, "titolo"));
    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    for (QWidget *w : riga) {
        // The labels arrive as children of the screen. Moving them under the button makes it their
        // owner and lets its layout place them, while the screen's h_ pointers stay valid.
        w->setParent(b);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(w);
    }
    // The stretch takes the spare width, which keeps number and unit together at the left.
    line->addStretch(1);
    col->addLayout(line);
    return b;
}

// A number field starts empty; setUp writes its value at each entry.
QLabel *campo(const char *name, QWidget *parent)
{
    QLabel *label = testo(QString(), parent, "numero");
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TestSessioniScreen::TestSessioniScreen(DocumentClass &window) : Screen(window)
{
    m_heading = new SeasonHeading(this);

    h_vel_lungh_tf = campo("h_vel_lungh_tf", this);
    h_rv_ripet_tf = campo("h_rv_ripet_tf", this);
    h_rv_lungh_tf = campo("h_rv_lungh_tf", this);
    h_pa_time_tf = campo("h_pa_time_tf", this);
    h_for_steps_tf = campo("h_for_steps_tf", this);
    const auto unita = [this](const char *text) { return testo(QString::fromUtf8(text), this, "unita"); };
    velo_btn =
        pulsanteProva("velo_btn", Test::get_titolo_prova(Test::PROVE.at(0)), {h_vel_lungh_tf, unita(" metri")}, this);
    resvelo_btn = pulsanteProva("resvelo_btn", Test::get_titolo_prova(Test::PROVE.at(1)),
                                {h_rv_ripet_tf, unita(" x "), h_rv_lungh_tf, unita(" metri")}, this);
    potaero_btn =
        pulsanteProva("potaero_btn", Test::get_titolo_prova(Test::PROVE.at(2)), {h_pa_time_tf, unita(" minuti")}, this);
    forzaesplo_btn = pulsanteProva("forzaesplo_btn", Test::get_titolo_prova(Test::PROVE.at(3)),
                                   {h_for_steps_tf, unita(" stacchi")}, this);
    const QList<QPushButton *> prove{velo_btn, resvelo_btn, potaero_btn, forzaesplo_btn};
    // Four buttons have three gaps between them, so 48 pixels come off the list's width before it
    // is divided. The division drops a remainder of up to 3 pixels, which stays free at the right.
    const int kindWidth = (test_sessione::WIDTH - 3 * KindGap) / 4;
    for (int i = 0; i < 4; ++i)
        prove.at(i)->setGeometry(Left + i * (kindWidth + KindGap), KindTop, kindWidth, KindHeight);

    // The column heads: the sessions, and each kind's code over its badges.
    auto *testata = new QWidget(this);
    testata->setObjectName(QStringLiteral("testata_sessioni"));
    testata->setGeometry(Left, HeadTop, test_sessione::WIDTH, HeadHeight);
    QLabel *sessioni = testo(QStringLiteral("Sessioni di test"), testata, "colonna");
    sessioni->setGeometry(16, 0, 400, HeadHeight);
    for (int i = 0; i < 4; ++i) {
        QLabel *code = testo(Test::PROVE.at(i), testata, "colonna");
        code->setAlignment(Qt::AlignCenter);
        code->setStyleSheet(QStringLiteral("color: %1;").arg(ProvaBadge::coloreProva(i).name(QColor::HexRgb)));
        // The strip starts at the same x as the list, so offsets from test_sessione's badge
        // constants can be used here unchanged.
        code->setGeometry(test_sessione::BADGE_X + i * test_sessione::BADGE_STEP, 0, ProvaBadge::WIDTH, HeadHeight);
    }

    lista_sessioni_mc = new QWidget(this);
    lista_sessioni_mc->setObjectName(QStringLiteral("lista_sessioni_mc"));
    lista_sessioni_mc->setAttribute(Qt::WA_StyledBackground);
    // The rule names the list by its id; without the selector the border and background would pass
    // down to the rows and labels inside.
    lista_sessioni_mc->setStyleSheet(
        QStringLiteral("#lista_sessioni_mc { background: %1; border: 1px solid %2; }")
            .arg(OrvaldaStyle::color(C::Surface).name(), OrvaldaStyle::color(C::Border).name()));
    // The list is exactly as tall as the largest number of rows and does not scroll, so the limit
    // on sessions also keeps rows from falling outside it.
    lista_sessioni_mc->setGeometry(Left, LISTA_Y, test_sessione::WIDTH,
                                   Symbols::MAX_SESSIONI_TEST * test_sessione::HEIGHT);
    m_vuota = new QLabel(QStringLiteral("Nessuna sessione di test in questa stagione"), lista_sessioni_mc);
    m_vuota->setObjectName(QStringLiteral("sessioni_vuote"));
    m_vuota->setAlignment(Qt::AlignCenter);
    m_vuota->setGeometry(lista_sessioni_mc->rect());
    m_vuota->setAttribute(Qt::WA_TransparentForMouseEvents);

    add_sessione_btn = OrvaldaStyle::button(QStringLiteral("add_sessione_btn"), QStringLiteral("Nuova sessione"),
                                            OrvaldaStyle::Variant::Confirm, this);
    add_sessione_btn->setGeometry(Left, BottomTop, 260, BottomHeight);
    test_gioc_btn = OrvaldaStyle::button(QStringLiteral("test_gioc_btn"), QStringLiteral("Scheda giocatore"),
                                         OrvaldaStyle::Variant::Primary, this);
    test_gioc_btn->setGeometry(Left + 260 + 20, BottomTop, 260, BottomHeight);
    test_esci_btn = OrvaldaStyle::button(QStringLiteral("test_esci_btn"), QStringLiteral("Esci"),
                                         OrvaldaStyle::Variant::Neutral, this);
    test_esci_btn->setGeometry(Left + test_sessione::WIDTH - 180, BottomTop, 180, BottomHeight);
}

TestSessioniScreen::~TestSessioniScreen()
{
    // The rename box may lie in the popup layer; it goes with the visit.
    delete pp_rinom_ses;
}

void TestSessioniScreen::setUp(int)
{
    const std::optional<Test> test = TestStagione::carica();
    // Without a record there is nothing to show, so the visit ends at the home screen before any
    // field or row is touched.
    if (!test) {
        doc().showPosition(SceneNames::HOME, 1);
        return;
    }
    m_test = *test;
    doc().test = m_test;
    // carica has just returned a record, which it does only when the session holds a season, so
    // this value is a real one.
    const Stagione stagione = App::getSession().value<Stagione>(SessionKeys::CUR_STAGIONE);
    doc().stagione = stagione;
    m_heading->fill(stagione, App::get_mister());

    h_vel_lungh_tf->setText(Test::numberText(m_test.get_vel_lungh()));
    h_rv_ripet_tf->setText(Test::numberText(m_test.get_rv_ripet()));
    h_rv_lungh_tf->setText(Test::numberText(m_test.get_rv_lungh()));
    // The time is kept in seconds and shown in minutes. Dividing by 60.0 keeps the fraction: 90
    // gives 1.5, not 1.
    h_pa_time_tf->setText(Test::numberText(m_test.get_pa_time() / 60.0));
    h_for_steps_tf->setText(Test::numberText(m_test.get_for_steps()));

    sesrow = nullptr;
    delete pp_rinom_ses;
    // The rows are deleted at once, not later, because righe looks at the list's children and
    // would still find the old ones among the new.
    for (test_sessione *riga : righe())
        delete riga;
    // Back to the top, or the new rows would start below the place of the deleted ones.
    ses_y = 0;

    add_sessione_btn->setVisible(m_test.get_sessioni().size() < Symbols::MAX_SESSIONI_TEST);
    for (const Test::Sessione &s : m_test.get_sessioni())
        addRigaSessione(s.id, s.nome, s.conteggi);
    aggiornaVuota();

    wire(add_sessione_btn, &TestSessioniScreen::add_sessione);
    wire(test_esci_btn, &TestSessioniScreen::esci);
    wire(test_gioc_btn, &TestSessioniScreen::goto_test_giocatore);
    wire(velo_btn, &TestSessioniScreen::goto_velo);
    wire(resvelo_btn, &TestSessioniScreen::goto_resvelo);
    wire(potaero_btn, &TestSessioniScreen::goto_potaero);
    wire(forzaesplo_btn, &TestSessioniScreen::goto_forzaesplo);
}

// Child order is not screen order by rule, so the rows are sorted by y. canc_sessione_action
// relies on getting them from the top down.
QList<test_sessione *> TestSessioniScreen::righe() const
{
    QList<test_sessione *> out = lista_sessioni_mc->findChildren<test_sessione *>(Qt::FindDirectChildrenOnly);
    std::sort(out.begin(), out.end(), [](const test_sessione *a, const test_sessione *b) { return a->y() < b->y(); });
    return out;
}

void TestSessioniScreen::addRigaSessione(int idSessione, const QString &nome, const std::array<int, 4> &conteggi)
{
    auto *riga = new test_sessione(doc(), lista_sessioni_mc);
    riga->setSessione(idSessione, nome, conteggi);
    // The row goes at the current end of the stack and then moves that end down by its own height,
    // so a fourth row of height 50 lands at 150 and leaves ses_y at 200.
    riga->move(0, ses_y);
    ses_y += riga->height();
    // The handlers hold a guarded pointer, which turns null when the row is deleted, and then do
    // nothing.
    QPointer<test_sessione> guarded(riga);
    connect(riga->canc_sessione_btn, &QAbstractButton::clicked, this, [this, guarded] {
        ErrorGuard::run("TestSessioniScreen::canc_sessione", [&] {
            if (guarded)
                canc_sessione(guarded);
        });
    });
    connect(riga, &test_sessione::nomeToccato, this, [this, guarded] {
        ErrorGuard::run("TestSessioniScreen::popup_rinomina_sess", [&] {
            if (guarded)
                popup_rinomina_sess(guarded);
        });
    });
    // A child added to a parent that is already visible stays hidden until it is shown.
    riga->show();
    aggiornaVuota();
}

void TestSessioniScreen::add_sessione()
{
    // Repeats the limit that hides the button, so a call from elsewhere cannot go past it either.
    if (m_test.get_sessioni().size() >= Symbols::MAX_SESSIONI_TEST)
        return;
    // The number is the count plus one: with two sessions held the new one is "Sessione 3". Rows
    // are told apart by id, not by this name.
    const QString nome = NOME_SESSIONE + QString::number(m_test.get_sessioni().size() + 1);
    int id = -1;
    try {
        id = m_test.add_sessione(nome);
    } catch (const std::exception &e) {
        // A failure ends here, before the record is passed on and before a row appears.
        qDebug() << "add_sessione:" << e.what();
        errore();
        return;
    }
    salvaTest();
    // No counts are given, so the four badges start from zero.
    addRigaSessione(id, nome);
    if (m_test.get_sessioni().size() == Symbols::MAX_SESSIONI_TEST)
        add_sessione_btn->hide();
}

void TestSessioniScreen::canc_sessione(test_sessione *riga)
{
    const int idSessione = riga->idSessione();
    // The answer comes later, so the callback carries the session's id instead of a row pointer
    // and checks that the screen still exists.
    QPointer<TestSessioniScreen> self(this);
    new Popup_si_annulla(doc().popupLayer(), DOMANDA_CANCELLA, [self, idSessione] {
        if (self)
            self->canc_sessione_action(idSessione);
    });
}

void TestSessioniScreen::canc_sessione_action(int idSessione)
{
    // The row goes only once the session has left the database: a failed deletion keeps it all.
    if (m_test.elimina_sessione(idSessione) != 0) {
        errore();
        return;
    }
    salvaTest();
    test_sessione *cancellata = nullptr;
    // Rows above the deleted one stay put and those below move up by its height. With rows of
    // height 50 at 0, 50 and 100, deleting the second moves the third to 50 and takes ses_y from
    // 150 to 100.
    for (test_sessione *riga : righe()) {
        if (riga->idSessione() == idSessione) {
            cancellata = riga;
            ses_y -= riga->height();
        } else if (cancellata) {
            riga->move(riga->x(), riga->y() - cancellata->height());
        }
    }
    if (cancellata) {
        if (sesrow == cancellata)
            sesrow = nullptr;
        // Deleted only after the loop, which still reads its height for each row below.
        delete cancellata;
    }
    // One session fewer means there is room again, whether or not the button was hidden.
    add_sessione_btn->show();
    aggiornaVuota();
}

void TestSessioniScreen::popup_rinomina_sess(test_sessione *riga)
{
    // The box is made and its OK wired once; later renames in the same visit reuse both.
    if (!pp_rinom_ses) {
        pp_rinom_ses = new popup_rinomina_sessione;
        wire(pp_rinom_ses->ok_btn, &TestSessioniScreen::rinomina_sessione);
    }
    // The box knows nothing of rows, so the target is remembered here for rinomina_sessione to
    // pick up on OK.
    sesrow = riga;
    pp_rinom_ses->apri(doc().popupLayer(), riga->nomeSessione());
}

void TestSessioniScreen::rinomina_sessione()
{
    if (!pp_rinom_ses)
        return;
    const QString nome = pp_rinom_ses->nome_tf->text();
    // Closed before the rename is tried, so an error message does not share the layer with the
    // box.
    pp_rinom_ses->chiudi();
    // sesrow is null if its row was deleted while the box was open; the typed name is then
    // dropped.
    if (!sesrow)
        return;
    try {
        m_test.rinomina_sessione(sesrow->idSessione(), nome);
    } catch (const std::exception &e) {
        qDebug() << "rinomina_sessione:" << e.what();
        errore();
        return;
    }
    // Reached only after the rename has succeeded, so on failure the row keeps its old name.
    sesrow->etich_ses_tf->setText(nome);
    sesrow->etich_ses_tf->update();
    salvaTest();
}

void TestSessioniScreen::goto_test_giocatore()
{
    doc().showPosition(SceneNames::TEST_CONDIVIDI_GIOCATORE, 1);
}

void TestSessioniScreen::esci()
{
    doc().showPosition(SceneNames::HOME, 1);
}

// The four kinds open positions 2 to 5 in the order of Test::PROVE: index 0 opens 2, index 3 opens
// 5.
void TestSessioniScreen::goto_velo()
{
    doc().showPosition(SceneNames::TEST, 2);
}

void TestSessioniScreen::goto_resvelo()
{
    doc().showPosition(SceneNames::TEST, 3);
}

void TestSessioniScreen::goto_potaero()
{
    doc().showPosition(SceneNames::TEST, 4);
}

void TestSessioniScreen::goto_forzaesplo()
{
    doc().showPosition(SceneNames::TEST, 5);
}

// Call after each successful change to m_test; otherwise the session and the document keep the
// earlier record.
void TestSessioniScreen::salvaTest()
{
    TestStagione::salva(m_test);
    doc().test = m_test;
}

void TestSessioniScreen::errore()
{
    App::ok_popup(ERRORE_IMPREVISTO, doc().popupLayer());
}

// Counts the rows on screen, not the record's sessions, so it must run after rows are added or
// deleted.
void TestSessioniScreen::aggiornaVuota()
{
    m_vuota->setVisible(righe().isEmpty());
}
