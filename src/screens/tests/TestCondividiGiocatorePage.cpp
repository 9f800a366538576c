/*
 * Shows one player's data, votes and measures over the season's sessions. fillPagina runs at each
 * entry: it rebuilds the picker from the current players and looks up the player held in the
 * session store, then either loads him or clears the sheet and opens the picker. A choice in the
 * picker goes through scelta to carica_test_giocatore, which fills the sheet and stores the player
 * for the next entry. m_giocatore tells whether a player is loaded, and closing the picker and
 * naming the snapshot depend on it. The picker moves between the page and the popup layer, so it
 * is held by a QPointer.
 */
#include "TestCondividiGiocatorePage.h"

#include "App.h"
#include "DocumentClass.h"
#include "ProveTeste.h"
#include "RigaTestGiocatore.h"
#include "Session.h"
#include "SessionKeys.h"
#include "screens/SceneNames.h"
#include "tools/PopupLayer.h"
#include "tools/popup_schedagiocatore.h"
#include "utils/ErrorGuard.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"
#include "widgets/RoundedPanel.h"
#include "widgets/inserisci_foto_150.h"
#include "widgets/test1_5star_154.h"
#include "widgets/up_down_152.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {
const ReportPage::Names PageNames{QStringLiteral("snap_test_giocatore_btn"), QStringLiteral("exit_test"),
                                  QStringLiteral("change"), QStringLiteral("layout_test1")};

// The left column: the photo with the player's data beside it, the votes below; the sessions'
// table on the right.
constexpr int Top = ReportPage::CONTENT.top() + 12;
constexpr int DataLeft = ReportPage::CONTENT.x() + 156 + 24;
constexpr int LeftWidth = 540;
constexpr int DataWidth = ReportPage::CONTENT.x() + LeftWidth - DataLeft;
constexpr int DataLine = 52;
constexpr int VotiTop = Top + 211 + 20;
constexpr int VotoLine = 54;
constexpr int TableLeft = ReportPage::CONTENT.x() + LeftWidth + 40;
// QRect::right() is x + width - 1, so the added 1 gives the real right edge.
constexpr int TableWidth = ReportPage::CONTENT.right() + 1 - TableLeft;
// Whole-number division: up to 3 pixels may stay unused at the right of the table.
constexpr int KindWidth = (TableWidth - RigaTestGiocatore::NAME_WIDTH) / 4;
constexpr int HeadHeight = 50;
constexpr int RowHeight = 56;
constexpr int PickerBar = 40;

} // namespace

TestCondividiGiocatorePage::TestCondividiGiocatorePage(DocumentClass &window)
    : TestCondividiPage(window, PageNames, SceneNames::TEST)
{
    QWidget *piece = layoutPiece();
    show_popup_giocatori_test_mc = new inserisci_foto_150(piece);
    show_popup_giocatori_test_mc->setObjectName(QStringLiteral("show_popup_giocatori_test_mc"));
    show_popup_giocatori_test_mc->setAddSign(false);
    show_popup_giocatori_test_mc->move(CONTENT.x(), Top);

    const char *captions[] = {"Nome", "Cognome", "Anno di nascita", "Ruolo"};
    QList<QLabel *> values;
    for (int i = 0; i < 4; ++i) {
        auto *caption = new QLabel(QString::fromUtf8(captions[i]), piece);
        caption->setGeometry(DataLeft, Top + i * DataLine, DataWidth, 18);
        m_captions.append(caption);
        ElidingLabel *value = reportText(piece, 22, true);
        value->setGeometry(DataLeft, Top + i * DataLine + 18, DataWidth, 30);
        values.append(value);
    }
    // The casts hold because each value was made by reportText, which returns an ElidingLabel; the
    // list merely keeps them as QLabel. The indexes follow the order of captions.
    scheda_nome_tf = static_cast<ElidingLabel *>(values.at(0));
    scheda_cognome_tf = static_cast<ElidingLabel *>(values.at(1));
    scheda_anno_tf = values.at(2);
    scheda_ruolo_tf = static_cast<ElidingLabel *>(values.at(3));
    scheda_nome_tf->setObjectName(QStringLiteral("scheda_nome_tf"));
    scheda_cognome_tf->setObjectName(QStringLiteral("scheda_cognome_tf"));
    scheda_anno_tf->setObjectName(QStringLiteral("scheda_anno_tf"));
    scheda_ruolo_tf->setObjectName(QStringLiteral("scheda_ruolo_tf"));

    // The panel behind the votes, in the template's band colour.
    m_votiBox = new RoundedPanel(piece, 10);
    m_votiBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The box is 306 high: 10 above the votes, 4 lines of 54, then the mean's line, which starts
    // at 232 and is 64 high, and 10 below it.
    m_votiBox->setGeometry(CONTENT.x(), VotiTop, LeftWidth, 4 * VotoLine + 20 + 70);
    voti_prove = new QWidget(piece);
    voti_prove->setObjectName(QStringLiteral("voti_prove"));
    voti_prove->setAttribute(Qt::WA_TransparentForMouseEvents);
    voti_prove->setGeometry(CONTENT.x(), VotiTop + 10, LeftWidth, 4 * VotoLine);
    const char *clips[] = {"voto_vel", "voto_rv", "voto_pa", "voto_for"};
    QList<test1_5star_154 *> made;
    // The captions follow Test::PROVE and the clips follow the clips array, so both must be in the
    // same kind order, which votiProve() repeats.
    for (int k = 0; k < 4; ++k) {
        auto *caption = new QLabel(Test::get_titolo_prova(Test::PROVE.at(k)), voti_prove);
        caption->setGeometry(20, k * VotoLine, 250, VotoLine);
        m_captions.append(caption);
        auto *clip = new test1_5star_154(voti_prove);
        clip->setObjectName(QLatin1String(clips[k]));
        clip->setGeometry(270, k * VotoLine + 8, LeftWidth - 290, VotoLine - 16);
        clip->setTextWidth(52);
        made.append(clip);
    }
    voto_vel = made.at(0);
    voto_rv = made.at(1);
    voto_pa = made.at(2);
    voto_for = made.at(3);
    const int mediaTop = VotiTop + 10 + 4 * VotoLine + 6;
    m_mediaCaption = new QLabel(QStringLiteral("Media"), piece);
    m_mediaCaption->setGeometry(CONTENT.x() + 20, mediaTop, 250, 64);
    voto_medio = new test1_5star_154(piece);
    voto_medio->setObjectName(QStringLiteral("voto_medio"));
    voto_medio->setGeometry(CONTENT.x() + 270, mediaTop + 6, LeftWidth - 290, 52);
    voto_medio->setTextWidth(64);

    teste = new ProveTeste(QString(), {QStringLiteral("Sessione"), RigaTestGiocatore::NAME_WIDTH, KindWidth, QString()},
                           piece);
    teste->setGeometry(TableLeft, Top, TableWidth, HeadHeight);
    // All the rows are made once and stay in place; loading a player only changes their contents,
    // and rows without a session are left blank.
    for (int i = 0; i < ROWS; ++i) {
        auto *row = new RigaTestGiocatore(QStringLiteral("ses_") + QString::number(i), KindWidth, piece);
        row->setGeometry(TableLeft, Top + HeadHeight + 2 + i * RowHeight, TableWidth, RowHeight);
        righe.append(row);
    }
}

TestCondividiGiocatorePage::~TestCondividiGiocatorePage()
{
    // The picker may lie on the popup layer, outside the page.
    delete pp_scelta_giocatore;
}

// Returns one frame for each text, so the result lines up with the rows. With lower better, "10",
// "", "9.5", "9.5", "9.8" give Equal, Hidden, Up, Equal, Down: the empty text is passed over and
// 9.5 is compared with 10.
QList<int> TestCondividiGiocatorePage::frecce(const QStringList &misure, bool menoEMeglio)
{
    QList<int> out;
    double prima = 0;
    for (const QString &testo : misure) {
        bool ok = false;
        double m = testo.toDouble(&ok);
        if (!ok)
            m = 0;
        // A text that is no number, zero or a negative gets no arrow and leaves prima alone, so
        // the next measure is compared with the last real one.
        if (m <= 0) {
            out.append(up_down_152::Hidden);
            continue;
        }
        // prima is 0 only until the first measure, since zero is never stored in it. The first
        // measure has nothing to be compared with and counts as Equal.
        if (prima == 0 || m == prima)
            out.append(up_down_152::Equal);
        else
            out.append((m < prima) == menoEMeglio ? up_down_152::Up : up_down_152::Down);
        prima = m;
    }
    return out;
}

// Votes 3.5, -1, a text and 4.5 give 4: only two of them count, and the sum is divided by those
// two and not by the four kinds.
double TestCondividiGiocatorePage::media(const QVariantList &voti)
{
    double somma = 0;
    int n = 0;
    for (const QVariant &v : voti) {
        if (v.typeId() == QMetaType::QString)
            continue; // no scale for that kind: no vote
        bool ok = false;
        const double d = v.toDouble(&ok);
        // An empty variant fails the conversion, -1 marks a missing vote, and a NaN would turn the
        // whole mean into NaN.
        if (!ok || d == -1 || qIsNaN(d))
            continue;
        somma += d;
        ++n;
    }
    return n > 0 ? somma / n : -1;
}

void TestCondividiGiocatorePage::fillPagina()
{
    teste->fill(test());
    // The old picker goes with its list and its connections, so the new one shows the players of
    // this entry and a click is not handled twice. On the first entry the pointer is null and the
    // delete does nothing.
    delete pp_scelta_giocatore;
    pp_scelta_giocatore = new popup_schedagiocatore(this);
    pp_scelta_giocatore->hide();
    pp_scelta_giocatore->carica(giocatori());
    // Bar and arrows wide enough for a finger, should a list ever need to scroll.
    pp_scelta_giocatore->elenco_tl->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: %1px; } QScrollBar::add-line:vertical, "
                       "QScrollBar::sub-line:vertical { height: %1px; }")
            .arg(PickerBar));
    wire(pp_scelta_giocatore->chiudi_popup_schedai_btn, &TestCondividiGiocatorePage::chiudi_popup_giocatori_test);
    connect(pp_scelta_giocatore->elenco_tl, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { ErrorGuard::run("carica_test_giocatore", [&] { scelta(item); }); });
    wire(show_popup_giocatori_test_mc, &TestCondividiGiocatorePage::show_popup_giocatori_test);

    // The player chosen last, as the open season holds him; one of another season (or one deleted
    // since) is no player of this sheet.
    m_giocatore.reset();
    // Only the id of the held player is used. The sheet then loads the copy from giocatori(), so
    // data changed since he was chosen shows up to date.
    const QVariant held = App::getSession().get(SessionKeys::GIOCATORE_TEST);
    if (held.canConvert<Giocatore>()) {
        const int id = held.value<Giocatore>().getId();
        for (const Giocatore &g : giocatori()) {
            if (g.getId() == id)
                m_giocatore = g;
        }
    }
    // Without a player the sheet is cleared first, so nothing of an earlier one stays behind the
    // picker.
    if (m_giocatore) {
        carica_test_giocatore(*m_giocatore);
    } else {
        svuota();
        show_popup_giocatori_test();
    }
}

// The picker counts as shown only while it lies on the popup layer; put away, it is a hidden child
// of the page. The first test covers the time before the first fill.
bool TestCondividiGiocatorePage::pickerShown() const
{
    return pp_scelta_giocatore && pp_scelta_giocatore->parentWidget() == doc().popupLayer() &&
           pp_scelta_giocatore->isVisible();
}

void TestCondividiGiocatorePage::show_popup_giocatori_test()
{
    if (pp_scelta_giocatore)
        PopupLayer::add(pp_scelta_giocatore, doc().popupLayer());
}

// Puts the picker away without deleting it. scelta calls this during a click signal of the
// picker's own list, and deleting the sender there would leave the list running on freed memory.
// As a child of the page it can be opened again.
void TestCondividiGiocatorePage::togliPicker()
{
    if (!pp_scelta_giocatore)
        return;
    pp_scelta_giocatore->hide();
    pp_scelta_giocatore->setParent(this);
}

void TestCondividiGiocatorePage::chiudi_popup_giocatori_test()
{
    togliPicker();
    // With no player loaded there is only an empty sheet behind the picker, so closing it goes
    // back to the test scene. With one loaded, his sheet simply stays.
    if (!m_giocatore)
        doc().showPosition(SceneNames::TEST, 1);
}

void TestCondividiGiocatorePage::scelta(QListWidgetItem *item)
{
    if (!item)
        return;
    // The data is copied out of the item before the picker is put away, so the loading does not
    // depend on the list.
    const QVariant value = item->data(Qt::UserRole);
    if (!value.canConvert<Giocatore>())
        return;
    togliPicker();
    carica_test_giocatore(value.value<Giocatore>());
}

// Clears what shows a player but leaves m_giocatore alone; fillPagina has already reset it when it
// calls this.
void TestCondividiGiocatorePage::svuota()
{
    for (QLabel *l : {static_cast<QLabel *>(scheda_nome_tf), static_cast<QLabel *>(scheda_cognome_tf), scheda_anno_tf,
                      static_cast<QLabel *>(scheda_ruolo_tf)})
        l->clear();
    for (test1_5star_154 *clip : votiProve())
        clip->set_voto(-1);
    voto_medio->set_voto(-1);
    for (RigaTestGiocatore *row : std::as_const(righe)) {
        row->ses_name_tf->clear();
        for (int k = 0; k < 4; ++k) {
            row->misure.at(k)->clear();
            row->frecce.at(k)->hidden();
        }
    }
    show_popup_giocatori_test_mc->carica_foto_anteprima(QImage());
}

void TestCondividiGiocatorePage::carica_test_giocatore(const Giocatore &giocatore)
{
    // fillPagina passes *m_giocatore itself, so the argument may refer to this very member.
    // Resetting the member before the assignment would destroy the player still being read below.
    m_giocatore = giocatore;
    // Stored as a whole value under the key that fillPagina reads at the next entry.
    App::getSession().set(SessionKeys::GIOCATORE_TEST, QVariant::fromValue(giocatore));
    ReportLook::fit(scheda_nome_tf, giocatore.getNome(), 22, 15);
    ReportLook::fit(scheda_cognome_tf, giocatore.getCognome(), 22, 15);
    scheda_anno_tf->setText(QString::number(giocatore.getAnno()));
    ReportLook::fit(scheda_ruolo_tf, giocatore.getRuolo(), 22, 15);

    const Test::VotiGiocatore risultati = test().get_voti_giocatore(giocatore.getId());
    const QList<test1_5star_154 *> clips = votiProve();
    // A kind missing from the votes gets -1, the same value that svuota uses for no vote.
    for (int k = 0; k < clips.size(); ++k)
        clips.at(k)->set_voto(risultati.voti.value(k, -1.0));
    voto_medio->set_voto(media(risultati.voti));

    const QList<Test::Sessione> &sessioni = test().get_sessioni();
    // The measures come per session but the arrows are worked out per kind, so the loop turns the
    // table round: perProva[k] collects column k down the rows.
    QList<QStringList> perProva(4);
    for (int i = 0; i < ROWS; ++i) {
        RigaTestGiocatore *row = righe.at(i);
        // Rows past the last session get empty texts, which wipes what an earlier player left
        // there. Sessions past ROWS are not shown and play no part in the arrows.
        const bool usata = i < sessioni.size();
        row->ses_name_tf->setText(usata ? sessioni.at(i).nome : QString());
        // A session without measures of this player gives an empty list, and value(k) then gives
        // an empty text. Each kind thus still gets one entry per row, and the arrows stay on the
        // right rows.
        const QStringList misure = usata ? risultati.misure.get(sessioni.at(i).id).toStringList() : QStringList();
        for (int k = 0; k < 4; ++k) {
            row->misure.at(k)->setText(misure.value(k));
            perProva[k].append(misure.value(k));
        }
    }
    for (int k = 0; k < 4; ++k) {
        // Speed and repeated sprints are times: the lower, the better.
        const QList<int> frames = frecce(perProva.at(k), k < 2);
        for (int i = 0; i < ROWS; ++i) {
            up_down_152 *f = righe.at(i)->frecce.at(k);
            switch (frames.value(i, up_down_152::Hidden)) {
            case up_down_152::Up:
                f->up();
                break;
            case up_down_152::Down:
                f->down();
                break;
            case up_down_152::Equal:
                f->equal();
                break;
            default:
                f->hidden();
            }
        }
    }
    // A player without a photo gets a null image, so the previous player's photo does not stay.
    show_popup_giocatori_test_mc->carica_foto_anteprima(giocatore.hasFoto() ? giocatore.getFoto() : QImage());
}

void TestCondividiGiocatorePage::templateChanged(int look)
{
    const ReportLook &l = ReportLook::of(look);
    for (QLabel *c : std::as_const(m_captions))
        ReportLook::style(c, l.muted, c->parentWidget() == voti_prove ? 20 : 14, false);
    ReportLook::style(m_mediaCaption, l.ink, 26, true);
    for (QLabel *v : {static_cast<QLabel *>(scheda_nome_tf), static_cast<QLabel *>(scheda_cognome_tf), scheda_anno_tf,
                      static_cast<QLabel *>(scheda_ruolo_tf)})
        ReportLook::style(v, l.ink);
    for (test1_5star_154 *clip : votiProve()) {
        ReportLook::style(clip->voto_tf, l.ink, 22, true);
        clip->setColours(l.ink, l.accent, l.rule);
    }
    ReportLook::style(voto_medio->voto_tf, l.ink, 30, true);
    voto_medio->setColours(l.ink, l.accent, l.rule);
    static_cast<RoundedPanel *>(m_votiBox)->setColours(l.row, l.rule);
    teste->setTemplate(look);
    // The first row has index 0 and stays on the paper colour; the banding starts with the second.
    for (int i = 0; i < ROWS; ++i)
        righe.at(i)->setTemplate(look, i % 2 == 1);
}

QString TestCondividiGiocatorePage::snapshotBase() const
{
    // Without a player the base is just the fixed prefix.
    return QStringLiteral("TestGioc ") + (m_giocatore ? m_giocatore->getCognNomCompact() : QString());
}
