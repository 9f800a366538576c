#include "Lavagna_schemi.h"

#include "Popup_lavagna.h"
#include "SchemiPieces.h"
#include "drawing/ClipItem.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPointer>

namespace {
// The description sits on the board's lower left, clear of the toolbar beneath the board.
const QRect DescriptionArea(84, 640, 720, 72);
// The cached pictures of the board's three drawn areas alone fill Qt's default pixmap cache (10 MB);
// below this the areas and the pieces push each other out and every repaint draws them afresh.
constexpr int PixmapCacheKb = 32 * 1024;
} // namespace

Lavagna_schemi::Lavagna_schemi(QWidget *container)
    : BoardMainScreen(container, "esercizio_titolo_tf", "esercizio_descrizione_tf"), esercizio_titolo_tf(titleField()),
      esercizio_descrizione_tf(descriptionField())
{
    setObjectName(QStringLiteral("Lavagna_schemi"));
    if (QPixmapCache::cacheLimit() < PixmapCacheKb)
        QPixmapCache::setCacheLimit(PixmapCacheKb);
    esercizio_descrizione_tf->setGeometry(DescriptionArea);
    eserc_descr_hint->setGeometry(DescriptionArea.adjusted(14, 0, -14, 0));

    QGraphicsScene *s = scene();
    const QPointF origin = BOARD.topLeft();
    area_sfondo = SchemiPieces::area_sfondo();
    area_gessi = SchemiPieces::area_gessi();
    area_esercizi = SchemiPieces::area_esercizi();
    area_lavoro_schemi = SchemiPieces::area_lavoro_schemi();
    double z = 0;
    for (ClipItem *layer : {area_sfondo, area_gessi, area_esercizi, area_lavoro_schemi}) {
        layer->setPos(origin);
        layer->setZValue(z++);
        s->addItem(layer);
    }

    // The toolbar in groups: editing tools, drawing tools, background and overlays, commands.
    const QList<QList<ClipItem **>> groups{
        {&btn_move, &btn_rotate, &btn_canc},
        {&btn_shapes, &btn_objects, &btn_colorobjects, &btn_linea, &btn_manolibera, &btn_text},
        {&btn_bckgrnd, &btn_gesso, &btn_cinesini},
        {&btn_back, &btn_clear, &btn_info}};
    const QStringList names{"btn_move",         "btn_rotate",   "btn_canc",       "btn_shapes", "btn_objects",
                            "btn_colorobjects", "btn_linea",    "btn_manolibera", "btn_text",   "btn_bckgrnd",
                            "btn_gesso",        "btn_cinesini", "btn_back",       "btn_clear",  "btn_info"};
    constexpr int Gap = 8;
    constexpr int GroupGap = 24;
    const double width = 15 * SchemiPieces::BUTTON + 11 * Gap + 3 * GroupGap;
    double x = BOARD.left() + (BOARD.width() - width) / 2;
    int i = 0;
    for (const QList<ClipItem **> &group : groups) {
        for (ClipItem **slot : group) {
            *slot = SchemiPieces::button(names[i++]);
            (*slot)->setPos(x, TOOLBAR_TOP);
            (*slot)->setZValue(10);
            s->addItem(*slot);
            x += SchemiPieces::BUTTON + Gap;
        }
        x += GroupGap - Gap;
    }
}

void Lavagna_schemi::startBoard()
{
    pplav = new Popup_lavagna(undoStack(), overlay());
    pplav->setClock([self = QPointer<Lavagna_schemi>(this)] { return self ? self->now() : 0; });
    pplav->setup(overlay(), esercizio_titolo_tf, esercizio_descrizione_tf, area_lavoro_schemi, area_sfondo, area_gessi,
                 area_esercizi, btn_move, btn_rotate, btn_canc, btn_back, btn_clear, btn_bckgrnd, btn_gesso,
                 btn_cinesini, btn_shapes, btn_objects, btn_colorobjects, btn_linea, btn_manolibera, btn_text,
                 btn_info);
    // The popup lies over the board, in the overlay's coordinates.
    QPoint at = POPUP.topLeft();
    if (overlay() && overlay()->window() == window())
        at = overlay()->mapFrom(window(), mapTo(window(), at));
    pplav->setGeometry(QRect(at, POPUP.size()));
    pplav->hide();
}
