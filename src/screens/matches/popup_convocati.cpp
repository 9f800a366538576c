/*
 * Shows called-up players as picture tiles beside a shirt number, and supplies the label and
 * picture for such tiles. TitolariPartita uses the same two helpers for the assignments picker, so
 * a change to them shows in both lists. Rows keep the position the caller asks for, and each
 * carries the caller's integer index.
 */
#include "popup_convocati.h"

#include "entity/Convocato.h"
#include "entity/Giocatore.h"
#include "styles/OrvaldaStyle.h"
#include "styles/UserListRenderer.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>

namespace {
constexpr int CardW = 560;
constexpr int CardH = 640;
constexpr int Bar = 40;
} // namespace

popup_convocati::popup_convocati(QWidget *container)
    : PopupCard(QStringLiteral("popup_convocati"), QSize(CardW, CardH), container)
{
    QFrame *c = card();
    auto *titolo = new QLabel(QStringLiteral("Maglia"), c);
    titolo->setProperty("role", QStringLiteral("title"));
    titolo->setGeometry(30, 20, 200, 50);
    numero_maglia_tf = new QLabel(c);
    numero_maglia_tf->setObjectName(QStringLiteral("numero_maglia_tf"));
    numero_maglia_tf->setStyleSheet(QStringLiteral("font-size: 36px; font-weight: bold;"));
    numero_maglia_tf->setGeometry(160, 16, 120, 58);
    chiudi_popup_convocati_btn = OrvaldaStyle::button(QStringLiteral("chiudi_popup_convocati_btn"),
                                                      QStringLiteral("Chiudi"), OrvaldaStyle::Variant::Neutral, c);
    chiudi_popup_convocati_btn->setGeometry(CardW - 30 - 160, 16, 160, 58);
    elenco_tl = new QListWidget(c);
    elenco_tl->setObjectName(QStringLiteral("elenco_tl"));
    elenco_tl->setGeometry(20, 90, CardW - 40, CardH - 110);
    elenco_tl->setIconSize(FOTO);
    // The cell gives up the scroll bar's 40 points and 4 more, leaving 476 of the list's 520; its
    // height is the photo's plus 8.
    elenco_tl->setGridSize(QSize(CardW - 40 - Bar - 4, FOTO.height() + 8));
    elenco_tl->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    elenco_tl->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: %1px; } QScrollBar::add-line:vertical, "
                       "QScrollBar::sub-line:vertical { height: %1px; }")
            .arg(Bar));
    UserListRenderer::install(elenco_tl);
    connect(chiudi_popup_convocati_btn, &QPushButton::clicked, this, &PopupCard::chiudi);
}

QString popup_convocati::etichetta(const Convocato &c, const Giocatore *g)
{
    // Outside players, and squad players without a record, fall back on the name held by the
    // call-up itself.
    if (c.isEsterno() || !g)
        return c.getCognomeNome();
    // The line break puts the first name on a second line. It also affects popup_consegne, which
    // sorts by this text: a line break sorts before letters, so a surname comes ahead of a longer
    // one that begins with it.
    return g->getCognome() + QLatin1Char('\n') + g->getNome();
}

QImage popup_convocati::foto(const Convocato &c, const Giocatore *g)
{
    if (!c.isEsterno() && g) {
        const QImage f = g->getFoto();
        // The scaled photo covers the whole of FOTO with its proportions kept, so one side may
        // come out larger; nothing is cropped here. A player whose photo is null gets the
        // silhouette, as one without a record does.
        if (!f.isNull())
            return f.scaled(FOTO, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    }
    return sagoma_giocatore();
}

QImage popup_convocati::sagoma_giocatore()
{
    // The picture is drawn on the first call and reused by all later ones.
    static const QImage image = [] {
        QImage img(FOTO, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(0x3a, 0x46, 0x55));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8c, 0x9a, 0xab));
        // The coordinates are fixed points, not fractions of FOTO, so another size would need a
        // new drawing. The head spans 13 to 47 in height, and the shoulders begin at 52, symmetric
        // about the same centre line, x = 34.5.
        p.drawEllipse(QPointF(34.5, 30), 15, 17);
        QPainterPath body;
        body.moveTo(6, 92);
        body.cubicTo(6, 58, 20, 52, 34.5, 52);
        body.cubicTo(49, 52, 63, 58, 63, 92);
        body.closeSubpath();
        p.drawPath(body);
        return img;
    }();
    return image;
}

void popup_convocati::inserisci(int at, int indice, const QString &label, const QImage &picture)
{
    auto *item = new QListWidgetItem(label);
    item->setData(Qt::DecorationRole, QPixmap::fromImage(picture));
    item->setData(Qt::UserRole, indice);
    // A negative position, or one at or past the end, appends. With three rows, -1 and 3 both add
    // a fourth, while 1 pushes the second row down.
    if (at < 0 || at >= elenco_tl->count())
        elenco_tl->addItem(item);
    else
        elenco_tl->insertItem(at, item);
}
