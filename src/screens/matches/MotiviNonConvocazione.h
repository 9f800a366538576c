#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

// The reasons for leaving a player at home, as the call-ups tab shows them: the code stored in the
// call-up's slot, the button that gives it, the full wording beside the short label of Symbols, and
// the colour of its mark. The marks are drawn here, so the cells, the reason buttons and the legend
// look the same.
class MotiviNonConvocazione
{
public:
    MotiviNonConvocazione() = delete;

    struct Motivo
    {
        int codice;
        const char *bottone; // the reason button's object name
        const char *parola;  // the full wording
        QRgb colore;
    };

    // The five reasons in the order of their looks (1 to 5), then "no reason" (look 6).
    static const QList<Motivo> &tutti();
    // 1 to 5 for the five reasons, 6 for any other code.
    static int look(int codice);
    static const Motivo &motivo(int codice);
    // The short label ("IM", ..., the empty text for no reason).
    static QString etichetta(int codice);

    // The mark of the code in the square: a coloured disc with its short label, or an empty ring for
    // no reason.
    static void disegnaMarca(QPainter &p, const QRectF &square, int codice);
    static QPixmap marca(int codice, int size);
};
