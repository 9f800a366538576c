/*
 * Builds the box that the choosers share and ends it after one pick. A subclass adds its tiles
 * with addTile and then calls layOut, which places the tiles added so far and sizes the box to
 * them.
 */
#include "popup_scelta.h"

#include "tools/PanelControl.h"

namespace {
constexpr int Margin = 22;
constexpr int Gap = 14;
} // namespace

popup_scelta::popup_scelta(const QString &name, int cols, QSize tile, QWidget *parent)
    : QFrame(parent), m_cols(cols), m_tile(tile)
{
    setObjectName(name);
    setStyleSheet(QStringLiteral("QFrame#%1 { background: rgba(14, 28, 20, 238); border: 2px solid "
                                 "rgba(255, 255, 255, 90); border-radius: 16px; }")
                      .arg(name));
}

PanelControl *popup_scelta::tile(const QString &name) const
{
    for (PanelControl *t : m_tiles) {
        if (t->objectName() == name)
            return t;
    }
    return nullptr;
}

PanelControl *popup_scelta::addTile(const QString &name, const std::function<void(QPainter &, const QRectF &)> &art,
                                    Pick pick)
{
    auto *t = new PanelControl(name, PanelControl::Look::Tile, this);
    t->addFace(art);
    t->wire([this, pick] {
        // The flag goes up before pick() runs, so a second tap cannot pick twice. Deletion is
        // deferred because this code runs inside a callback of a tile that the box owns.
        if (m_done)
            return;
        m_done = true;
        pick();
        hide();
        deleteLater();
    });
    m_tiles << t;
    return t;
}

void popup_scelta::layOut()
{
    for (int i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setGeometry(Margin + (i % m_cols) * (m_tile.width() + Gap),
                                Margin + (i / m_cols) * (m_tile.height() + Gap), m_tile.width(), m_tile.height());
    // Rounds up so that a part-filled last row counts: 7 tiles in 3 columns give (7 + 2) / 3 = 3
    // rows.
    const int rows = (int(m_tiles.size()) + m_cols - 1) / m_cols;
    const int cols = qMin(m_cols, int(m_tiles.size()));
    resize(2 * Margin + cols * m_tile.width() + (cols - 1) * Gap,
           2 * Margin + rows * m_tile.height() + (rows - 1) * Gap);
}
