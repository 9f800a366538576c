/*
 * Lays out the ranking of one test session on a report page and fills it again at each entry. The
 * constructor builds the headings and a fixed set of rows; fillPagina then reads the chosen
 * session, asks the test record for its results and passes them to init_voti_sessione. There
 * classifica joins the results to the squad and sorts the lines, and testoVoto turns each vote
 * into text. The session's name read in fillPagina is also what snapshotCustom returns, so it is
 * empty until the page has been filled.
 */
#include "TestCondividiSessioniPage.h"

#include "App.h"
#include "ProveTeste.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "screens/SceneNames.h"
#include "test_ses_statoforma.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"
#include "widgets/test1_5star_154.h"

#include <QLabel>

#include <algorithm>

namespace {
const ReportPage::Names PageNames{QStringLiteral("snap_test_ses_btn"), QStringLiteral("exit4_test"),
                                  QStringLiteral("change"), QStringLiteral("layout_test2")};
} // namespace

// The session's name, then two columns of twenty rows under their heading.
namespace SessioniLayout {
constexpr int NameHeight = 40;
constexpr int HeadHeight = 46;
constexpr int ColumnGap = 24;
constexpr int Columns = 2;
constexpr int RowsPerColumn = TestCondividiSessioniPage::ROWS / Columns;
constexpr int ColumnWidth = (ReportPage::CONTENT.width() - ColumnGap) / Columns;
constexpr int HeadTop = ReportPage::CONTENT.top() + NameHeight + 6;
constexpr int RowsTop = HeadTop + HeadHeight + 2;
// QRect::bottom() is the last pixel line inside the rectangle, so the 1 gives back the full
// height. The division drops any remainder, which keeps the twenty rows within the content.
constexpr int RowHeight = (ReportPage::CONTENT.bottom() + 1 - RowsTop) / RowsPerColumn;
} // namespace SessioniLayout

TestCondividiSessioniPage::TestCondividiSessioniPage(DocumentClass &window)
    : TestCondividiPage(window, PageNames, SceneNames::TEST)
{
    using namespace SessioniLayout;
    QWidget *piece = layoutPiece();
    m_caption = new QLabel(QStringLiteral("Sessione"), piece);
    m_caption->setObjectName(QStringLiteral("sessione_caption"));
    m_caption->setGeometry(CONTENT.x(), CONTENT.top(), 110, NameHeight);
    nome_sessione_tf = reportText(piece, 24, true);
    nome_sessione_tf->setObjectName(QStringLiteral("nome_sessione_tf"));
    nome_sessione_tf->setGeometry(CONTENT.x() + 110, CONTENT.top(), CONTENT.width() - 110, NameHeight);

    const ProveTeste::Colonne colonne{QStringLiteral("Giocatore"), test_ses_misura::PLAYER_WIDTH,
                                      test_ses_misura::KIND_WIDTH, QStringLiteral("Media")};
    teste = new ProveTeste(QString(), colonne, piece);
    teste2 = new ProveTeste(QStringLiteral("2"), colonne, piece);
    teste->setGeometry(CONTENT.x(), HeadTop, ColumnWidth, HeadHeight);
    teste2->setGeometry(CONTENT.x() + ColumnWidth + ColumnGap, HeadTop, ColumnWidth, HeadHeight);
    for (int i = 0; i < ROWS; ++i) {
        auto *row = new test_ses_statoforma(QStringLiteral("row_") + QString::number(i), piece);
        const int column = i / RowsPerColumn;
        row->setGeometry(CONTENT.x() + column * (ColumnWidth + ColumnGap), RowsTop + (i % RowsPerColumn) * RowHeight,
                         ColumnWidth, RowHeight);
        righe.append(row);
    }
}

// The comparison has to stay strict, as std::stable_sort requires: with >= two equal means would
// each come before the other.
bool TestCondividiSessioniPage::sortTestResult(const Voce &a, const Voce &b)
{
    return a.media > b.media;
}

QString TestCondividiSessioniPage::testoVoto(const QVariant &coppia)
{
    // A missing pair or vote reads as -1 and ends as empty text. A vote stored as a string is
    // shown as it stands, and one that is no number gives SENZA_VOTO: {-1, -1} gives "", while
    // {12.5, 7} gives the text of 7.
    const QVariant voto = coppia.toList().value(1, -1);
    if (voto.typeId() == QMetaType::QString)
        return voto.toString();
    bool ok = false;
    const double v = voto.toDouble(&ok);
    if (!ok)
        return Symbols::SENZA_VOTO;
    return v == -1 ? QString() : Test::numberText(v);
}

QList<TestCondividiSessioniPage::Voce> TestCondividiSessioniPage::classifica(const QList<Giocatore> &giocatori,
                                                                             const MyDict &risultati)
{
    // Stands in for a player without results; it has the same five places as a real entry, so the
    // code below needs no separate case.
    static const QVariantList Nessuno{QVariantList{-1, -1}, QVariantList{-1, -1}, QVariantList{-1, -1},
                                      QVariantList{-1, -1}, -1.0};
    QList<Voce> voci;
    for (const Giocatore &g : giocatori) {
        Voce v;
        v.giocatore = g.getCognNomPuntato();
        v.valori = risultati.exists(g.getId()) ? risultati.get(g.getId()).toList() : Nessuno;
        bool ok = false;
        v.media = v.valori.value(4, -1).toDouble(&ok);
        // An unreadable mean counts as -1, which sorts the player below the real means.
        if (!ok)
            v.media = -1;
        voci.append(v);
    }
    std::stable_sort(voci.begin(), voci.end(), sortTestResult);
    return voci;
}

void TestCondividiSessioniPage::fillPagina()
{
    const QVariantList scelta = App::getSession().get(SessionKeys::SESSIONE_TEST).toList();
    m_idSessione = scelta.value(0, -1).toInt();
    m_nomeSessione = scelta.value(1).toString();
    teste->fill(test());
    teste2->fill(test());
    const MyDict risultati = test().get_voti_sessione(m_idSessione);
    ReportLook::fit(nome_sessione_tf, m_nomeSessione, 24, 16);
    init_voti_sessione(risultati);
}

void TestCondividiSessioniPage::init_voti_sessione(const MyDict &risultati)
{
    const QList<Voce> voci = classifica(giocatori(), risultati);
    // The loop goes over the rows, not the players, so that rows left over from a longer squad are
    // cleared.
    for (int i = 0; i < ROWS; ++i) {
        test_ses_statoforma *row = righe.at(i);
        if (i >= voci.size()) {
            row->svuota();
            continue;
        }
        const Voce &v = voci.at(i);
        row->giocatore_tf->setText(v.giocatore);
        const QList<QLabel *> campi = row->campi();
        for (int k = 0; k < campi.size(); ++k)
            campi.at(k)->setText(testoVoto(v.valori.value(k)));
        row->avg_voto_mc->set_voto(v.media);
    }
}

void TestCondividiSessioniPage::templateChanged(int look)
{
    const ReportLook &l = ReportLook::of(look);
    ReportLook::style(m_caption, l.muted, 20, false);
    ReportLook::style(nome_sessione_tf, l.ink);
    teste->setTemplate(look);
    teste2->setTemplate(look);
    // Every second row gets the alternate look. Twenty rows to a column is an even number, so rows
    // 0 and 20 start both columns alike.
    for (int i = 0; i < ROWS; ++i)
        righe.at(i)->setTemplate(look, i % 2 == 1);
}

QString TestCondividiSessioniPage::snapshotBase() const
{
    return QStringLiteral("TestSesVoti");
}

QString TestCondividiSessioniPage::snapshotCustom() const
{
    return m_nomeSessione;
}
