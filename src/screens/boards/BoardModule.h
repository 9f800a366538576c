#pragma once

#include <QString>
#include <QtPlugin>

class QWidget;

// What a drawing-board module offers the main window, the one interface between them. Each of the
// three boards (Lavagna_tattica, Lavagna_schemi, Lavagna_moduli) is a Qt plugin in src/boards/<module>/,
// built beside the executable and loaded by BoardLoader at every entry into its board screen. The
// window gives the module nothing (no session values, no database, no files) and takes nothing back:
// the module makes its main screen, empty, and the only thing that outlives a visit is a picture that
// the board screen's snapshot button saves.
//
// A module links orvalda_ui and uses the application's own classes (Popup_si_annulla, Popup_ok,
// Symbols, MyDict, Popup_scatta_carica, MyCameraRoll, the platform): it never compiles a copy of
// one. The CTest check boards_share_app_classes fails when a module defines the meta-object or the
// virtual table of a class that the two libraries define.
//
// How a board adds its pieces (the board issues build on this):
//  - The main screen derives from BoardMainScreen, whose one QGraphicsView covers the whole main
//    screen, so pieces dragged or drawn past the work area stay visible and can still be pressed.
//    The board puts its areas and pieces into scene() as QGraphicsItems: every token, object, shape,
//    line, stroke and text is an item that is hit through its shape(). One small item class, ClipItem
//    (src/classes/drawing), serves every piece that has numbered looks (look 1, 2, ...).
//  - Every edit is a QUndoCommand whose redo() makes it, pushed on the board's own undoStack() (one
//    per main screen, so one per visit); undo is the command's undo().
//  - Animations read the clock they are given (BoardMainScreen::setClock), never the wall clock, so
//    that tests can say what time it is.
//  - The controller, option panels and the module's own boxes go on the overlay passed to
//    createMainScreen: it lies above the screens and popups, takes presses only on its children, is
//    emptied by the window when the module goes and is never in a saved picture.
//  - The board's start (controller made, set up, put on the overlay hidden) goes into the main
//    screen's start(), which runs once when the module has arrived in its container.
//  - Everything the module makes must be a child of its main screen or of the overlay, so that it
//    goes when the module goes; listeners installed on the overlay or the stage go with the object
//    that installed them.
class BoardModule
{
public:
    virtual ~BoardModule() = default;

    // The module's name, as the board screens know it.
    virtual QString moduleName() const = 0;
    // A new main screen, a child of the container that it fills, with an empty board; it has
    // started by the time it is returned. The overlay is where the board's controller, panels and
    // boxes go.
    virtual QWidget *createMainScreen(QWidget *container, QWidget *overlay) = 0;
};

#define BoardModule_iid "org.orvalda.BoardModule/1"
Q_DECLARE_INTERFACE(BoardModule, BoardModule_iid)
