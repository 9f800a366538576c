/*
 * Shows a squad as photo cells on a dark panel, over a veil covering the stage. The constructor
 * sets the list's fixed behaviour once; carica then refills it, asking grid for the shape and
 * deriving cell and picture sizes from that, so it can be called again for another squad. The
 * close button and the list are only created here and do nothing by themselves until the user of
 * the popup connects to them.
 */
#include "popup_schedagiocatore.h"

#include "drawing/Sagoma.h"
#include "styles/OrvaldaStyle.h"
#include "styles/UserListRenderer.h"
#include "widgets/ScrollPane.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

namespace {
constexpr int ScrollBar = 40;
constexpr int ScrollArrow = 40;
} // namespace

popup_schedagiocatore::popup_schedagiocatore(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("popup_schedagiocatore"));
    setGeometry(0, 0, OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);

    elenco_tl = new QListWidget(this);
    elenco_tl->setObjectName(QStringLiteral("elenco_tl"));
    elenco_tl->setGeometry(LIST_AREA);
    elenco_tl->setViewMode(QListView::IconMode);
    elenco_tl->setFlow(QListView::LeftToRight);
    elenco_tl->setWrapping(true);
    elenco_tl->setMovement(QListView::Static);
    elenco_tl->setResizeMode(QListView::Adjust);
    elenco_tl->setSpacing(0);
    elenco_tl->setUniformItemSizes(true);
    elenco_tl->setFrameShape(QFrame::NoFrame);
    elenco_tl->setSelectionMode(QAbstractItemView::SingleSelection);
    elenco_tl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    elenco_tl->verticalScrollBar()->setFixedWidth(ScrollBar);
    elenco_tl->verticalScrollBar()->setStyleSheet(ScrollPane::scrollBarStyle(ScrollBar, ScrollArrow));
    UserListRenderer::install(elenco_tl);

    chiudi_popup_schedai_btn = OrvaldaStyle::button(QStringLiteral("chiudi_popup_schedai_btn"),
                                                    QStringLiteral("Chiudi"), OrvaldaStyle::Variant::Neutral, this);
    // The button ends at y = 80, above the list's top at 96, and lies inside the strip that
    // paintEvent adds over the list.
    chiudi_popup_schedai_btn->setGeometry(LIST_AREA.right() - 180, 24, 180, 56);
}

// Takes the first step that can hold the players. The result is columns by rows, the reverse of
// the table's order: 16 players match the step for 18 and give QSize(3, 6). Above 32 it stays at 5
// columns by 8 rows, however many players there are.
QSize popup_schedagiocatore::grid(int players)
{
    struct Step
    {
        int upTo, rows, columns;
    };
    static constexpr Step steps[] = {{15, 5, 3}, {18, 6, 3}, {21, 7, 3}, {24, 6, 4}, {28, 7, 4}, {32, 8, 4}};
    for (const Step &s : steps) {
        if (players <= s.upTo)
            return QSize(s.columns, s.rows);
    }
    return QSize(5, 8);
}

void popup_schedagiocatore::carica(const QList<Giocatore> &players)
{
    // Clearing deletes the old items, so item pointers kept from an earlier call are no longer
    // valid.
    elenco_tl->clear();
    const QSize shape = grid(int(players.size()));
    // Rounding down keeps whole cells inside the list: 40 players give rows of 664 / 8 = 83 and
    // columns of 1202 / 5 = 240.
    const int rowHeight = LIST_AREA.height() / shape.height();
    const int columnWidth = LIST_AREA.width() / shape.width();
    elenco_tl->setGridSize(QSize(columnWidth, rowHeight));
    // The cells fill the list's whole width: a scroll bar is only for a list beyond the squad limit.
    elenco_tl->setVerticalScrollBarPolicy(players.size() > shape.width() * shape.height() ? Qt::ScrollBarAsNeeded
                                                                                          : Qt::ScrollBarAlwaysOff);
    const int pictureHeight = rowHeight - 8;
    // Pictures are three wide to four high: a row of 83 leaves a height of 75 and a width of 56.
    const QSize pictureSize(pictureHeight * 3 / 4, pictureHeight);
    for (const Giocatore &g : players) {
        const QImage foto = g.hasFoto() ? g.getFoto() : QImage();
        // The null test also covers a player who reports a photo but yields an empty image. Photos
        // are stretched to the frame whatever their own proportions.
        const QImage source = foto.isNull() ? Sagoma::sagoma_giocatore(pictureSize)
                                            : foto.scaled(pictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        auto *item = new QListWidgetItem(g.getCognome() + QLatin1Char('\n') + g.getNome());
        item->setData(Qt::DecorationRole, QPixmap::fromImage(source));
        item->setData(Qt::UserRole, QVariant::fromValue(g));
        item->setSizeHint(QSize(columnWidth, rowHeight));
        elenco_tl->addItem(item);
    }
}

void popup_schedagiocatore::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 1));
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Dark));
    p.drawRoundedRect(QRectF(LIST_AREA.adjusted(-20, -80, 20, 20)), 16, 16);
}

void popup_schedagiocatore::mousePressEvent(QMouseEvent *event)
{
    // The veil takes the presses meant for the screen beneath.
    event->accept();
}
