/*
 * Draws the made-up report pages and boards that serve as sample pictures. A table gives the
 * sample names and titles, and a hash inside paint leads from a name to the function that draws
 * it. The drawing functions work in fixed page coordinates, so the caller scales the painter
 * beforehand. Varying figures come from a small generator with a fixed seed, so a sample looks the
 * same at each paint. Pages share the club heading, the boards share a dark frame, and pitches,
 * shirts, tables and text come from ReportArt.
 */
#include "SampleArt.h"

#include "drawing/ReportArt.h"
#include "drawing/ReportPalette.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace {

using P = ReportPalette;
// References, not copies: binding one does not read the colour, so it does not matter whether the
// palette is initialised before this file's globals.
const QColor &Club = P::Club;
const QColor &ClubLight = P::ClubLight;
const QColor &Ink = P::Ink;
const QColor &Muted = P::Muted;
const QColor &Rule = P::Rule;
const QColor &Band = P::Band;
const QColor &Grass = P::Grass;
const QColor &GrassDark = P::GrassDark;
const QColor &Home = P::Home;
const QColor &Away = P::Away;
const QColor &Gold = P::Gold;

// Eighteen names, read with at(), which does not accept an index past the end. The squad list and
// the bench use the last one, index 17, so shortening this list breaks those pages.
const QStringList Players = {
    QStringLiteral("Rossi Luca"),      QStringLiteral("Bianchi Marco"),   QStringLiteral("Ferrari Davide"),
    QStringLiteral("Esposito Matteo"), QStringLiteral("Romano Andrea"),   QStringLiteral("Colombo Simone"),
    QStringLiteral("Ricci Filippo"),   QStringLiteral("Marino Tommaso"),  QStringLiteral("Greco Lorenzo"),
    QStringLiteral("Bruno Riccardo"),  QStringLiteral("Gallo Pietro"),    QStringLiteral("Conti Nicola"),
    QStringLiteral("De Luca Samuele"), QStringLiteral("Costa Gabriele"),  QStringLiteral("Giordano Alessio"),
    QStringLiteral("Mancini Edoardo"), QStringLiteral("Rizzo Christian"), QStringLiteral("Lombardi Leonardo"),
};
// Shorter than the player list, so callers wrap the index: player 7 takes entry 7 % 6 = 1,
// "Difensore".
const QStringList Roles = {QStringLiteral("Portiere"),       QStringLiteral("Difensore"),
                           QStringLiteral("Difensore"),      QStringLiteral("Centrocampista"),
                           QStringLiteral("Centrocampista"), QStringLiteral("Attaccante")};

// Plain pointers to literals, so the table needs no construction at start-up. The name is read as
// Latin-1 and the title as UTF-8.
struct Sample
{
    const char *name;
    const char *title;
};

// The order here is the order names() returns. Each name must also be a key in paint's hash, or
// its sample stays a white page. Titles may repeat, names may not: title() stops at the first
// match.
const Sample Samples[] = {
    {"screen_01giocatori", "Giocatori"},           {"screen_02squadra", "Squadra"},
    {"screen_03allenamento", "Allenamento"},       {"screen_04allenamento", "Allegati"},
    {"screen_05convocazione", "Convocazione"},     {"screen_06formazione2d", "Formazione"},
    {"screen_07formazione3d", "Formazione 3D"},    {"screen_08consegne", "Consegne"},
    {"screen_09risultato", "Risultato"},           {"screen_10stat_giocatori", "Stat. giocatori"},
    {"screen_11stat_partite", "Stat. partite"},    {"screen_12stat_allena", "Stat. allenamenti"},
    {"screen_13sta_presenze", "Presenze"},         {"screen_14scheda_allena", "Scheda allenamenti"},
    {"screen_15scheda_partite", "Scheda partite"}, {"screen_16valuta_giocatore", "Valutazione"},
    {"screen_17valuta_globale", "Val. globale"},   {"screen_18valuta_risultati", "Val. risultati"},
    {"screen_19test_misurazioni", "Test: misure"}, {"screen_20test_scheda", "Test: scheda"},
    {"screen_21lav_ese", "Lavagna esercizi"},      {"screen_22lav_ese", "Lavagna esercizi"},
    {"screen_23lav_ese", "Lavagna esercizi"},      {"screen_24lav_moduli", "Lavagna moduli"},
};

// Made-up figures that look alike at every paint.
class Figures
{
public:
    // The seed is multiplied so that neighbouring seeds start far apart: 0 gives 12345, 1 gives
    // 2654448106. Unsigned arithmetic wraps modulo 2^32, which is well defined in C++.
    explicit Figures(quint32 seed) : m_state(seed * 2654435761u + 12345u) {}
    // Returns a number from `from` to `to`, both included; `to` must not be below `from`, since a
    // range of zero would divide by zero. Each call moves the state on, so an extra draw in the
    // middle of a page changes every figure drawn after it.
    int next(int from, int to)
    {
        m_state = m_state * 1664525u + 1013904223u;
        // The lowest eight bits are dropped because in a generator of this kind they repeat after
        // very few steps. For next(10, 25) the remainder is taken by 16 and 10 is added.
        return from + int((m_state >> 8) % quint32(to - from + 1));
    }

private:
    quint32 m_state;
};

// Every sample carries the same made-up club and coach.
void header(QPainter &p, const QString &title, const QString &right = QStringLiteral("12/03/2025"))
{
    ReportArt::heading(p, {QStringLiteral("O"), QStringLiteral("A.S.D. Orvalda"), QStringLiteral("Allievi"),
                           QStringLiteral("2024/2025"), QStringLiteral("Rossi"), right, title});
}

// Pads day and month numbers for dates: 7 becomes "07", 12 stays "12". A longer number is not cut.
QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Positions of a 4-4-2 on a pitch running left to right, as fractions of the field.
const QPointF Formation442[] = {{0.06, 0.5}, {0.22, 0.15}, {0.2, 0.38},  {0.2, 0.62},  {0.22, 0.85}, {0.42, 0.13},
                                {0.4, 0.38}, {0.4, 0.62},  {0.42, 0.87}, {0.58, 0.36}, {0.58, 0.64}};
// Eleven points with the goalkeeper first, as in the other layout, because the drawing code gives
// index 0 the keeper's colour and takes the shirt number from the index.
const QPointF Formation433[] = {{0.06, 0.5}, {0.22, 0.15}, {0.2, 0.38}, {0.2, 0.62}, {0.22, 0.85}, {0.38, 0.3},
                                {0.36, 0.5}, {0.38, 0.7},  {0.56, 0.2}, {0.6, 0.5},  {0.56, 0.8}};

// Draws eleven shirts on the field; the layout must hold at least eleven points, since the pointer
// carries no length. The fractions are scaled to the given rectangle, so a caller that wants a
// margin passes a smaller one.
void team(QPainter &p, const QRectF &field, const QPointF *layout, const QColor &colour, qreal size)
{
    for (int i = 0; i < 11; ++i) {
        const QPointF at(field.left() + layout[i].x() * field.width(), field.top() + layout[i].y() * field.height());
        ReportArt::shirt(p, at, size, i == 0 ? Gold.darker(130) : colour, i + 1);
    }
}

void giocatori(QPainter &p)
{
    header(p, QStringLiteral("Elenco giocatori"));
    // Fifteen rows, within the eighteen names. The cell function computes each text from its row
    // and column alone, so this page needs no generator.
    ReportArt::table(p, QRectF(40, 212, 1200, 560),
                     {QStringLiteral("N."), QStringLiteral("Cognome e nome"), QStringLiteral("Anno"),
                      QStringLiteral("Ruolo"), QStringLiteral("Telefono")},
                     {1, 5, 1.5, 3, 3}, 15, [](int r, int c) -> QString {
                         switch (c) {
                         case 0:
                             return QString::number(r + 1);
                         case 1:
                             return Players.at(r);
                         case 2:
                             // Alternates between 2008 and 2009 by row.
                             return QString::number(2008 + r % 2);
                         case 3:
                             return Roles.at(r % Roles.size());
                         default:
                             // The two steps, 37 and 13 per row, keep the numbers different from
                             // each other without any random draw.
                             return QStringLiteral("347 %1 %2").arg(1200 + r * 37).arg(500 + r * 13);
                         }
                     });
}

void squadra(QPainter &p)
{
    header(p, QStringLiteral("La squadra"));
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 16; ++i) {
        // Two rows of eight: the last photo in a row starts at 52 + 7 * 150 = 1102 and ends at
        // 1228, and the second row starts at 496.
        const qreal x = 52 + (i % 8) * 150, y = 214 + (i / 8) * 282;
        const QRectF photo(x, y, 126, 168);
        p.fillRect(photo, Band);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x9f, 0xb0, 0xc2));
        p.drawEllipse(QRectF(x + 35, y + 26, 56, 60));
        QPainterPath body;
        body.moveTo(x + 14, y + 168);
        // Both control points lie at y + 100, but the curve only approaches them: the shoulders
        // peak at about y + 117, midway between the two bottom corners.
        body.cubicTo(x + 14, y + 100, x + 112, y + 100, x + 112, y + 168);
        p.drawPath(body);
        // The border comes after the silhouette, whose lower edge lies on the frame and would
        // otherwise cover it.
        p.setPen(QPen(Rule, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(photo);
        // The name is stored surname first: "Rossi Luca" puts "Rossi" in bold with "Luca" beneath
        // it.
        const QStringList name = Players.at(i).split(QLatin1Char(' '));
        ReportArt::text(p, QRectF(x - 8, y + 176, 142, 30), name.first(), 21, Ink, true, Qt::AlignCenter);
        ReportArt::text(p, QRectF(x - 8, y + 204, 142, 28), name.last(), 19, Muted, false, Qt::AlignCenter);
    }
}

void allenamento(QPainter &p)
{
    header(p, QStringLiteral("Allenamento n. 24"), QStringLiteral("Martedì 11/03/2025  18:00"));
    // One generator serves both halves of the page: six draws for the minutes, then thirteen for
    // attendance. Adding a phase would therefore also change who is shown as present.
    Figures f(3);
    const QStringList phases = {QStringLiteral("Riscaldamento"), QStringLiteral("Tecnica"),
                                QStringLiteral("Situazione"),    QStringLiteral("Possesso palla"),
                                QStringLiteral("Gioco a tema"),  QStringLiteral("Defaticamento")};
    ReportArt::text(p, QRectF(40, 206, 680, 36), QStringLiteral("Fasi"), 26, Club, true);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < phases.size(); ++i) {
        const qreal y = 252 + i * 84;
        p.setPen(Qt::NoPen);
        p.setBrush(Band);
        p.drawRoundedRect(QRectF(40, y, 680, 72), 10, 10);
        ReportArt::text(p, QRectF(60, y + 4, 400, 34), phases.at(i), 24, Ink, true);
        ReportArt::text(p, QRectF(60, y + 36, 460, 30), QStringLiteral("Esercizio a stazioni, recupero attivo"), 19,
                        Muted);
        const int minutes = f.next(10, 25);
        p.setBrush(ClubLight);
        // Six pixels a minute: the longest phase, 25 minutes, is 150 wide and ends at 690, inside
        // the card's right edge at 720.
        p.drawRoundedRect(QRectF(540, y + 22, minutes * 6, 28), 8, 8);
        ReportArt::text(p, QRectF(540, y + 22, 170, 28), QStringLiteral("%1'").arg(minutes), 20, Ink, true,
                        Qt::AlignRight | Qt::AlignVCenter);
    }
    ReportArt::text(p, QRectF(760, 206, 480, 36), QStringLiteral("Presenze"), 26, Club, true);
    const QColor bibs[] = {Home, Away, Gold, ClubLight};
    for (int i = 0; i < 13; ++i) {
        const qreal y = 252 + i * 39;
        if (i % 2)
            p.fillRect(QRectF(760, y, 480, 39), Band);
        // Only a 0 out of 0 to 5 means absent, so about one player in six is shown as injured,
        // with a grey dot and muted text.
        const bool present = f.next(0, 5) > 0;
        p.setPen(Qt::NoPen);
        p.setBrush(present ? bibs[i % 4] : QColor(0xbb, 0xbb, 0xbb));
        p.drawEllipse(QRectF(772, y + 9, 21, 21));
        ReportArt::text(p, QRectF(806, y, 300, 39), Players.at(i), 20, present ? Ink : Muted);
        ReportArt::text(p, QRectF(1060, y, 168, 39),
                        present ? QStringLiteral("presente") : QStringLiteral("infortunato"), 18,
                        present ? ClubLight : Home, false, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// An exercise drawn on a stretch of pitch: cones, players, ball paths and runs.
void exercise(QPainter &p, const QRectF &r, int variant)
{
    ReportArt::pitch(p, r);
    // The variant picks the seed, so each number gives its own arrangement. The training
    // attachments use variants 0 to 3 and the boards 10 to 12, which keeps their seeds apart: 40
    // to 43 and 50 to 52.
    Figures f(40 + variant);
    p.setRenderHint(QPainter::Antialiasing);
    // One hundredth of the pitch's height is the unit for cones, discs and arrows: 2.4 pixels on a
    // 240-pixel attachment, 7 on a 700-pixel board. Line widths grow with it, so both sizes keep
    // the same proportions.
    const qreal u = r.height() / 100;
    for (int i = 0; i < 6; ++i) {
        // The cones run from 20% to 80% of the width in steps of 12%, alternating between 70% and
        // 30% of the height to form a zigzag.
        const QPointF c(r.left() + r.width() * (0.2 + 0.12 * i), r.top() + r.height() * (i % 2 ? 0.3 : 0.7));
        QPolygonF cone{c + QPointF(0, -3 * u), c + QPointF(2.4 * u, 2.4 * u), c + QPointF(-2.4 * u, 2.4 * u)};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x8f, 0x00));
        p.drawPolygon(cone);
    }
    QPointF last;
    for (int i = 0; i < 5; ++i) {
        // The limits keep each disc's centre away from the touchlines, so a disc of radius 4 units
        // stays on the pitch.
        const QPointF at(r.left() + r.width() * f.next(15, 85) / 100.0, r.top() + r.height() * f.next(18, 82) / 100.0);
        p.setPen(QPen(Qt::white, 2.2 * u / 3));
        p.setBrush(i % 2 ? Away : Home);
        p.drawEllipse(at, 4 * u, 4 * u);
        // The first player has no predecessor, so five players give four paths. Those to players
        // at an odd index are dashed, the others solid.
        if (i > 0) {
            QPen pen(Qt::white, u * 0.8, i % 2 ? Qt::DashLine : Qt::SolidLine);
            p.setPen(pen);
            p.drawLine(last, at);
            // The line runs backwards, from this player to the previous one, so the angle points
            // to where the path came from and the arrowhead can be built by stepping back along
            // it.
            const QLineF line(at, last);
            const qreal a = std::atan2(line.dy(), line.dx());
            // The tip stops 5 units from the centre, 1 unit clear of the 4-unit disc. The two rear
            // corners lie 5 units further back, turned 0.45 radians to either side.
            const QPointF tip = at + QPointF(std::cos(a) * 5 * u, std::sin(a) * 5 * u);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF{tip, tip + QPointF(std::cos(a + 0.45) * 5 * u, std::sin(a + 0.45) * 5 * u),
                                    tip + QPointF(std::cos(a - 0.45) * 5 * u, std::sin(a - 0.45) * 5 * u)});
        }
        last = at;
    }
}

void allegati(QPainter &p)
{
    header(p, QStringLiteral("Allenamento n. 24: esercizi"), QStringLiteral("Pagina 2"));
    const QStringList captions = {QStringLiteral("Fase 1: riscaldamento"), QStringLiteral("Fase 2: tecnica"),
                                  QStringLiteral("Fase 3: situazione"), QStringLiteral("Fase 4: possesso palla")};
    for (int i = 0; i < 4; ++i) {
        // A two by two grid: columns at 40 and 650, rows at 208 and 498. The lower captions end at
        // 776, inside the page.
        const QRectF r(40 + (i % 2) * 610, 208 + (i / 2) * 290, 590, 240);
        exercise(p, r, i);
        ReportArt::text(p, QRectF(r.left(), r.bottom() + 4, r.width(), 34), captions.at(i), 22, Ink, true);
    }
}

void convocazione(QPainter &p)
{
    header(p, QStringLiteral("Convocazione: Orvalda - Valle Verde"), QStringLiteral("Domenica 16/03/2025"));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Band);
    p.drawRoundedRect(QRectF(40, 210, 1200, 96), 12, 12);
    ReportArt::text(p, QRectF(64, 216, 560, 40), QStringLiteral("Ritrovo: ore 9:15, campo comunale"), 26, Ink, true);
    ReportArt::text(p, QRectF(64, 256, 560, 40), QStringLiteral("Calcio d'inizio: ore 10:30"), 22, Muted);
    ReportArt::text(p, QRectF(640, 216, 576, 40), QStringLiteral("Campionato"), 26, Club, true,
                    Qt::AlignRight | Qt::AlignVCenter);
    ReportArt::text(p, QRectF(640, 256, 576, 40), QStringLiteral("11 contro 11"), 22, Muted, false,
                    Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 18; ++i) {
        // Integer division chooses the column and the remainder the line: player 9 starts the
        // second column at x 650, and the last line ends at 780.
        const qreal x = 40 + (i / 9) * 610, y = 330 + (i % 9) * 50;
        // Shading follows the line within the column, not the player number. With nine lines to a
        // column, i % 2 would shade opposite lines on the two sides.
        if ((i % 9) % 2 == 0)
            p.fillRect(QRectF(x, y, 590, 50), Band);
        // The first eleven get the team colour, numbers 12 to 18 the muted one.
        ReportArt::shirt(p, QPointF(x + 30, y + 25), 38, i < 11 ? Away : Muted, i + 1);
        ReportArt::text(p, QRectF(x + 64, y, 400, 50), Players.at(i), 23, Ink);
        ReportArt::text(p, QRectF(x + 400, y, 176, 50), Roles.at(i % Roles.size()), 19, Muted, false,
                        Qt::AlignRight | Qt::AlignVCenter);
    }
}

void formazione2d(QPainter &p)
{
    header(p, QStringLiteral("Formazione: Orvalda - Valle Verde"), QStringLiteral("4-4-2"));
    const QRectF r(40, 210, 880, 560);
    ReportArt::pitch(p, r);
    // The inset of 28 keeps whole shirts inside the pitch. The field then starts at (68, 238) and
    // measures 824 x 504, so shirt 10, at (0.58, 0.36), is centred near (546, 419).
    team(p, r.adjusted(28, 28, -28, -28), Formation442, Away, 54);
    ReportArt::text(p, QRectF(950, 210, 290, 36), QStringLiteral("Panchina"), 26, Club, true);
    for (int i = 0; i < 7; ++i) {
        const qreal y = 256 + i * 62;
        // Shirts 12 to 18 belong to names 11 to 17, which uses up the player list; a longer bench
        // would need more names.
        ReportArt::shirt(p, QPointF(978, y + 26), 44, Muted, 12 + i);
        ReportArt::text(p, QRectF(1010, y, 230, 52), Players.at(11 + i), 21, Ink);
    }
}

void formazione3d(QPainter &p)
{
    header(p, QStringLiteral("Formazione in campo"), QStringLiteral("4-3-3"));
    p.setRenderHint(QPainter::Antialiasing);
    // The pitch in perspective: a trapezium whose far side is narrower.
    const QPointF nearL(40, 780), nearR(1240, 780), farL(250, 214), farR(1030, 214);
    // Finds the left and right edges at the given depth, then moves across between them. For (0.5,
    // 0.5) the edges are x 145 and 1135 at y 497, so the point is (640, 497). Depth is spread
    // evenly, without foreshortening.
    auto at = [&](qreal fx, qreal fy) { // fx across, fy from near (0) to far (1)
        const QPointF left = nearL + (farL - nearL) * fy;
        const QPointF right = nearR + (farR - nearR) * fy;
        return left + (right - left) * fx;
    };
    // The grass goes down first as eight strips from near to far, since each is opaque and would
    // hide lines already drawn. Neighbouring strips share their corner points.
    for (int i = 0; i < 8; ++i) {
        QPolygonF band{at(0, i / 8.0), at(1, i / 8.0), at(1, (i + 1) / 8.0), at(0, (i + 1) / 8.0)};
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? Grass : GrassDark);
        p.drawPolygon(band);
    }
    p.setPen(QPen(QColor(255, 255, 255, 220), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF{at(0.03, 0.02), at(0.97, 0.02), at(0.97, 0.98), at(0.03, 0.98)});
    p.drawLine(at(0.03, 0.5), at(0.97, 0.5));
    p.drawPolygon(QPolygonF{at(0.22, 0.02), at(0.78, 0.02), at(0.78, 0.2), at(0.22, 0.2)});
    p.drawPolygon(QPolygonF{at(0.22, 0.98), at(0.78, 0.98), at(0.78, 0.8), at(0.22, 0.8)});
    QPainterPath circle;
    // The circle is traced point by point through the perspective, as an ellipse primitive could
    // not follow the narrowing sides. Step 48 lands on the starting point again and closes the
    // outline, hence the <=.
    for (int i = 0; i <= 48; ++i) {
        const qreal a = i * 2 * M_PI / 48;
        const QPointF pt = at(0.5 + 0.12 * std::cos(a), 0.5 + 0.09 * std::sin(a));
        i ? circle.lineTo(pt) : circle.moveTo(pt);
    }
    p.drawPath(circle);
    // Counts down from the forwards to the goalkeeper, so shirts nearer the viewer are painted
    // over those farther away.
    for (int i = 10; i >= 0; --i) {
        // The layout's length becomes depth and its width becomes the position across. The factor
        // 1.3 stretches the team over the whole pitch: the keeper at 0.06 stands at depth 0.138,
        // the centre forward at 0.6 reaches 0.84.
        const qreal fy = 0.06 + Formation433[i].x() * 1.3;
        const qreal fx = 0.08 + Formation433[i].y() * 0.84;
        // Shirts shrink with depth, from about 66 for the keeper to about 45 for the centre
        // forward.
        ReportArt::shirt(p, at(fx, fy), 70 - fy * 30, i == 0 ? Gold.darker(130) : Away, i + 1);
    }
}

void consegne(QPainter &p)
{
    header(p, QStringLiteral("Consegne"));
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList off = {QStringLiteral("Attacco della profondità"), QStringLiteral("Sovrapposizione esterni"),
                             QStringLiteral("Inserimento da dietro")};
    const QStringList dif = {QStringLiteral("Pressing sul portatore"), QStringLiteral("Marcatura a zona"),
                             QStringLiteral("Linea alta")};
    // Side 0 is the attacking column on the left, side 1 the defending one. The third card ends at
    // 646, above the captain's strip at 676.
    for (int side = 0; side < 2; ++side) {
        const qreal x = 40 + side * 610;
        ReportArt::text(p, QRectF(x, 206, 590, 40), side ? QStringLiteral("Difensive") : QStringLiteral("Offensive"),
                        28, side ? Away : Home, true);
        for (int i = 0; i < 3; ++i) {
            const QRectF card(x, 254 + i * 136, 590, 120);
            p.setPen(Qt::NoPen);
            p.setBrush(Band);
            p.drawRoundedRect(card, 12, 12);
            ReportArt::text(p, card.adjusted(20, 8, -20, -70), (side ? dif : off).at(i), 24, Ink, true);
            // Two names per card, four places apart in the list. The highest index is 3 * 2 + 1 +
            // 4 = 11, well inside the player list.
            ReportArt::text(p, card.adjusted(20, 50, -20, -10),
                            Players.at(3 * i + side) + QStringLiteral(", ") + Players.at(3 * i + side + 4), 20, Muted);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawRoundedRect(QRectF(40, 676, 1200, 90), 12, 12);
    ReportArt::text(p, QRectF(64, 676, 560, 90), QStringLiteral("Capitano: Ferrari Davide"), 26, Ink, true);
    ReportArt::text(p, QRectF(660, 676, 556, 90), QStringLiteral("Vice: Romano Andrea"), 26, Ink, true,
                    Qt::AlignRight | Qt::AlignVCenter);
}

void risultato(QPainter &p)
{
    header(p, QStringLiteral("Risultato"), QStringLiteral("Domenica 16/03/2025"));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRoundedRect(QRectF(240, 206, 800, 120), 16, 16);
    ReportArt::text(p, QRectF(260, 206, 300, 120), QStringLiteral("Orvalda"), 38, Qt::white, true,
                    Qt::AlignRight | Qt::AlignVCenter);
    ReportArt::text(p, QRectF(560, 206, 160, 120), QStringLiteral("3 - 1"), 54, Gold, true, Qt::AlignCenter);
    ReportArt::text(p, QRectF(720, 206, 300, 120), QStringLiteral("Valle Verde"), 38, Qt::white, true);
    Figures f(9);
    ReportArt::table(p, QRectF(40, 346, 1200, 424),
                     {QStringLiteral("Giocatore"), QStringLiteral("Minuti"), QStringLiteral("Gol"),
                      QStringLiteral("Assist"), QStringLiteral("Ammon."), QStringLiteral("Voto")},
                     {4, 1.4, 1, 1.2, 1.2, 1}, 8, [&f](int r, int c) -> QString {
                         switch (c) {
                         case 0:
                             return Players.at(r);
                         case 1:
                             // The first six rows played the full match; the rest get 45 plus the
                             // row index, so row 6 shows 51 and row 7 shows 52.
                             return QString::number(r < 6 ? 90 : 45 + r);
                         case 2:
                             return r == 9 || r == 10 ? QStringLiteral("1") : QStringLiteral("0");
                         case 3:
                             return r == 6 ? QStringLiteral("2") : QStringLiteral("0");
                         case 4:
                             return r == 3 ? QStringLiteral("1") : QStringLiteral("-");
                         default:
                             // Votes are drawn in tenths, 55 to 80, and divided by 10.0 to give
                             // 5.5 to 8.0. Dividing by the integer 10 would lose the decimal.
                             return QString::number(f.next(55, 80) / 10.0, 'f', 1);
                         }
                     });
}

void statGiocatori(QPainter &p)
{
    header(p, QStringLiteral("Statistiche giocatori"));
    Figures f(10);
    ReportArt::table(p, QRectF(40, 212, 1200, 560),
                     {QStringLiteral("Giocatore"), QStringLiteral("Pres."), QStringLiteral("Min."),
                      QStringLiteral("Gol"), QStringLiteral("Assist"), QStringLiteral("Gialli"),
                      QStringLiteral("Rossi")},
                     {4, 1, 1.2, 1, 1, 1, 1}, 13, [&f](int r, int c) -> QString {
                         switch (c) {
                         case 0:
                             return Players.at(r);
                         case 1:
                             return QString::number(f.next(14, 22));
                         case 2:
                             return QString::number(f.next(600, 1800));
                         case 3:
                             return QString::number(f.next(0, 9));
                         case 4:
                             return QString::number(f.next(0, 6));
                         case 5:
                             return QString::number(f.next(0, 4));
                         default:
                             // Integer division turns 0, 1 and 2 into 0 and only 3 into 1, so
                             // about one player in four has a red card and nobody has more.
                             return QString::number(f.next(0, 3) / 3);
                         }
                     });
}

void statPartite(QPainter &p)
{
    header(p, QStringLiteral("Statistiche partite"));
    const QStringList rivals = {QStringLiteral("Valle Verde"),  QStringLiteral("Sporting Lago"),
                                QStringLiteral("Real Collina"), QStringLiteral("Atletico Borgo"),
                                QStringLiteral("Virtus Ponte"), QStringLiteral("Union Riva")};
    Figures f(11);
    ReportArt::table(
        p, QRectF(40, 212, 1200, 560),
        {QStringLiteral("Data"), QStringLiteral("Partita"), QStringLiteral("Risultato"), QStringLiteral("Tipo")},
        {1.6, 5, 1.6, 2}, 13, [&](int r, int c) -> QString {
            switch (c) {
            case 0:
                // The dates step by a week, four to a month: rows 0 to 3 give 01, 08, 15 and 22 of
                // January, and row 4 starts February. No day goes above 22, so each date exists in
                // its month.
                return QStringLiteral("%1/%2/2025").arg(twoDigits(1 + (r * 7) % 28)).arg(twoDigits(1 + r / 4));
            case 1:
                // Even rows are home matches and odd rows away matches. The rival index wraps
                // after six, so thirteen rows reuse the six names.
                return r % 2 ? rivals.at(r % 6) + QStringLiteral(" - Orvalda")
                             : QStringLiteral("Orvalda - ") + rivals.at(r % 6);
            case 2:
                return QStringLiteral("%1 - %2").arg(f.next(0, 4)).arg(f.next(0, 3));
            default:
                // Rows 4 and 9 are the friendlies; the other rows count as league matches.
                return r % 5 == 4 ? QStringLiteral("Amichevole") : QStringLiteral("Campionato");
            }
        });
}

void statAllena(QPainter &p)
{
    header(p, QStringLiteral("Statistiche allenamenti"));
    const QStringList phases = {QStringLiteral("Riscaldamento"), QStringLiteral("Tecnica"),
                                QStringLiteral("Situazione"),    QStringLiteral("Possesso palla"),
                                QStringLiteral("Gioco a tema"),  QStringLiteral("Condizionale"),
                                QStringLiteral("Palle inattive")};
    // The shares add up to 100, which the pie needs to close. Names, shares and colours are
    // matched by index and both loops run to 7, so a new phase has to be added to all three lists
    // and both loops.
    const int shares[] = {18, 22, 14, 16, 15, 9, 6};
    const QColor colours[] = {Home, Away, ClubLight, Gold, QColor(0x8e, 0x44, 0xad), QColor(0x00, 0x89, 0x7b), Muted};
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF pie(80, 240, 480, 480);
    // Qt measures pie angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // 90 * 16 starts at the top.
    int start = 90 * 16;
    for (int i = 0; i < 7; ++i) {
        // Negative, so the slices run clockwise. Division drops the fraction: 18% gives 1036, not
        // 1036.8. Over the seven slices that loses 3 of 5760 units, less than a fifth of a degree.
        const int span = -shares[i] * 360 * 16 / 100;
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(colours[i]);
        p.drawPie(pie, start, span);
        start += span;
    }
    for (int i = 0; i < 7; ++i) {
        const qreal y = 250 + i * 66;
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawRoundedRect(QRectF(640, y + 12, 34, 34), 6, 6);
        ReportArt::text(p, QRectF(690, y, 380, 58), phases.at(i), 26, Ink);
        ReportArt::text(p, QRectF(1060, y, 180, 58), QStringLiteral("%1%").arg(shares[i]), 26, Ink, true,
                        Qt::AlignRight | Qt::AlignVCenter);
    }
}

void presenze(QPainter &p)
{
    header(p, QStringLiteral("Presenze di marzo 2025"));
    Figures f(13);
    const int days = 13;
    // x0 is a qreal, so the division keeps its fraction: 940 / 13 is about 72.3, and the last
    // column ends at the table's right edge, 1240.
    const qreal x0 = 300, colW = (1240 - x0) / days, rowH = 40;
    // The column headings are the even days from 2 to 26.
    for (int d = 0; d < days; ++d)
        ReportArt::text(p, QRectF(x0 + d * colW, 206, colW, 36), QString::number(2 + d * 2), 20, Muted, true,
                        Qt::AlignCenter);
    for (int r = 0; r < 13; ++r) {
        const qreal y = 248 + r * rowH;
        if (r % 2)
            p.fillRect(QRectF(40, y, 1200, rowH), Band);
        ReportArt::text(p, QRectF(52, y, 240, rowH), Players.at(r), 20, Ink);
        for (int d = 0; d < days; ++d) {
            const int v = f.next(0, 9);
            // Of the ten possible values, seven give a green cell, 1 and 2 a red one and 0 a grey
            // one, so most of the grid reads as present.
            const QColor c = v > 2 ? ClubLight : v > 0 ? Home : QColor(0xbb, 0xbb, 0xbb);
            p.fillRect(QRectF(x0 + d * colW + 8, y + 8, colW - 16, rowH - 16), c);
        }
    }
}

void schedaAllena(QPainter &p)
{
    header(p, QStringLiteral("Scheda allenamenti: Rossi Luca"));
    Figures f(14);
    const QStringList months = {QStringLiteral("Agosto"),   QStringLiteral("Settembre"), QStringLiteral("Ottobre"),
                                QStringLiteral("Novembre"), QStringLiteral("Dicembre"),  QStringLiteral("Gennaio"),
                                QStringLiteral("Febbraio"), QStringLiteral("Marzo"),     QStringLiteral("Aprile"),
                                QStringLiteral("Maggio"),   QStringLiteral("Giugno"),    QStringLiteral("Luglio")};
    for (int m = 0; m < 12; ++m) {
        // Two rows of six months, starting with August as the season does. Each block is 188 wide
        // in a step of 202, which leaves a gap of 14.
        const qreal x = 40 + (m % 6) * 202, y = 206 + (m / 6) * 288;
        p.fillRect(QRectF(x, y, 188, 36), Away);
        ReportArt::text(p, QRectF(x, y, 188, 36), months.at(m), 20, Qt::white, true, Qt::AlignCenter);
        // Five weeks of seven cells for each month. A week is 6 * 27 + 24 = 186 wide, just inside
        // the month's 188-pixel heading.
        for (int d = 0; d < 35; ++d) {
            const QRectF cell(x + (d % 7) * 27, y + 44 + (d / 7) * 44, 24, 38);
            // Drawn before the test for unused cells, so each month takes exactly 35 figures and a
            // change to the day limit would not alter the months after it.
            const int v = f.next(0, 9);
            // Cells 31 to 34 come after day 31 and stay empty. Each month is shown with 31 days,
            // whatever its real length.
            if (d >= 31) {
                p.fillRect(cell, Band);
                continue;
            }
            // Weekdays are fixed by column: the second and fourth hold training, the seventh the
            // match. The drawn value matters only on training days, where 0 to 2 gives red instead
            // of green.
            const bool training = d % 7 == 1 || d % 7 == 3;
            const bool match = d % 7 == 6;
            p.fillRect(cell, training ? (v > 2 ? ClubLight : Home) : match ? Away : Band);
            ReportArt::text(p, cell, QString::number(d + 1), 13, training || match ? Qt::white : Muted, false,
                            Qt::AlignCenter);
        }
    }
}

void schedaPartite(QPainter &p)
{
    header(p, QStringLiteral("Scheda partite: Rossi Luca"));
    Figures f(15);
    ReportArt::table(
        p, QRectF(40, 212, 1200, 560),
        {QStringLiteral("Data"), QStringLiteral("Partita"), QStringLiteral("Minuti"), QStringLiteral("Gol"),
         QStringLiteral("Assist"), QStringLiteral("Voto")},
        {1.6, 4.4, 1.2, 1, 1, 1}, 12, [&](int r, int c) -> QString {
            switch (c) {
            case 0:
                // Days advance by five and wrap after 27, so they stay between 2 and 28 and are
                // valid in every month. Twelve rows, four to a month, cover September to November:
                // row 0 is 02/09, row 4 is 22/10.
                return QStringLiteral("%1/%2/2024").arg(twoDigits(2 + (r * 5) % 27)).arg(twoDigits(9 + r / 4));
            case 1:
                // The opponents are first words of names 12 to 17: row 1 reads entry 13, "Costa
                // Gabriele", and shows "Orvalda - Costa".
                return QStringLiteral("Orvalda - ") + Players.at(12 + r % 6).split(QLatin1Char(' ')).first();
            case 2:
                return QString::number(f.next(30, 90));
            case 3:
                return QString::number(f.next(0, 2));
            case 4:
                return QString::number(f.next(0, 1));
            default:
                return QString::number(f.next(55, 80) / 10.0, 'f', 1);
            }
        });
}

// Draws one labelled bar per entry, sharing the area's height equally. There must be a value for
// each label, since values.at(i) follows the label count, and max must be above zero because the
// bar length is divided by it.
void bars(QPainter &p, const QRectF &area, const QStringList &labels, const QList<qreal> &values, qreal max)
{
    p.setRenderHint(QPainter::Antialiasing);
    const qreal rowH = area.height() / labels.size();
    for (int i = 0; i < labels.size(); ++i) {
        const qreal y = area.top() + i * rowH;
        // The text shrinks with the row but stops at 26: eight rows in 550 pixels would allow 28
        // and get 26, ten rows in 556 get 23.
        ReportArt::text(p, QRectF(area.left(), y, 300, rowH), labels.at(i), int(qMin<qreal>(26, rowH * 0.42)), Ink);
        // The track leaves 310 pixels on the left for the label and 90 on the right: a gap of 10
        // and 80 for the number.
        const QRectF track(area.left() + 310, y + rowH * 0.25, area.width() - 400, rowH * 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Band);
        p.drawRoundedRect(track, 8, 8);
        // Green starts at 60% of the maximum: out of 10, a 6 is green and a 5.5 gold.
        p.setBrush(values.at(i) >= max * 0.6 ? ClubLight : Gold);
        // Length is proportional to the value and is not clamped, so a value above max would run
        // past the track and into the number.
        p.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * values.at(i) / max, track.height()), 8, 8);
        ReportArt::text(p, QRectF(track.right() + 10, y, 80, rowH), QString::number(values.at(i), 'f', 1), 24, Ink,
                        true, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void valutaGiocatore(QPainter &p)
{
    header(p, QStringLiteral("Valutazione: Rossi Luca"));
    p.fillRect(QRectF(40, 212, 220, 290), Band);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9f, 0xb0, 0xc2));
    p.drawEllipse(QRectF(100, 250, 100, 108));
    QPainterPath body;
    body.moveTo(60, 502);
    body.cubicTo(60, 380, 240, 380, 240, 502);
    p.drawPath(body);
    ReportArt::text(p, QRectF(40, 512, 220, 34), QStringLiteral("Difensore, 2008"), 20, Muted, false, Qt::AlignCenter);
    ReportArt::text(p, QRectF(40, 548, 220, 34), QStringLiteral("175 cm  ·  64 kg"), 20, Muted, false, Qt::AlignCenter);
    // Eight labels paired by position with eight values out of 10. Shooting, at 5.5, is the only
    // one below the colour limit in bars.
    bars(p, QRectF(300, 214, 940, 550),
         {QStringLiteral("Controllo palla"), QStringLiteral("Passaggio"), QStringLiteral("Tiro"),
          QStringLiteral("Colpo di testa"), QStringLiteral("Visione di gioco"), QStringLiteral("Impegno"),
          QStringLiteral("Velocità"), QStringLiteral("Resistenza")},
         {7, 6.5, 5.5, 8, 6, 9, 7.5, 6.5}, 10);
}

void valutaGlobale(QPainter &p)
{
    header(p, QStringLiteral("Valutazione globale della squadra"));
    QList<qreal> values;
    QStringList labels;
    for (int i = 0; i < 10; ++i) {
        labels << QStringLiteral("%1. %2").arg(i + 1).arg(Players.at(i));
        // Falls evenly from 8.4 to 5.7, so the ranking is already sorted and only its last bar
        // turns gold.
        values << 8.4 - i * 0.3;
    }
    bars(p, QRectF(40, 214, 1200, 556), labels, values, 10);
}

void valutaRisultati(QPainter &p)
{
    header(p, QStringLiteral("Risultati delle valutazioni"));
    const QStringList cats = {QStringLiteral("Tecnica"), QStringLiteral("Tattica"), QStringLiteral("Fisico"),
                              QStringLiteral("Mentalità")};
    Figures f(18);
    p.setRenderHint(QPainter::Antialiasing);
    for (int c = 0; c < 4; ++c) {
        // Four cards of 288 in steps of 304: the last starts at 952 and ends at 1240, in line with
        // the page's other content.
        const QRectF card(40 + c * 304, 212, 288, 556);
        p.setPen(Qt::NoPen);
        p.setBrush(Band);
        p.drawRoundedRect(card, 14, 14);
        ReportArt::text(p, QRectF(card.left(), card.top() + 10, card.width(), 40), cats.at(c), 26, Club, true,
                        Qt::AlignCenter);
        for (int i = 0; i < 6; ++i) {
            const int v = f.next(50, 95);
            const qreal x = card.left() + 24 + i * 42;
            // The 140 taken off the card's height leaves room for the heading and the figures. A
            // value of 95 gives a bar of about 395, whose top is still 50 pixels below the
            // heading.
            const qreal h = (card.height() - 140) * v / 100;
            p.setBrush(i % 2 ? Away : ClubLight);
            p.drawRoundedRect(QRectF(x, card.bottom() - 60 - h, 30, h), 6, 6);
            ReportArt::text(p, QRectF(x - 6, card.bottom() - 54, 42, 40), QString::number(v / 10.0, 'f', 1), 16, Ink,
                            true, Qt::AlignCenter);
        }
    }
}

void testMisurazioni(QPainter &p)
{
    header(p, QStringLiteral("Test: misurazioni della sessione di marzo"));
    Figures f(19);
    ReportArt::table(p, QRectF(40, 212, 1200, 560),
                     {QStringLiteral("Giocatore"), QStringLiteral("Velocità"), QStringLiteral("Resistenza"),
                      QStringLiteral("Potenza aerobica"), QStringLiteral("Forza")},
                     {3.4, 1.6, 1.8, 2.2, 1.4}, 12, [&f](int r, int c) -> QString {
                         switch (c) {
                         case 0:
                             return Players.at(r);
                         case 1:
                             // Drawn in hundredths and shown with two decimals: 420 to 560 becomes
                             // 4.20 to 5.60 seconds. The next column does the same for 31.00 to
                             // 39.00.
                             return QStringLiteral("%1\"").arg(f.next(420, 560) / 100.0, 0, 'f', 2);
                         case 2:
                             return QStringLiteral("%1\"").arg(f.next(3100, 3900) / 100.0, 0, 'f', 2);
                         case 3:
                             return QStringLiteral("%1 m").arg(f.next(2100, 3100));
                         default:
                             return QStringLiteral("%1 cm").arg(f.next(180, 240));
                         }
                     });
}

void testScheda(QPainter &p)
{
    header(p, QStringLiteral("Test: scheda di Rossi Luca"));
    const QStringList tests = {QStringLiteral("Velocità"), QStringLiteral("Resistenza alla velocità"),
                               QStringLiteral("Potenza aerobica"), QStringLiteral("Forza")};
    Figures f(20);
    p.setRenderHint(QPainter::Antialiasing);
    for (int t = 0; t < 4; ++t) {
        const QRectF card(40 + (t % 2) * 610, 210 + (t / 2) * 284, 590, 266);
        p.setPen(Qt::NoPen);
        p.setBrush(Band);
        p.drawRoundedRect(card, 14, 14);
        ReportArt::text(p, QRectF(card.left() + 20, card.top() + 8, 500, 40), tests.at(t), 24, Club, true);
        const QRectF plot = card.adjusted(30, 60, -30, -30);
        p.setPen(QPen(Rule, 2));
        p.drawLine(plot.bottomLeft(), plot.bottomRight());
        QPolygonF line;
        // Five points need four gaps, hence the division by 4: the last point falls exactly on the
        // right edge. Results lie between 30% and 90% of the plot's height, subtracted from the
        // bottom because y grows downwards.
        for (int i = 0; i < 5; ++i)
            line << QPointF(plot.left() + i * plot.width() / 4, plot.bottom() - plot.height() * f.next(30, 90) / 100.0);
        p.setPen(QPen(Away, 5));
        p.drawPolyline(line);
        p.setBrush(Qt::white);
        // The dots follow the line so that their white fill covers it; the pen is still the
        // line's, which gives them a coloured ring.
        for (const QPointF &pt : std::as_const(line))
            p.drawEllipse(pt, 8, 8);
    }
}

// A board as its screen shows it: the pitch in a dark frame with the tools along the right side.
void boardFrame(QPainter &p, const QString &heading)
{
    // Covers the white page that paint has already filled in, since a board has no paper
    // background.
    p.fillRect(QRectF(0, 0, 1280, 800), QColor(0x14, 0x28, 0x3f));
    ReportArt::text(p, QRectF(30, 12, 900, 50), heading, 28, Qt::white, true);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x22, 0x3c, 0x5a));
        p.drawRoundedRect(QRectF(1150, 80 + i * 112, 100, 96), 14, 14);
        // Only the second tool is gold. Each disc is centred on its button: 80 + 96 / 2 = 128, and
        // 1150 + 100 / 2 = 1200.
        p.setBrush(i == 1 ? Gold : QColor(0x9f, 0xb4, 0xcc));
        p.drawEllipse(QPointF(1200, 128 + i * 112), 22, 22);
    }
}

void lavagnaEsercizi(QPainter &p, int variant)
{
    boardFrame(p, QStringLiteral("Lavagna esercizi"));
    // The pitch ends at x 1120, 30 short of the tools. Adding 10 keeps these variants apart from
    // those on the attachments page.
    exercise(p, QRectF(30, 76, 1090, 700), 10 + variant);
}

void lavagnaModuli(QPainter &p)
{
    boardFrame(p, QStringLiteral("Lavagna moduli: 4-3-3"));
    const QRectF r(30, 76, 1090, 700);
    ReportArt::pitch(p, r);
    // The 40-pixel inset leaves room for discs of radius 30 around points near the edge.
    const QRectF field = r.adjusted(40, 40, -40, -40);
    for (int i = 0; i < 11; ++i) {
        // The 0.95 draws the team slightly towards its own goal: the centre forward moves from 0.6
        // to 0.57 of the field's length, about x 646.
        const QPointF at(field.left() + Formation433[i].x() * field.width() * 0.95,
                         field.top() + Formation433[i].y() * field.height());
        p.setPen(QPen(Qt::white, 4));
        p.setBrush(i == 0 ? Gold.darker(130) : Home);
        p.drawEllipse(at, 30, 30);
        ReportArt::text(p, QRectF(at.x() - 30, at.y() - 30, 60, 60), QString::number(i + 1), 26, Qt::white, true,
                        Qt::AlignCenter);
    }
}

} // namespace

// Builds a new list at each call, in table order.
QStringList SampleArt::names()
{
    QStringList out;
    for (const Sample &s : Samples)
        out << QLatin1String(s.name);
    return out;
}

// Searches the table from the top; an unknown name gives an empty text, which leaves a
// ReportSample without a tooltip.
QString SampleArt::title(const QString &sampleName)
{
    for (const Sample &s : Samples) {
        if (sampleName == QLatin1String(s.name))
            return QString::fromUtf8(s.title);
    }
    return QString();
}

// The page is WIDTH by HEIGHT in the painter's current coordinates. Save and restore matter
// because the drawing functions change pen, brush and render hints without putting them back, and
// the caller may go on using the painter.
void SampleArt::paint(QPainter &p, const QString &sampleName)
{
    p.save();
    p.fillRect(QRectF(0, 0, WIDTH, HEIGHT), Qt::white);
    using Painter = void (*)(QPainter &);
    // Built on the first call and kept for later ones. The board lambdas capture nothing, so they
    // convert to the same plain function pointer as the named functions; the number passed selects
    // the exercise.
    static const QHash<QString, Painter> painters = {
        {QStringLiteral("screen_01giocatori"), giocatori},
        {QStringLiteral("screen_02squadra"), squadra},
        {QStringLiteral("screen_03allenamento"), allenamento},
        {QStringLiteral("screen_04allenamento"), allegati},
        {QStringLiteral("screen_05convocazione"), convocazione},
        {QStringLiteral("screen_06formazione2d"), formazione2d},
        {QStringLiteral("screen_07formazione3d"), formazione3d},
        {QStringLiteral("screen_08consegne"), consegne},
        {QStringLiteral("screen_09risultato"), risultato},
        {QStringLiteral("screen_10stat_giocatori"), statGiocatori},
        {QStringLiteral("screen_11stat_partite"), statPartite},
        {QStringLiteral("screen_12stat_allena"), statAllena},
        {QStringLiteral("screen_13sta_presenze"), presenze},
        {QStringLiteral("screen_14scheda_allena"), schedaAllena},
        {QStringLiteral("screen_15scheda_partite"), schedaPartite},
        {QStringLiteral("screen_16valuta_giocatore"), valutaGiocatore},
        {QStringLiteral("screen_17valuta_globale"), valutaGlobale},
        {QStringLiteral("screen_18valuta_risultati"), valutaRisultati},
        {QStringLiteral("screen_19test_misurazioni"), testMisurazioni},
        {QStringLiteral("screen_20test_scheda"), testScheda},
        {QStringLiteral("screen_21lav_ese"), [](QPainter &q) { lavagnaEsercizi(q, 0); }},
        {QStringLiteral("screen_22lav_ese"), [](QPainter &q) { lavagnaEsercizi(q, 1); }},
        {QStringLiteral("screen_23lav_ese"), [](QPainter &q) { lavagnaEsercizi(q, 2); }},
        {QStringLiteral("screen_24lav_moduli"), lavagnaModuli},
    };
    // For a missing key, value() returns a null pointer, so an unknown name leaves just the white
    // page.
    if (const Painter painter = painters.value(sampleName))
        painter(p);
    p.restore();
}
