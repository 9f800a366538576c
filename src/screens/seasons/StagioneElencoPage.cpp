/*
 * Shows the squad as cards on one of four ready-made grids. The constructor builds the cards of
 * every grid once, empty and named by number. On each visit fill picks the grid by squad size,
 * writes the players into its cards and marks each card as used or not. templateChanged then
 * colours the cards of the visible grid, reading that mark because it has no list of players.
 */
#include "StagioneElencoPage.h"

#include "DocumentClass.h"
#include "dao/DaoGiocatore.h"
#include "drawing/Sagoma.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>

namespace {
const ReportPage::Names PageNames{QStringLiteral("snap_stagione_btn"), QStringLiteral("back_pulsante"),
                                  QStringLiteral("change"), QStringLiteral("layout_stagione")};

struct Shape
{
    int columns, rows;
};
// Layouts 1 to 4: 28, 32, 36 and 40 cards.
constexpr Shape Shapes[StagioneElencoPage::LAYOUTS] = {{4, 7}, {4, 8}, {4, 9}, {5, 8}};
constexpr int Gap = 6;

// Numbers start at 1 and repeat in every grid, so a card has to be looked up within its own
// layout.
QString cardName(int i)
{
    return QStringLiteral("scheda_giocatori_") + QString::number(i);
}

// One card: the photo place at the left, then name, role and year, telephone.
QFrame *makeCard(int i, const QRect &geometry, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(cardName(i));
    card->setGeometry(geometry);
    const int h = geometry.height();
    // The photo place is 3:4 inside a margin of 4. A card 88 high gets one 60 by 80, so the text
    // starts at 72, in three lines of 26.
    const int photoH = h - 8;
    const int photoW = photoH * 3 / 4;
    auto *place = new QLabel(card);
    place->setObjectName(QStringLiteral("foto_calciatore_mc"));
    place->setGeometry(4, 4, photoW, photoH);
    place->setPixmap(QPixmap::fromImage(Sagoma::sagoma_giocatore(place->size())));
    // Created after the silhouette and with the same geometry, so it covers it once a picture is
    // shown.
    auto *foto = new QLabel(card);
    foto->setObjectName(QStringLiteral("foto_calciatore"));
    foto->setGeometry(place->geometry());
    foto->setScaledContents(true);
    foto->hide();

    const int left = 4 + photoW + 8;
    const int width = geometry.width() - left - 6;
    const int line = (h - 8) / 3;
    // Text size follows the line height within 13 to 18: a line of 26 gives 20, held to 18, so the
    // name is set at 19 and the rest at 17.
    const int px = qBound(13, line - 6, 18);
    const char *names[] = {"cal_tf", "ruolo_cal_tf", "anno_cal_tf", "cell_cal_tf"};
    // The year takes what the role leaves rather than another third, so rounding loses nothing: a
    // width of 100 splits into 66 and 34.
    const QRect places[] = {QRect(left, 4, width, line), QRect(left, 4 + line, width * 2 / 3, line),
                            QRect(left + width * 2 / 3, 4 + line, width - width * 2 / 3, line),
                            QRect(left, 4 + 2 * line, width, line)};
    for (int k = 0; k < 4; ++k) {
        ElidingLabel *text = ReportPage::reportText(card, k == 0 ? px + 1 : px - 1, k == 0);
        text->setObjectName(QLatin1String(names[k]));
        text->setGeometry(places[k]);
        if (k == 2)
            text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return card;
}

} // namespace

StagioneElencoPage::StagioneElencoPage(DocumentClass &window) : ReportPage(window, PageNames)
{
    cond_rosa_sw = new QStackedWidget(layoutPiece());
    cond_rosa_sw->setObjectName(QStringLiteral("cond_rosa_sw"));
    cond_rosa_sw->setGeometry(CONTENT);
    int number = 0;
    // Pages are added in the order of Shapes, so layout_rosa_1 has stack index 0; fill relies on
    // this when it uses layout - 1 as the index.
    for (const Shape &shape : Shapes) {
        auto *layout = new QWidget(cond_rosa_sw);
        layout->setObjectName(QStringLiteral("layout_rosa_") + QString::number(++number));
        const int w = (CONTENT.width() - Gap * (shape.columns - 1)) / shape.columns;
        const int h = (CONTENT.height() - Gap * (shape.rows - 1)) / shape.rows;
        // Cards run down each column, in surname order.
        for (int i = 0; i < shape.columns * shape.rows; ++i) {
            // With 7 rows, index 6 ends column 0 and index 7 opens column 1 at row 0.
            const int column = i / shape.rows;
            const int row = i % shape.rows;
            makeCard(i + 1, QRect(column * (w + Gap), row * (h + Gap), w, h), layout);
        }
        cond_rosa_sw->addWidget(layout);
    }

    stagione_next = OrvaldaStyle::button(QStringLiteral("stagione_next"), QStringLiteral("Foto della squadra"),
                                         OrvaldaStyle::Variant::Primary, this);
    stagione_next->setGeometry(CONTENT.x() + 220, BUTTONS_TOP, 260, 56);
    addPageTurn(stagione_next);
}

// Picks the smallest grid that holds the squad: 28 players give layout 1, 29 give 2, 37 give 4.
// Above 40 the answer is still 4. The limits repeat the card counts of Shapes, so both must change
// together.
int StagioneElencoPage::layoutFor(int players)
{
    if (players > 36)
        return 4;
    if (players > 32)
        return 3;
    if (players > 28)
        return 2;
    return 1;
}

// Layout numbers outside 1 to 4 are clamped to keep the lookup within Shapes: 0 counts as 1 and 9
// as 4.
int StagioneElencoPage::cardsOf(int layout)
{
    const Shape &s = Shapes[qBound(1, layout, LAYOUTS) - 1];
    return s.columns * s.rows;
}

void StagioneElencoPage::fill(int)
{
    wire(stagione_next, &StagioneElencoPage::next_page);
    // The season may be held without its players; they are then read by its id.
    const QList<Giocatore> players = stagione().hasGiocatori()
                                         ? stagione().getGiocatori()
                                         : DaoGiocatore::getGiocatoriByIdStagione(stagione().getId());
    const int layout = layoutFor(int(players.size()));
    cond_rosa_sw->setCurrentIndex(layout - 1);
    QWidget *page = cond_rosa_sw->currentWidget();
    const int cards = cardsOf(layout);
    for (int i = 1; i <= cards; ++i) {
        auto *card = page->findChild<QFrame *>(cardName(i), Qt::FindDirectChildrenOnly);
        if (!card)
            continue;
        // Cards beyond the squad stay blank; a player beyond the last card is not shown.
        const bool used = i <= players.size();
        const Giocatore g = used ? players.at(i - 1) : Giocatore();
        card->findChild<QLabel *>(QStringLiteral("cal_tf"))
            ->setText(used ? g.getCognome() + QLatin1Char(' ') + g.getNome() : QString());
        card->findChild<QLabel *>(QStringLiteral("ruolo_cal_tf"))->setText(used ? g.getRuolo() : QString());
        card->findChild<QLabel *>(QStringLiteral("anno_cal_tf"))
            ->setText(used ? QString::number(g.getAnno()) : QString());
        card->findChild<QLabel *>(QStringLiteral("cell_cal_tf"))->setText(used ? g.getTelefono() : QString());
        card->findChild<QLabel *>(QStringLiteral("foto_calciatore_mc"))->setVisible(used);
        auto *foto = card->findChild<QLabel *>(QStringLiteral("foto_calciatore"));
        const QImage picture = used && g.hasFoto() ? g.getFoto() : QImage();
        // Cards are reused from one fill to the next, so a missing photo must also clear and hide
        // the earlier one.
        foto->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
        foto->setVisible(!picture.isNull());
        card->setProperty("used", used);
    }
    // Must come last: it reads the marks just set and styles the visible grid alone, which may
    // have just changed.
    templateChanged(look());
}

void StagioneElencoPage::templateChanged(int look)
{
    const ReportLook &l = ReportLook::of(look);
    QWidget *page = cond_rosa_sw->currentWidget();
    // QLabel derives from QFrame, so a recursive search would take the labels inside the cards for
    // cards too.
    for (QFrame *card : page->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool used = card->property("used").toBool();
        // Selecting by object name keeps the border and background off the labels, which are
        // QFrames as well.
        card->setStyleSheet(
            used ? QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                       .arg(card->objectName(), l.row.name(), l.rule.name())
                 : QStringLiteral("QFrame#%1 { background: transparent; border: 1px dashed %2; "
                                  "border-radius: 8px; }")
                       .arg(card->objectName(), l.rule.name()));
        ReportLook::style(card->findChild<QLabel *>(QStringLiteral("cal_tf")), l.ink);
        ReportLook::style(card->findChild<QLabel *>(QStringLiteral("ruolo_cal_tf")), l.accent);
        ReportLook::style(card->findChild<QLabel *>(QStringLiteral("anno_cal_tf")), l.ink);
        ReportLook::style(card->findChild<QLabel *>(QStringLiteral("cell_cal_tf")), l.muted);
    }
}

void StagioneElencoPage::next_page()
{
    doc().showPosition(SceneNames::STAGIONECONDIVIDI, 2);
}

QString StagioneElencoPage::snapshotBase() const
{
    return QStringLiteral("giocatori");
}

QString StagioneElencoPage::snapshotCustom() const
{
    return QStringLiteral("elenco");
}

QList<std::pair<QString, int>> StagioneElencoPage::backRoute() const
{
    return {{SceneNames::STAGIONEMODIFICA, 3}};
}
