/*
 * Lays out a row of labels over a background it paints itself, and turns a press and release on it
 * into tapped(). The row starts blank and deaf to taps; its owner fills the public labels and
 * calls setTappable(true). That flag governs both the look and the answer to the mouse, and
 * svuota() takes the row back to the start.
 */
#include "risultato_giocatore.h"

#include "Symbols.h"
#include "styles/OrvaldaStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Inset = 3;
} // namespace

risultato_giocatore::risultato_giocatore(int slot, int width, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ris_%1").arg(slot));
    resize(width, HEIGHT);
    maglia_tf = new QLabel(this);
    maglia_tf->setObjectName(QStringLiteral("maglia_tf"));
    maglia_tf->setAlignment(Qt::AlignCenter);
    maglia_tf->setGeometry(Inset + 4, Inset + 4, NUMBER_WIDTH - 8, HEIGHT - 2 * Inset - 8);
    nome_tf = new QLabel(this);
    nome_tf->setObjectName(QStringLiteral("nome_tf"));
    // Names are shown literally, even if they contain characters that look like markup.
    nome_tf->setTextFormat(Qt::PlainText);
    const int nameX = NUMBER_WIDTH + 10;
    nome_tf->setGeometry(nameX, Inset, counterX(width, 0) - nameX - 6, HEIGHT - 2 * Inset);
    // The two arrays run in parallel and their order is the column order, so a counter moved in
    // one must move in the other.
    QLabel **counters[COUNTERS] = {&minuti_tf, &gol_tf, &assist_tf, &gialli_tf, &rossi_tf, &voto_tf};
    const char *names[COUNTERS] = {"minuti_tf", "gol_tf", "assist_tf", "gialli_tf", "rossi_tf", "voto_tf"};
    for (int k = 0; k < COUNTERS; ++k) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(names[k]));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(counterX(width, k), Inset, COUNTER_WIDTH, HEIGHT - 2 * Inset);
        *counters[k] = l;
    }
    svuota();
}

int risultato_giocatore::counterX(int width, int k)
{
    // Counted back from the right edge, so the name takes up any extra width. For a width of 800
    // column 0 starts at 800 - 3 - 6 * 76 = 341, and column 5 at 721, ending at 797.
    return width - Inset - (COUNTERS - k) * COUNTER_WIDTH;
}

void risultato_giocatore::svuota()
{
    maglia_tf->clear();
    nome_tf->clear();
    nome_tf->setToolTip(QString());
    minuti_tf->setText(QStringLiteral("00"));
    for (QLabel *l : {gol_tf, assist_tf, gialli_tf, rossi_tf})
        l->setText(QStringLiteral("0"));
    voto_tf->setText(Symbols::SENZA_VOTO);
    setTappable(false);
}

void risultato_giocatore::setTappable(bool tappable)
{
    m_tappable = tappable;
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setProperty("vuoto", !tappable);
    update();
}

void risultato_giocatore::paintEvent(QPaintEvent *)
{
    using C = OrvaldaStyle::Color;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half point centres the one-point border on the pixels, which keeps it sharp under
    // antialiasing.
    const QRectF r = QRectF(rect()).adjusted(Inset + 0.5, Inset + 0.5, -Inset - 0.5, -Inset - 0.5);
    p.setPen(QPen(OrvaldaStyle::color(m_pressed ? C::Primary : C::Border), m_pressed ? 2 : 1));
    p.setBrush(OrvaldaStyle::color(m_pressed ? C::Accent : (m_tappable ? C::Surface : C::SurfaceAlt)));
    p.drawRoundedRect(r, 10, 10);
    if (m_tappable) {
        p.setPen(Qt::NoPen);
        p.setBrush(OrvaldaStyle::color(C::Dark));
        p.drawRoundedRect(QRectF(maglia_tf->geometry()), 8, 8);
    }
    // The counters' cells, a shade apart from the name.
    p.setPen(Qt::NoPen);
    p.setBrush(OrvaldaStyle::color(C::SurfaceAlt));
    // Every second column is shaded: minutes, assists and red cards. On a blank row the shade
    // equals the background and does not show.
    for (int k = 0; k < COUNTERS; k += 2)
        p.drawRect(QRectF(counterX(width(), k), Inset + 6, COUNTER_WIDTH, height() - 2 * Inset - 12));
}

void risultato_giocatore::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press also on a blank row keeps it from reaching the parent widget.
    event->accept();
    if (!m_tappable)
        return;
    m_pressed = true;
    update();
}

void risultato_giocatore::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool was = m_pressed;
    m_pressed = false;
    update();
    // A tap needs a press that began on this row, a row still tappable and a release inside it;
    // sliding off before letting go cancels it. The pressed state is cleared first, so a handler
    // of tapped() finds the row at rest.
    if (was && m_tappable && rect().contains(event->position().toPoint()))
        emit tapped();
}
