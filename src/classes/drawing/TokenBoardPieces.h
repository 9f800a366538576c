#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class ClipItem;
class QGraphicsItem;
class QGraphicsScene;

// The placed elements that both token boards' main screens lay out the same way: the pitch
// background and lines, the work area, the tools button with its popup, the config button, the
// tokens and the ball. Positions are main-screen coordinates (the scene's), but for the tokens and
// the ball, which the caller places.
namespace TokenBoardPieces {

// The work area: the pitch layer, 1128 by 712, the proportions of a saved board picture.
inline const QPointF WORK_AREA_AT(76, 88);
inline const QRectF WORK_AREA(0, 0, 1128, 712);
// The playing area inside the work area.
inline const QRectF PITCH(40, 33, 1052, 650);
// The strip above the pitch: the config and tools buttons, then the title and description fields.
inline const QRectF CONFIG_BUTTON(80, 14, 60, 60);
inline const QRectF TOOLS_BUTTON(148, 14, 60, 60);
inline const QRect TITLE_FIELD(220, 14, 330, 60);
inline const QRect DESCRIPTION_FIELD(562, 14, 362, 60);

ClipItem *background(QGraphicsScene *scene);
ClipItem *pitchLines(QGraphicsScene *scene);
ClipItem *workArea(QGraphicsScene *scene, const QString &name);
ClipItem *toolsButton(QGraphicsScene *scene);
// Holds btn_move, btn_libera, btn_libera_dash, btn_canc and btn_clear.
ClipItem *toolsPopup(QGraphicsScene *scene);
ClipItem *configButton(QGraphicsScene *scene);
// A token in its four styles (looks 1 to 4).
ClipItem *token(const QString &name, bool red, QGraphicsItem *parent = nullptr);
ClipItem *ball(QGraphicsItem *parent);

} // namespace TokenBoardPieces
