#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

// What a report page carries at its top: the club with its badge, the category and the season,
// the coach, a line on the right (a date, a page) and the page's title.
struct ReportHeading
{
    QString sigla;
    QString societa;
    QString categoria;
    QString stagione;
    QString mister;
    QString right;
    QString title;
};

// The colours of a table: ReportPalette's by default, a report template's on the report pages.
struct ReportTableColours
{
    QColor head;
    QColor headText;
    QColor band;
    QColor ink;
    QColor rule;

    static ReportTableColours palette();
};

// The drawing pieces of the printable pages, on a 1280-wide page in page coordinates: the heading,
// a table, a shirt and a pitch seen from above, in the colours of ReportPalette. The report pages
// and the quality page's samples paint with them, so a saved picture and its sample look alike.
class ReportArt
{
public:
    ReportArt() = delete;

    // One line of text in the rectangle; a text longer than the room ends in "…".
    static void text(QPainter &p, const QRectF &r, const QString &s, int px, const QColor &c, bool bold = false,
                     int flags = Qt::AlignLeft | Qt::AlignVCenter);
    static void heading(QPainter &p, const ReportHeading &h);
    // A table with a coloured heading row and banded rows; cells come from the callback.
    static void table(QPainter &p, const QRectF &area, const QStringList &columns, const QList<qreal> &widths, int rows,
                      const std::function<QString(int row, int col)> &cell);
    static void table(QPainter &p, const QRectF &area, const QStringList &columns, const QList<qreal> &widths, int rows,
                      const std::function<QString(int row, int col)> &cell, const ReportTableColours &colours);
    // The height of a row of such a table, its heading row included, in that area.
    static qreal tableRowHeight(const QRectF &area, int rows);
    // A shirt of that size centred on the point, with its number (none below 1).
    static void shirt(QPainter &p, QPointF c, qreal size, const QColor &colour, int number);
    // A pitch seen from above inside the rectangle, lengthwise from left to right.
    static void pitch(QPainter &p, const QRectF &r);
    // The small pitch of five a side, drawn the same way: semicircular areas, no penalty boxes.
    static void smallPitch(QPainter &p, const QRectF &r);
};
