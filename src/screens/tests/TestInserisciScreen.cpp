/*
 * Lets the user type one test kind's measures for a whole squad with an on-screen keypad. setUp
 * loads the test record, the chosen session and kind and the stored measures, then rebuilds the
 * rows and wires the buttons. A tap on a row makes it voto_target through focus_voto, and press
 * edits the text of that row, so the keypad and the list meet only in this pointer. save_voti_test
 * reads the rows back and hands them to the test record; on success the record is copied to the
 * season and the document. Each failed check in setUp shows another scene and returns before rows
 * are built.
 */
#include "TestInserisciScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "TestStagione.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoTest.h"
#include "entity/Stagione.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "voto_test.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ScrollPane.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {
using C = OrvaldaStyle::Color;

constexpr int BandHeight = 96;
constexpr int PaneX = 40;
constexpr int PaneY = BandHeight + 20;
constexpr int PaneWidth = voto_test::WIDTH + 45 + 2;
// Eleven rows are visible at once; a longer squad scrolls.
constexpr int PaneHeight = 11 * voto_test::HEIGHT + 2;
constexpr int PadX = 780;
constexpr int PadWidth = 1240 - PadX;
constexpr int KeyGap = 14;
// Three keys and two gaps fill the pad exactly: (460 - 28) / 3 = 144.
constexpr int KeyWidth = (PadWidth - 2 * KeyGap) / 3;
constexpr int KeyHeight = 96;
constexpr int HintHeight = 44;
constexpr int KeysTop = PaneY + HintHeight + 8;
// Four rows of keys with three gaps between them, then a margin: 168 + 384 + 42 + 24 = 618.
constexpr int SaveTop = KeysTop + 4 * KeyHeight + 3 * KeyGap + 24;
constexpr int SaveHeight = 72;
// The two exit buttons are 60 high, so they end level with the pane's lower edge.
constexpr int ExitTop = PaneY + PaneHeight - 60;

const QString Virgola = QStringLiteral(",");

// The delete key's mark, drawn here: a key cap pointing left with a cross in it.
QIcon iconaCancella()
{
    QPixmap pixmap(64, 44);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = OrvaldaStyle::color(C::Primary);
    p.setPen(QPen(color, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPolygonF cap({QPointF(4, 22), QPointF(20, 4), QPointF(60, 4), QPointF(60, 40), QPointF(20, 40)});
    p.drawPolygon(cap);
    p.drawLine(QPointF(30, 14), QPointF(46, 30));
    p.drawLine(QPointF(46, 14), QPointF(30, 30));
    return QIcon(pixmap);
}

} // namespace

TestInserisciScreen::TestInserisciScreen(DocumentClass &window) : Screen(window)
{
    auto *fascia = new QFrame(this);
    fascia->setObjectName(QStringLiteral("fascia"));
    fascia->setGeometry(0, 0, OrvaldaStyle::STAGE_WIDTH, BandHeight);
    titolo_prova_tf = new ElidingLabel(fascia, 30, true, OrvaldaStyle::color(C::TextOnDark));
    titolo_prova_tf->setObjectName(QStringLiteral("titolo_prova_tf"));
    titolo_prova_tf->setGeometry(PaneX, 12, 560, 40);
    misura_prova_tf = new ElidingLabel(fascia, 22, false, OrvaldaStyle::color(C::Accent));
    misura_prova_tf->setObjectName(QStringLiteral("misura_prova_tf"));
    misura_prova_tf->setGeometry(PaneX, 54, 560, 30);
    auto *didascalia = new ElidingLabel(fascia, 17, false, OrvaldaStyle::color(C::Border));
    didascalia->setObjectName(QStringLiteral("didascalia_sessione"));
    didascalia->setText(QStringLiteral("Sessione"));
    didascalia->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    didascalia->setGeometry(640, 14, 600, 26);
    nome_sessione_tf = new ElidingLabel(fascia, 26, true, OrvaldaStyle::color(C::TextOnDark));
    nome_sessione_tf->setObjectName(QStringLiteral("nome_sessione_tf"));
    nome_sessione_tf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nome_sessione_tf->setGeometry(640, 42, 600, 40);

    // The shared pane: a 45-wide bar with 45-high arrow buttons at its ends.
    Pane_test = new ScrollPane(this);
    Pane_test->setObjectName(QStringLiteral("Pane_test"));
    Pane_test->setGeometry(PaneX, PaneY, PaneWidth, PaneHeight);
    Pane_test->verticalScrollBar()->setSingleStep(voto_test::HEIGHT);
    test_list_mc = new QWidget;
    test_list_mc->setObjectName(QStringLiteral("test_list_mc"));
    test_list_mc->resize(voto_test::WIDTH, 0);
    // The pane owns the list from the start: a screen left before its set-up must not leave it behind.
    Pane_test->setWidget(test_list_mc);

    auto *suggerimento = new QLabel(QStringLiteral("Tocca un giocatore, poi digita la misura"), this);
    suggerimento->setObjectName(QStringLiteral("suggerimento_tf"));
    suggerimento->setAlignment(Qt::AlignCenter);
    suggerimento->setGeometry(PadX, PaneY, PadWidth, HintHeight);

    // 7 8 9 / 4 5 6 / 1 2 3 / , 0 delete, as on a phone's number pad.
    for (int d = 0; d <= 9; ++d) {
        QPushButton *b =
            OrvaldaStyle::button(QStringLiteral("C%1").arg(d), QString::number(d), OrvaldaStyle::Variant::Option, this);
        // Appending in digit order makes tasti_cifra[d] the key of digit d, which the keypad order
        // below depends on. The object name, C and the digit, is what press later decodes.
        tasti_cifra.append(b);
    }
    C_virgola = OrvaldaStyle::button(QStringLiteral("C_virgola"), Virgola, OrvaldaStyle::Variant::Option, this);
    C_cancella = OrvaldaStyle::button(QStringLiteral("C_cancella"), QString(), OrvaldaStyle::Variant::Option, this);
    C_cancella->setIcon(iconaCancella());
    C_cancella->setIconSize(QSize(48, 33));
    const QList<QPushButton *> ordine{tasti_cifra[7], tasti_cifra[8], tasti_cifra[9], tasti_cifra[4],
                                      tasti_cifra[5], tasti_cifra[6], tasti_cifra[1], tasti_cifra[2],
                                      tasti_cifra[3], C_virgola,      tasti_cifra[0], C_cancella};
    // The place in the list gives the place on the pad: i = 10, the zero, falls in column 10 % 3 =
    // 1 and row 10 / 3 = 3, at x 780 + 158 = 938 and y 168 + 330 = 498.
    for (int i = 0; i < ordine.size(); ++i) {
        QPushButton *b = ordine.at(i);
        b->setProperty("tasto", true);
        b->setGeometry(PadX + (i % 3) * (KeyWidth + KeyGap), KeysTop + (i / 3) * (KeyHeight + KeyGap), KeyWidth,
                       KeyHeight);
    }

    test_salva_btn = OrvaldaStyle::button(QStringLiteral("test_salva_btn"), QStringLiteral("Salva le misure"),
                                          OrvaldaStyle::Variant::Confirm, this);
    test_salva_btn->setGeometry(PadX, SaveTop, PadWidth, SaveHeight);
    const int half = (PadWidth - KeyGap) / 2;
    test_misurazioni = OrvaldaStyle::button(QStringLiteral("test_misurazioni"), QStringLiteral("Misurazioni"),
                                            OrvaldaStyle::Variant::Primary, this);
    test_misurazioni->setGeometry(PadX, ExitTop, half, 60);
    test1_esci = OrvaldaStyle::button(QStringLiteral("test1_esci"), QStringLiteral("Esci"),
                                      OrvaldaStyle::Variant::Neutral, this);
    test1_esci->setGeometry(PadX + half + KeyGap, ExitTop, half, 60);
}

void TestInserisciScreen::setUp(int)
{
    Session &session = App::getSession();
    const std::optional<Test> test = TestStagione::carica();
    if (!test) {
        doc().showPosition(SceneNames::HOME, 1);
        return;
    }
    m_test = *test;
    doc().test = m_test;
    doc().stagione = session.value<Stagione>(SessionKeys::CUR_STAGIONE);
    const QVariantList scelta = session.get(SessionKeys::SES_PROVA).toList();
    // The choice must hold the session's id, its name and the kind. The size is tested first
    // because at(2) on a shorter list is out of range; a kind that get_voto_index does not know is
    // turned away as well.
    if (scelta.size() < 3 || DaoTest::get_voto_index(scelta.at(2).toString()) < 0) {
        doc().showPosition(SceneNames::TEST, 1);
        return;
    }

    ses_id = scelta.at(0).toInt();
    nome_sessione_tf->setText(scelta.at(1).toString());
    tipo_prova = scelta.at(2).toString();
    titolo_prova_tf->setText(Test::get_titolo_prova(tipo_prova));
    misura_prova_tf->setText(m_test.get_misura_prova(tipo_prova));

    try {
        voti_sessione = DaoTest::getVotiSessione(ses_id, tipo_prova);
    } catch (const std::exception &e) {
        // Empty rows saved over measures that could not be read would clear them: the entry stays shut.
        qDebug() << "TestInserisciScreen: measures not read:" << e.what();
        doc().showPosition(SceneNames::TEST, 1);
        App::ok_popup(ERRORE, doc().popupLayer());
        return;
    }
    // With no target the keys do nothing until a row of the new list is tapped.
    voto_target = nullptr;
    init_voti_test();
    init_calcolatrice();
    wire(test_salva_btn, &TestInserisciScreen::save_voti_test);
    wire(test_misurazioni, &TestInserisciScreen::goto_misurazioni);
    wire(test1_esci, &TestInserisciScreen::goto_sessioni);
    if (Pane_test->widget() != test_list_mc)
        Pane_test->setWidget(test_list_mc);
    Pane_test->verticalScrollBar()->setValue(0);
}

// The order comes from each row's y, which init_voti_test assigns, and not from the child list,
// whose order changes when a widget is raised.
QList<voto_test *> TestInserisciScreen::righe() const
{
    QList<voto_test *> out = test_list_mc->findChildren<voto_test *>(Qt::FindDirectChildrenOnly);
    std::sort(out.begin(), out.end(), [](const voto_test *a, const voto_test *b) { return a->y() < b->y(); });
    return out;
}

void TestInserisciScreen::init_voti_test()
{
    // righe returns a list of its own, so deleting the rows does not disturb the loop. Without
    // this step a second visit would add its rows on top of the old ones.
    for (voto_test *riga : righe())
        delete riga;
    // The players come from the season held in the session, and are read from the database when
    // that season carries none.
    const Stagione stagione = App::getSession().value<Stagione>(SessionKeys::CUR_STAGIONE);
    const QList<Giocatore> giocatori =
        stagione.hasGiocatori() ? stagione.getGiocatori() : DaoGiocatore::getGiocatoriByIdStagione(stagione.getId());
    int y = 0;
    for (const Giocatore &g : giocatori) {
        auto *riga = new voto_test(test_list_mc);
        QString misura = voti_sessione.get(g.getId()).toString();
        // The keypad types a comma and press looks for a comma, so a stored 12.5 has to appear as
        // 12,5; with the point left in, a second separator could be typed.
        misura.replace(QLatin1Char('.'), QLatin1Char(','));
        riga->setGiocatore(g.getId(), g.getCognome() + QLatin1Char(' ') + g.getNome(), misura);
        riga->move(0, y);
        y += riga->height();
        // The handler keeps a guarded pointer, which turns null when the row is deleted by a
        // rebuild.
        QPointer<voto_test> guarded(riga);
        connect(riga, &voto_test::toccato, this, [this, guarded] {
            ErrorGuard::run("TestInserisciScreen::focus_voto", [&] {
                if (guarded)
                    focus_voto(guarded);
            });
        });
        // A child added to a parent that is already visible stays hidden until it is shown.
        riga->show();
    }
    // The list takes the summed height of its rows, from which the pane works out how far to
    // scroll; an empty squad gives height 0.
    test_list_mc->resize(voto_test::WIDTH, y);
}

// Keeps at most one row focused. Tapping row A and then row B moves the focus to B, and tapping B
// again leaves no target.
void TestInserisciScreen::focus_voto(voto_test *riga)
{
    if (voto_target == riga) {
        riga->unfocus_me();
        voto_target = nullptr;
        return;
    }
    if (voto_target)
        voto_target->unfocus_me();
    riga->focus_me();
    voto_target = riga;
}

// setUp calls this at every entry, but the keys live as long as the screen. The property marks a
// key as connected; without it a second visit would connect the key again and one press would type
// two digits.
void TestInserisciScreen::init_calcolatrice()
{
    QList<QPushButton *> tasti = tasti_cifra;
    tasti << C_virgola << C_cancella;
    for (QPushButton *b : tasti) {
        if (b->property("_tasto_collegato").toBool())
            continue;
        b->setProperty("_tasto_collegato", true);
        const QString nome = b->objectName();
        connect(b, &QAbstractButton::clicked, this,
                [this, nome] { ErrorGuard::run("TestInserisciScreen::press", [&] { press(nome); }); });
    }
}

// Edits the focused row as text, one key at a time. From an empty row the keys comma, 5, delete
// give "0,", then "0,5", then "0,". A key that would break the length limit or add a second comma
// leaves the text unchanged.
void TestInserisciScreen::press(const QString &tasto)
{
    if (!voto_target)
        return;
    QString valore = voto_target->voto_tf->text();
    if (tasto == C_cancella->objectName()) {
        // Chopping an empty text leaves it empty, so delete needs no check.
        valore.chop(1);
    } else if (tasto == C_virgola->objectName()) {
        // The comma counts towards the five characters: "1234" still takes one, "12345" does not.
        if (valore.size() >= MAX_LEN || valore.contains(Virgola))
            return;
        // A leading comma gets a zero before it, so the text always starts with a digit.
        if (valore.isEmpty())
            valore = QStringLiteral("0");
        valore += Virgola;
    } else {
        // "C7" becomes "7". A name that leaves more than one character, or something other than a
        // digit, is ignored.
        const QString cifra = tasto.mid(1);
        if (cifra.size() != 1 || !cifra.at(0).isDigit() || valore.size() >= MAX_LEN)
            return;
        valore += cifra;
    }
    voto_target->voto_tf->setText(valore);
}

void TestInserisciScreen::save_voti_test()
{
    QMap<int, double> voti;
    const QList<voto_test *> tutte = righe();
    // The rows are read from the bottom up and QMap::insert replaces an existing key, so if a
    // player's id stood on two rows the upper row would win.
    for (auto it = tutte.crbegin(); it != tutte.crend(); ++it) {
        double voto = (*it)->get_voto();
        // A row that reads as zero is handed over as -1, so 0 is not passed on as a measure.
        if (voto == 0)
            voto = -1;
        voti.insert((*it)->idGiocatore(), voto);
    }
    // Zero means the save went through, and only then do the season and the document take the
    // record. After a failure the rows keep what was typed, since nothing here rebuilds them.
    if (m_test.set_and_save_voti(ses_id, tipo_prova, voti) == 0) {
        TestStagione::salva(m_test);
        doc().test = m_test;
        App::ok_popup(SALVATI, doc().popupLayer());
    } else {
        App::ok_popup(ERRORE, doc().popupLayer());
    }
}

void TestInserisciScreen::goto_misurazioni()
{
    doc().showPosition(SceneNames::TEST_CONDIVIDI_MISURAZIONI, 1);
}

void TestInserisciScreen::goto_sessioni()
{
    doc().showPosition(SceneNames::TEST, 1);
}
