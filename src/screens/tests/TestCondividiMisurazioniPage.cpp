/*
 * Lists the squad's measures in one test session. fillPagina reads the session's id and name from
 * the session store, fetches the results by that id and passes them to init_misurazioni_sessione,
 * which writes one player per row in squad order through testoMisura. The rows are made once and
 * reused at each entry. The session name is kept in a member because the snapshot needs it later.
 */
#include "TestCondividiMisurazioniPage.h"

#include "App.h"
#include "ProveTeste.h"
#include "Session.h"
#include "SessionKeys.h"
#include "screens/SceneNames.h"
#include "test_ses_misura.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"

#include <QLabel>

namespace {
const ReportPage::Names PageNames{QStringLiteral("snap_test_misure_btn"), QStringLiteral("exit_test"),
                                  QStringLiteral("change"), QStringLiteral("layout_test3")};

constexpr int NameHeight = 40;
constexpr int HeadHeight = 46;
constexpr int ColumnGap = 24;
constexpr int RowsPerColumn = TestCondividiMisurazioniPage::ROWS / 2;
// The measures' columns are wider than the ranking's: there is no mean after them.
constexpr int ColumnWidth = (ReportPage::CONTENT.width() - ColumnGap) / 2;
// The 60 is left free at the right of each column. Headings and rows both get this KindWidth,
// which keeps the numbers under their titles.
constexpr int KindWidth = (ColumnWidth - test_ses_misura::PLAYER_WIDTH - 60) / 4;
constexpr int HeadTop = ReportPage::CONTENT.top() + NameHeight + 6;
constexpr int RowsTop = HeadTop + HeadHeight + 2;
// bottom() + 1 is the real lower edge of a QRect. The division rounds down, so twenty rows never
// pass that edge.
constexpr int RowHeight = (ReportPage::CONTENT.bottom() + 1 - RowsTop) / RowsPerColumn;
} // namespace

TestCondividiMisurazioniPage::TestCondividiMisurazioniPage(DocumentClass &window)
    : TestCondividiPage(window, PageNames, SceneNames::TEST_INSERISCI)
{
    QWidget *piece = layoutPiece();
    m_caption = new QLabel(QStringLiteral("Sessione"), piece);
    m_caption->setObjectName(QStringLiteral("sessione_caption"));
    m_caption->setGeometry(CONTENT.x(), CONTENT.top(), 110, NameHeight);
    nome_sessione_tf = reportText(piece, 24, true);
    nome_sessione_tf->setObjectName(QStringLiteral("nome_sessione_tf"));
    nome_sessione_tf->setGeometry(CONTENT.x() + 110, CONTENT.top(), CONTENT.width() - 110, NameHeight);

    const ProveTeste::Colonne colonne{QStringLiteral("Giocatore"), test_ses_misura::PLAYER_WIDTH, KindWidth, QString()};
    teste = new ProveTeste(QString(), colonne, piece);
    teste2 = new ProveTeste(QStringLiteral("2"), colonne, piece);
    teste->setGeometry(CONTENT.x(), HeadTop, ColumnWidth, HeadHeight);
    teste2->setGeometry(CONTENT.x() + ColumnWidth + ColumnGap, HeadTop, ColumnWidth, HeadHeight);
    for (int i = 0; i < ROWS; ++i) {
        auto *row = new test_ses_misura(QStringLiteral("srow_") + QString::number(i), piece);
        row->setKindWidth(KindWidth);
        // Rows run down the first column and then down the second: with 20 per column, row 23 is
        // the fourth of the second.
        const int column = i / RowsPerColumn;
        row->setGeometry(CONTENT.x() + column * (ColumnWidth + ColumnGap), RowsTop + (i % RowsPerColumn) * RowHeight,
                         ColumnWidth, RowHeight);
        righe.append(row);
    }
}

// The measure is the first element of the stored pair, and it counts only if it is a text. A
// number there, such as the -1 used when the list is empty, means no measure and gives an empty
// text. A text that does not read as a number is shown unchanged.
QString TestCondividiMisurazioniPage::testoMisura(const QVariant &coppia)
{
    const QVariant misura = coppia.toList().value(0, -1);
    if (misura.typeId() != QMetaType::QString)
        return QString();
    bool ok = false;
    const double m = misura.toString().toDouble(&ok);
    return ok ? Test::numberText(m) : misura.toString();
}

void TestCondividiMisurazioniPage::fillPagina()
{
    // The stored list holds the id first and the name second. If it is missing, the id becomes -1
    // and the name stays empty.
    const QVariantList scelta = App::getSession().get(SessionKeys::SES_PROVA).toList();
    const int idSessione = scelta.value(0, -1).toInt();
    m_nomeSessione = scelta.value(1).toString();
    const MyDict risultati = test().get_voti_sessione(idSessione);
    teste->fill(test());
    teste2->fill(test());
    ReportLook::fit(nome_sessione_tf, m_nomeSessione, 24, 16);
    init_misurazioni_sessione(risultati);
}

void TestCondividiMisurazioniPage::init_misurazioni_sessione(const MyDict &risultati)
{
    const QList<Giocatore> &squadra = giocatori();
    for (int i = 0; i < ROWS; ++i) {
        test_ses_misura *row = righe.at(i);
        // Clearing comes before the squad check, so a row used by a larger squad earlier does not
        // keep its player. This is also why the loop continues past the last player instead of
        // stopping. Players past the fortieth are not shown.
        row->svuota();
        if (i >= squadra.size())
            continue;
        const Giocatore &g = squadra.at(i);
        row->giocatore_tf->setText(g.getCognNomPuntato());
        // A player without results gives an empty list; value(k) is then an invalid variant, which
        // testoMisura turns into an empty text.
        const QVariantList valori = risultati.get(g.getId()).toList();
        const QList<QLabel *> campi = row->campi();
        for (int k = 0; k < campi.size(); ++k)
            campi.at(k)->setText(testoMisura(valori.value(k)));
    }
}

void TestCondividiMisurazioniPage::templateChanged(int look)
{
    const ReportLook &l = ReportLook::of(look);
    ReportLook::style(m_caption, l.muted, 20, false);
    ReportLook::style(nome_sessione_tf, l.ink);
    teste->setTemplate(look);
    teste2->setTemplate(look);
    // Each column holds an even number of rows, so both start on the paper colour and their bands
    // line up across the page.
    for (int i = 0; i < ROWS; ++i)
        righe.at(i)->setTemplate(look, i % 2 == 1);
}

QString TestCondividiMisurazioniPage::snapshotBase() const
{
    return QStringLiteral("TestSesMisure");
}

QString TestCondividiMisurazioniPage::snapshotCustom() const
{
    // The name read at the last fill, empty before the first one.
    return m_nomeSessione;
}
