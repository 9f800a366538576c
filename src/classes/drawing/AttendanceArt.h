#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

// The pictures of the attendance codes, drawn here once for every screen and report page that shows
// them: the training bib of a present player (a sleeveless vest in the bib's colour) and the mark of
// an absent player's reason (a coloured disc with its symbol), with the words that go beside them.
class AttendanceArt
{
public:
    AttendanceArt() = delete;

    struct Casacca
    {
        int code;
        const char *parola;
        QColor colore;
    };
    struct Motivo
    {
        int code;
        const char *parola; // shown beside the reason's one-letter tag
        QColor colore;
    };

    // Every bib code with its word and colour, "no bib" (code 0) last.
    static const QList<Casacca> &casacche();
    // Every reason code with its word and colour, "no reason" (code 0) last.
    static const QList<Motivo> &motivi();

    // Whether a cell shows a picture for the code: bibs 1 to 4, reasons -1 to -5.
    static bool hasCasacca(int code);
    static bool hasMotivo(int code);
    static QString parolaCasacca(int code);
    static QString parolaMotivo(int code);
    // The reason's tag and word, "I  Infortunio"; the word alone for "no reason".
    static QString testoMotivo(int code);

    // The bib, fitted into the rectangle; code 0 draws a white one (the "no bib" choice).
    static void casacca(QPainter &p, const QRectF &r, int code);
    // The reason mark, fitted into the rectangle; code 0 draws an empty ring (the "no reason" choice).
    static void motivo(QPainter &p, const QRectF &r, int code);

    static QPixmap casaccaPixmap(int code, const QSize &size);
    static QPixmap motivoPixmap(int code, const QSize &size);
};
