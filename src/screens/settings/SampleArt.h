#pragma once

#include <QString>
#include <QStringList>

class QPainter;

// The pictures of the quality page's samples: a report page or a board of each kind, drawn as
// vector art on a 1280x800 page with made-up data, so each stays sharp as a thumbnail and full
// screen alike.
class SampleArt
{
public:
    SampleArt() = delete;

    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 800;

    // The names of the samples, in the order the quality page lays them out.
    static QStringList names();
    // The caption of a sample by its name (screen_01giocatori gives "Giocatori").
    static QString title(const QString &sampleName);
    // Paints the sample on the 1280x800 page from (0, 0).
    static void paint(QPainter &p, const QString &sampleName);
};
