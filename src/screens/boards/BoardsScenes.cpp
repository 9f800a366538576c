/*
 * Gives each row of LavagnaScreen::boards() a one-position scene, whose factory captures the scene
 * name by value and looks the row up again when called.
 */
#include "BoardsScenes.h"

#include "LavagnaScreen.h"
#include "screens/SceneTable.h"

void BoardsScenes::add(SceneTable &t)
{
    for (const LavagnaScreen::Lavagna &board : LavagnaScreen::boards()) {
        const QString scene = board.scene;
        t.scene(scene, 1)
            .add(1, 1,
                 [scene](DocumentClass &window) -> Screen * {
                     return new LavagnaScreen(window, LavagnaScreen::board(scene));
                 })
            .setUp(1);
    }
}
