#pragma once

#include <QColor>

// The colours of the printable pages (report pages and the quality page's samples): white paper,
// the club's green heading with a gold rule, ink and muted text, banded rows, the grass of the
// pitch, and the home and away shirts.
class ReportPalette
{
public:
    ReportPalette() = delete;

    static inline const QColor Club{0x1f, 0x5c, 0x34};
    static inline const QColor ClubLight{0x2f, 0x8a, 0x4b};
    static inline const QColor OnClub{0xd7, 0xe8, 0xdc};
    static inline const QColor Ink{0x1b, 0x24, 0x30};
    static inline const QColor Muted{0x5b, 0x67, 0x76};
    static inline const QColor Rule{0xc3, 0xcd, 0xd8};
    static inline const QColor Band{0xe4, 0xea, 0xf1};
    static inline const QColor Grass{0x3f, 0x9b, 0x4f};
    static inline const QColor GrassDark{0x37, 0x8a, 0x45};
    static inline const QColor Home{0xc6, 0x28, 0x28};
    static inline const QColor Away{0x1f, 0x5f, 0x9e};
    static inline const QColor Gold{0xf2, 0xb7, 0x05};
};
