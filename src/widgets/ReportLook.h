#pragma once

#include <QColor>

class QLabel;
class QWidget;

// The four templates of the report pages, one palette each: what the template switch of any report
// page chooses among (App::get_tmpl, 1 to 4) and what the page's layout piece and its tables paint with.
struct ReportLook
{
    static constexpr int COUNT = 4;

    QColor paper;     // behind the page's content
    QColor band;      // the heading band
    QColor bandText;  // texts on the band
    QColor bandMuted; // secondary texts on the band
    QColor accent;    // the line under the band, the key figures
    QColor ink;       // texts on paper
    QColor muted;     // captions on paper
    QColor head;      // a table's heading row
    QColor headText;
    QColor row;  // every other table row
    QColor rule; // table borders and separators

    // The look of template 1..4; any other index gives template 1's.
    static const ReportLook &of(int look);
    // The template after this one: 1, 2, 3, 4, then 1 again.
    static int next(int look) { return look % COUNT + 1; }

    // Gives a text of the page its colour, and its size and weight when px is above 0 (else those
    // given before, 20 px by default), against the application's style sheet, which sizes every text.
    static void style(QWidget *text, const QColor &colour, int px = 0, bool bold = false);
    // Gives a text its colour alone, its size and weight left to the style sheet.
    static void tint(QWidget *text, const QColor &colour);
    // Sets the label's text at the largest size from maxPx down to minPx at which it fits its width,
    // keeping its colour and weight; a text too long even at minPx is left to end in an ellipsis.
    static void fit(QLabel *label, const QString &text, int maxPx, int minPx);
};
