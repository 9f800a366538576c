#pragma once

#include <QString>

class ClipItem;

// The items that the insertion tools put on the exercise board, each with its origin at its centre:
// the fifteen objects (oggetto_1 ... oggetto_15, one face) and the five coloured kinds (a face for
// each of the five colours). A jersey (color_maglietta) carries its number in a child num_tf that
// never takes the pointer; the number is hidden in colour 5.
class LavagnaOggetti
{
public:
    LavagnaOggetti() = delete;

    static constexpr double OBJECT_SIZE = 56;
    static constexpr double COLOR_SIZE = 52;
    static constexpr int NUMBER_FACE = 5; // the colour whose jerseys carry no number

    static ClipItem *oggetto(int n);
    // Kind 1 to 5 in colour 1 to 5; number is the jersey's number (ignored for the other kinds).
    static ClipItem *colorObject(int kind, int colour, int number = -1);
    static QString colorKindName(int kind);
    // The number a jersey shows, -1 for none (not a jersey, or colour 5).
    static int jerseyNumber(const ClipItem *item);
};
