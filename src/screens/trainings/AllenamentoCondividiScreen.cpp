/*
 * Builds the page's widgets once, in the constructor, and afterwards only refills them. fillPagina
 * empties the page, stops there when the session has no training, and otherwise has
 * build_allenamento_cond_f1 list the players before it writes the phases, total, objectives and
 * page count. The player and phase areas are stacks of ready-made layouts, so a fill picks one
 * layout of each and writes into that one alone. Layouts and places count from 1 in the methods
 * and from 0 in the lists beneath. templatePagina recolours the same labels through those lists.
 */
#include "AllenamentoCondividiScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "FoglioFasi.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "drawing/AttendanceArt.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {
constexpr int LeftWidth = 560;
constexpr int RightX = ReportPage::CONTENT.x() + LeftWidth + 40;
// QRect::right() is the last column inside the rectangle, so the + 1 gives the true edge.
constexpr int RightWidth = ReportPage::CONTENT.right() + 1 - RightX;
// 150 + 40 = 190: the 40 leaves room for the titles, which are 36 high.
constexpr int BlockTop = AllenamentoCondividiPage::PAGE_TOP + 40;
constexpr int PlayersHeight = ReportPage::BUTTONS_TOP - 10 - BlockTop;
constexpr int ColumnGap = 20;
constexpr int PhasesHeight = 392;
constexpr int DurataWidth = 56;

// The bib groups in the order the page lists them.
constexpr int GroupOrder[] = {Symbols::CASACCA_NO, Symbols::CASACCA_ROSSA, Symbols::CASACCO_ARANCIO,
                              Symbols::CASACCA_BLU, Symbols::CASACCA_GIALLA};

// Plain text format shows markup characters as typed, where QLabel's default would try to detect
// and render them.
QLabel *plain(const QString &name, int px, bool bold, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    ReportLook::style(label, Qt::black, px, bold);
    return label;
}
} // namespace

AllenamentoCondividiScreen::AllenamentoCondividiScreen(DocumentClass &window) : AllenamentoCondividiPage(window, 1)
{
    QWidget *piece = layoutPiece();
    const int x = CONTENT.x();
    const int top = PAGE_TOP;

    // Titles and captions go into separate lists: fillPagina hides both without a training, but
    // templatePagina gives each its own colour.
    auto title = [&](const QString &text, int left, int width) {
        QLabel *t = plain(QStringLiteral("titolo"), 22, true, piece);
        t->setText(text);
        t->setGeometry(left, top, width, 36);
        m_titles.append(t);
    };
    auto caption = [&](const QString &text, const QRect &r, Qt::Alignment align = Qt::AlignLeft) {
        QLabel *c = plain(QStringLiteral("caption"), 18, false, piece);
        c->setText(text);
        c->setAlignment(align | Qt::AlignVCenter);
        c->setGeometry(r);
        // This is the class's own list; the base has a private one of the same name.
        m_captions.append(c);
        return c;
    };

    // Players, left.
    title(QStringLiteral("Giocatori presenti"), x, 300);
    caption(QStringLiteral("Media Borg"), QRect(x + 320, top, 150, 36), Qt::AlignRight);
    media_borg_tf = plain(QStringLiteral("media_borg_tf"), 24, true, piece);
    media_borg_tf->setAlignment(Qt::AlignCenter);
    media_borg_tf->setGeometry(x + 480, top, LeftWidth - 480, 36);

    cond_presenti_sw = new QStackedWidget(piece);
    cond_presenti_sw->setObjectName(QStringLiteral("cond_presenti_sw"));
    cond_presenti_sw->setGeometry(x, BlockTop, LeftWidth, PlayersHeight);
    const int columnWidth = (LeftWidth - ColumnGap) / 2;
    // The 28, 34 and 40 places give 14, 17 and 20 rows in two columns. Each layout is created
    // without a parent because addWidget hands it to the stack, which then owns it.
    for (int places : PLACES) {
        auto *layout = new QWidget;
        const int rows = places / 2;
        const int rowHeight = PlayersHeight / rows;
        const int mark = qMin(rowHeight - 4, 30);
        // Only the 40-place layout, with its 20 rows, takes the smaller type.
        const int px = rows > 17 ? 16 : 18;
        QList<QLabel *> names;
        QList<QLabel *> marks;
        for (int k = 1; k <= places; ++k) {
            // Places run down the first column, then the second: with 14 rows, place 14 is column
            // 0, row 13, and place 15 is column 1, row 0.
            const int col = (k - 1) / rows;
            const int row = (k - 1) % rows;
            const int left = col * (columnWidth + ColumnGap);
            QLabel *m = plain(QStringLiteral("casa%1").arg(k), 0, false, layout);
            m->setGeometry(left, row * rowHeight + (rowHeight - mark) / 2, mark, mark);
            ElidingLabel *n = reportText(layout, px, false);
            n->setObjectName(QStringLiteral("allena%1").arg(k));
            n->setGeometry(left + mark + 10, row * rowHeight, columnWidth - mark - 10, rowHeight);
            names.append(n);
            marks.append(m);
        }
        m_allena.append(names);
        m_casa.append(marks);
        cond_presenti_sw->addWidget(layout);
    }

    // Phases, right: layout 1 of five phases, layout 2 of seven.
    title(QStringLiteral("Fasi dell'allenamento"), RightX, RightWidth - 200);
    caption(QStringLiteral("min"), QRect(RightX + RightWidth - DurataWidth, top, DurataWidth, 36), Qt::AlignHCenter);
    cond_fasi_sw = new QStackedWidget(piece);
    cond_fasi_sw->setObjectName(QStringLiteral("cond_fasi_sw"));
    cond_fasi_sw->setGeometry(RightX, BlockTop, RightWidth, PhasesHeight);
    // Rows are 392 / 5 = 78 or 392 / 7 = 56 high, so seven phases take smaller type and two lines
    // of text instead of three.
    for (int count : {5, 7}) {
        auto *layout = new QWidget;
        const int rowHeight = PhasesHeight / count;
        const bool beginner = count == 5;
        QList<ElidingLabel *> testi;
        QList<QLabel *> durate;
        for (int k = 1; k <= count; ++k) {
            const int y = (k - 1) * rowHeight;
            // The names do not follow the layout's count: five phases use di4, the first six of
            // seven use di6, and the seventh is cond_fase6di7_tf. Durations keep di6 throughout,
            // so the last is cond_durata7di6_tf.
            const QString name = beginner ? QStringLiteral("cond_fase%1di4_tf").arg(k)
                                 : k < 7  ? QStringLiteral("cond_fase%1di6_tf").arg(k)
                                          : QStringLiteral("cond_fase6di7_tf");
            QLabel *numero = plain(QStringLiteral("numero_fase"), 20, true, layout);
            numero->setText(QString::number(k));
            numero->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            numero->setGeometry(0, y + 2, 28, rowHeight - 4);
            // The phase numbers join the titles, so they share their colour and are hidden with
            // them.
            m_titles.append(numero);
            ElidingLabel *testo = reportText(layout, beginner ? 18 : 16, false);
            testo->setObjectName(name);
            testo->setMaxLines(beginner ? 3 : 2);
            testo->setWordWrap(true);
            testo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            testo->setGeometry(36, y + 2, RightWidth - 36 - DurataWidth - 8, rowHeight - 6);
            QLabel *durata =
                plain(QStringLiteral("cond_durata%1%2_tf").arg(k).arg(beginner ? "di4" : "di6"), 22, true, layout);
            durata->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            durata->setGeometry(RightWidth - DurataWidth, y + 2, DurataWidth, rowHeight - 4);
            testi.append(testo);
            durate.append(durata);
        }
        m_fasi.append(testi);
        m_durate.append(durate);
        cond_fasi_sw->addWidget(layout);
    }

    const int totalTop = BlockTop + PhasesHeight + 6;
    caption(QStringLiteral("Durata totale"), QRect(RightX, totalTop, RightWidth - DurataWidth - 70, 34),
            Qt::AlignRight);
    // The field is 116 wide and ends at the right edge of the duration column; its caption stops
    // 10 before it.
    tdurata = plain(QStringLiteral("tdurata"), 24, true, piece);
    tdurata->setAlignment(Qt::AlignCenter);
    tdurata->setGeometry(RightX + RightWidth - DurataWidth - 60, totalTop, DurataWidth + 60, 34);

    const int objTop = totalTop + 40;
    caption(QStringLiteral("Obiettivi"), QRect(RightX, objTop, 200, 28));
    obiettivi_tf = reportText(piece, 18, false);
    obiettivi_tf->setObjectName(QStringLiteral("obiettivi_tf"));
    obiettivi_tf->setWordWrap(true);
    obiettivi_tf->setMaxLines(3);
    obiettivi_tf->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    obiettivi_tf->setGeometry(RightX, objTop + 30, RightWidth, BUTTONS_TOP - 10 - objTop - 30);

    all_cond_next = OrvaldaStyle::button(QStringLiteral("all_cond_next"), QStringLiteral("Avanti"),
                                         OrvaldaStyle::Variant::Primary, this);
    all_cond_next->setGeometry(x + 216, BUTTONS_TOP, 150, 56);
    addPageTurn(all_cond_next);
}

// One pass over the attendance per bib group keeps the attendance's order within each group. A
// with CASACCA_ROSSA, B with CASACCA_NO and C with CASACCA_ROSSA come out as B, A, C. A present
// player whose code is in none of the five groups is not listed.
QList<PresenzaAllenamento> AllenamentoCondividiScreen::listati(const QList<PresenzaAllenamento> &presenze)
{
    QList<PresenzaAllenamento> out;
    for (int group : GroupOrder) {
        for (const PresenzaAllenamento &p : presenze) {
            if (p.isPresente() && p.getCasacca() == group)
                out.append(p);
        }
    }
    return out;
}

// 28 players still fit layout 1, 29 take layout 2 and 35 take layout 3. Above 40 the answer stays
// 3, and the caller must stop at the last place.
int AllenamentoCondividiScreen::layoutFor(int players)
{
    if (players > PLACES[1])
        return 3;
    if (players > PLACES[0])
        return 2;
    return 1;
}

// The frames put yellow before blue and orange last, unlike GroupOrder, so neither order can stand
// in for the other. A code without a case shares frame 1 with CASACCA_NO.
int AllenamentoCondividiScreen::casaFrame(int code)
{
    switch (code) {
    case Symbols::CASACCA_ROSSA:
        return 2;
    case Symbols::CASACCA_GIALLA:
        return 3;
    case Symbols::CASACCA_BLU:
        return 4;
    case Symbols::CASACCO_ARANCIO:
        return 5;
    default:
        return 1;
    }
}

// A rating of 0 or less enters neither the sum nor the count, so an unrated player does not pull
// the mean down.
QString AllenamentoCondividiScreen::mediaBorg(const QList<PresenzaAllenamento> &players)
{
    qint64 sum = 0;
    qint64 rated = 0;
    for (const PresenzaAllenamento &p : players) {
        if (p.getVotoBorg() > 0) {
            sum += p.getVotoBorg();
            ++rated;
        }
    }
    // This must come before the division, where rated is the divisor.
    if (rated == 0)
        return QString();
    // Tenths, halves up, in whole numbers so that 6.25 is not taken for 6.2499...
    const qint64 tenths = (20 * sum + rated) / (2 * rated);
    // Ratings 6, 6, 6 and 7 give (20 * 25 + 4) / 8 = 63 tenths, shown as 6.3; ratings 6 and 8 give
    // 70, shown as 7.
    if (tenths % 10 == 0)
        return QString::number(tenths / 10);
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

// QList::value answers an index out of range with an empty list or a null pointer, so a wrong
// layout or place gives null here and in the three getters below.
QLabel *AllenamentoCondividiScreen::allena(int layout, int k) const
{
    return m_allena.value(layout - 1).value(k - 1);
}

QLabel *AllenamentoCondividiScreen::casa(int layout, int k) const
{
    return m_casa.value(layout - 1).value(k - 1);
}

ElidingLabel *AllenamentoCondividiScreen::condFase(int layout, int k) const
{
    return m_fasi.value(layout - 1).value(k - 1);
}

QLabel *AllenamentoCondividiScreen::condDurata(int layout, int k) const
{
    return m_durate.value(layout - 1).value(k - 1);
}

// Empties every layout, not just the one on show, since a later fill may pick another and would
// bring up an earlier training's names. Setting an invalid QVariant removes the frame property.
void AllenamentoCondividiScreen::clear()
{
    for (const QList<QLabel *> &names : m_allena) {
        for (QLabel *n : names)
            n->clear();
    }
    for (const QList<QLabel *> &marks : m_casa) {
        for (QLabel *m : marks) {
            m->clear();
            m->setProperty("frame", QVariant());
        }
    }
    for (const QList<ElidingLabel *> &testi : m_fasi) {
        for (ElidingLabel *t : testi)
            t->clear();
    }
    for (const QList<QLabel *> &durate : m_durate) {
        for (QLabel *d : durate)
            d->clear();
    }
    media_borg_tf->clear();
    tdurata->clear();
    obiettivi_tf->clear();
    all_cond_next_X->clear();
    all_cond_next_Y->clear();
}

void AllenamentoCondividiScreen::fillPagina()
{
    clear();
    const bool shown = allenamento().has_value();
    for (QLabel *c : m_captions)
        c->setVisible(shown);
    for (QLabel *t : m_titles)
        t->setVisible(shown);
    cond_fasi_sw->setVisible(shown);
    // An earlier fill may have left the button visible, so it is hidden first and shown again only
    // when there are pictures.
    all_cond_next->setVisible(false);
    // Everything past this point reads the training without checking for it again.
    if (!shown)
        return;
    build_allenamento_cond_f1();

    // The phases of the season's level, the total of all seven, the objectives.
    Allenamento &a = *allenamento();
    // LIVELLO_PRINC gets the five-phase layout and every other level the seven-phase one.
    const int layout = stagione().getLivello() == Symbols::LIVELLO_PRINC ? 1 : 2;
    cond_fasi_sw->setCurrentIndex(layout - 1);
    const QStringList testi = a.getFasiDescr();
    const QList<int> durate = a.getFasiDurate();
    // The loop runs over the layout's rows, not the training's lists; value() turns a missing text
    // into an empty one and a missing duration into 0.
    for (int k = 1; k <= int(m_fasi.at(layout - 1).size()); ++k) {
        condFase(layout, k)->setText(testi.value(k - 1));
        condDurata(layout, k)->setText(QString::number(durate.value(k - 1)));
    }
    tdurata->setText(QString::number(a.getDurataTotale()));
    obiettivi_tf->setText(a.getObiettivi());

    const int pictures = a.getNumeroAllegati();
    // Five pictures make ceil(5 / 4) + 1 = 3 pages; no pictures leave page 1 alone.
    showPage(1, pageCount(pictures));
    if (pictures > 0) {
        all_cond_next->setVisible(true);
        wire(all_cond_next, &AllenamentoCondividiScreen::allCondNext);
    }
}

// Needs a training, which fillPagina has checked by then. One without attendance counts as an
// empty list: layout 1, no names and an empty mean.
void AllenamentoCondividiScreen::build_allenamento_cond_f1()
{
    const QList<PresenzaAllenamento> players =
        listati(allenamento()->getPresenze().value_or(QList<PresenzaAllenamento>()));
    const int layout = layoutFor(int(players.size()));
    cond_presenti_sw->setCurrentIndex(layout - 1);
    // The marks of one layout are all the same size, so the first one's size serves for the rest.
    const QSize markSize = casa(layout, 1)->size();
    // Beyond the layout's last place allena() and casa() return null, hence the limit. With 43
    // listed players 40 are written, while the mean below covers all 43.
    for (int k = 1; k <= qMin(int(players.size()), PLACES[layout - 1]); ++k) {
        const PresenzaAllenamento &p = players.at(k - 1);
        allena(layout, k)->setText(p.getCognNomPuntato());
        QLabel *mark = casa(layout, k);
        mark->setProperty("frame", casaFrame(p.getCasacca()));
        mark->setPixmap(AttendanceArt::casaccaPixmap(p.getCasacca(), markSize));
    }
    media_borg_tf->setText(mediaBorg(players));
}

// Position 2 stands for any attachment page, so the page number is stored in the session before
// the move.
void AllenamentoCondividiScreen::allCondNext()
{
    if (!allenamento() || allenamento()->getNumeroAllegati() <= 0)
        return;
    App::getSession().set(SessionKeys::ALLEN_COND_PAGE, 2);
    doc().showPosition(SceneNames::ALLENAMENTOCONDIVIDI, 2);
}

// The bib marks are left out because they hold pictures, not text.
void AllenamentoCondividiScreen::templatePagina(int look)
{
    const ReportLook &l = ReportLook::of(look);
    for (QLabel *t : m_titles)
        ReportLook::style(t, l.accent);
    for (QLabel *c : m_captions)
        ReportLook::style(c, l.muted);
    // The cast gives the braces a single element type; QLabel * beside ElidingLabel * would not
    // let the loop deduce one.
    for (QLabel *label : {media_borg_tf, tdurata, static_cast<QLabel *>(obiettivi_tf)})
        ReportLook::style(label, l.ink);
    for (const QList<QLabel *> &names : m_allena) {
        for (QLabel *n : names)
            ReportLook::style(n, l.ink);
    }
    for (const QList<ElidingLabel *> &testi : m_fasi) {
        for (ElidingLabel *t : testi)
            ReportLook::style(t, l.ink);
    }
    for (const QList<QLabel *> &durate : m_durate) {
        for (QLabel *d : durate)
            ReportLook::style(d, l.ink);
    }
}
