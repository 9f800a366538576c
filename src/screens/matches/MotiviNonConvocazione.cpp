/*
 * Maps a stored reason code to its row in a fixed table and draws the mark from that row. look
 * turns the code into a position from 1 to 6, and the wording, label and drawing go through it, so
 * an unknown code is treated as no reason throughout.
 */
#include "MotiviNonConvocazione.h"

#include "Symbols.h"
#include "styles/OrvaldaStyle.h"

#include <QPainter>

// Row order matters: look n is the row at index n - 1, and the no-reason row must stay last as the
// fallback.
const QList<MotiviNonConvocazione::Motivo> &MotiviNonConvocazione::tutti()
{
    static const QList<Motivo> table = {
        {Symbols::MOTIVONC_IM, "motivo_IM", "Infortunio o malattia", 0xffc62828},
        {Symbols::MOTIVONC_ST, "motivo_ST", "Scelta tecnica", 0xff1f5f9e},
        {Symbols::MOTIVONC_A, "motivo_A", "Troppe assenze", 0xffe65100},
        {Symbols::MOTIVONC_MD, "motivo_MD", "Motivi disciplinari", 0xff6a1b9a},
        {Symbols::MOTIVONC_ND, "motivo_ND", "Non disponibile", 0xff4e5967},
        {Symbols::MOTIVONC_X, "motivo_X", "Nessun motivo", 0xff8a96a3},
    };
    return table;
}

int MotiviNonConvocazione::look(int codice)
{
    const QList<Motivo> &t = tutti();
    // The sixth row is left out of the search because its own code and unknown codes both end at
    // 6.
    for (int i = 0; i < 5; ++i) {
        if (t.at(i).codice == codice)
            return i + 1;
    }
    return 6;
}

const MotiviNonConvocazione::Motivo &MotiviNonConvocazione::motivo(int codice)
{
    return tutti().at(look(codice) - 1);
}

QString MotiviNonConvocazione::etichetta(int codice)
{
    return look(codice) == 6 ? QString() : Symbols::MOTIVI().value(codice);
}

void MotiviNonConvocazione::disegnaMarca(QPainter &p, const QRectF &square, int codice)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Motivo &m = motivo(codice);
    const QRectF disc = square.adjusted(2, 2, -2, -2);
    if (look(codice) == 6) {
        QPen pen(QColor::fromRgba(m.colore), 2, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(disc);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(m.colore));
        p.drawEllipse(disc);
        p.setPen(Qt::white);
        // The label takes 42% of the disc, with a floor of 9: a 48 px square has a 44 px disc and
        // size 18.
        p.setFont(OrvaldaStyle::sansFont(qMax(9, int(disc.height() * 0.42)), true));
        p.drawText(disc, Qt::AlignCenter, etichetta(codice));
    }
    p.restore();
}

QPixmap MotiviNonConvocazione::marca(int codice, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's content is undefined, so it is cleared first to keep the area around the disc
    // transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    disegnaMarca(p, QRectF(0, 0, size, size), codice);
    return pixmap;
}
