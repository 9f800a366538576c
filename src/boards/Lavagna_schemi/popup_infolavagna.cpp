/*
 * Draws the whole help page once into a pixmap, then at each paint only lays that pixmap, centred,
 * over a dark veil. The texts come from the table in gruppi(), which drawPage() walks in two
 * columns, with each icon painted by the real toolbar button from SchemiPieces. A press and
 * release inside the widget ends in tapped(); the widget does not hide itself, so closing is left
 * to whoever listens.
 */
#include "popup_infolavagna.h"

#include "SchemiPieces.h"
#include "drawing/ClipItem.h"
#include "styles/OrvaldaStyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <memory>

namespace {
// One row of the page. The button field is the name handed to SchemiPieces::button() to get the
// icon, so it has to be one that function knows.
struct Voce
{
    const char *button;
    QString name;
    QString text;
};

struct Gruppo
{
    QString title;
    QList<Voce> voci;
};

// Built at the first call and shared afterwards. The order of the groups matters: drawPage() picks
// them by index, 0 and 1 for the left column, 2 and 3 for the right, so a group added or moved
// here needs the same change there.
const QList<Gruppo> &gruppi()
{
    static const QList<Gruppo> all{
        {QStringLiteral("Modifica"),
         {{"btn_move", QStringLiteral("Sposta"),
           QStringLiteral("Trascina un elemento in un altro punto, anche oltre il bordo della lavagna e di nuovo "
                          "dentro.")},
          {"btn_rotate", QStringLiteral("Ruota"),
           QStringLiteral("Ogni tocco gira di 45° un attrezzo, un oggetto colorato o un testo.")},
          {"btn_canc", QStringLiteral("Cancella"), QStringLiteral("Tocca un elemento per toglierlo dalla lavagna.")}}},
        {QStringLiteral("Disegno"),
         {{"btn_shapes", QStringLiteral("Forme"),
           QStringLiteral("Scegli figura, spessore e colore; premi nel punto di partenza e trascina.")},
          {"btn_objects", QStringLiteral("Attrezzi"),
           QStringLiteral("Scegli un attrezzo e la sua dimensione, poi tocca la lavagna per posarlo.")},
          {"btn_colorobjects", QStringLiteral("Oggetti colorati"),
           QStringLiteral("Maglie numerate, sagome, bottoni e cinesini nel colore scelto: tocca per posarli.")},
          {"btn_linea", QStringLiteral("Linee"),
           QStringLiteral("Continue, tratteggiate, con freccia o ondulate: trascina dall'inizio alla fine. Con 45° "
                          "la linea va a passi di 45°.")},
          {"btn_manolibera", QStringLiteral("Mano libera"),
           QStringLiteral("Disegna seguendo il dito, a tratto continuo o tratteggiato, con o senza freccia finale.")},
          {"btn_text", QStringLiteral("Testo"),
           QStringLiteral("Tocca dove scrivere, poi scegli dimensione, bordo e colore del testo.")}}},
        {QStringLiteral("Campo"),
         {{"btn_bckgrnd", QStringLiteral("Sfondo"), QStringLiteral("Scegli il campo oppure carica una tua immagine.")},
          {"btn_gesso", QStringLiteral("Gessi"), QStringLiteral("Aggiungi al campo le linee di gesso.")},
          {"btn_cinesini", QStringLiteral("Esercizi"),
           QStringLiteral("Aggiungi una disposizione già pronta di cinesini e attrezzi.")}}},
        {QStringLiteral("Comandi"),
         {{"btn_back", QStringLiteral("Indietro"), QStringLiteral("Annulla l'ultima operazione.")},
          {"btn_clear", QStringLiteral("Pulisci"),
           QStringLiteral("Cancella tutto il lavoro, dopo la conferma; lo sfondo resta.")},
          {"btn_info", QStringLiteral("Info"), QStringLiteral("Mostra questa pagina.")}}},
    };
    return all;
}

const QString Intro = QStringLiteral(
    "Scrivi il titolo dell'esercizio in alto e la descrizione sulla lavagna, poi disegna con i pulsanti della barra: "
    "il pulsante dello strumento in uso resta acceso. Il pulsante «Foto» salva l'immagine della lavagna.");

// A toolbar button as the board shows it, face 1.
void drawButton(QPainter &p, const char *name, const QRectF &r)
{
    // The button joins no scene and has no parent, so the unique_ptr is its sole owner and frees
    // it once its face is painted.
    const std::unique_ptr<ClipItem> button(SchemiPieces::button(QLatin1String(name)));
    p.save();
    p.translate(r.topLeft());
    // Maps the 64-unit face onto the target square: for a 44 px icon the factor is 44 / 64 =
    // 0.6875. The save and restore around it keep this scale off the text drawn next.
    p.scale(r.width() / SchemiPieces::BUTTON, r.height() / SchemiPieces::BUTTON);
    button->paint(&p, nullptr, nullptr);
    p.restore();
}

QPixmap drawPage()
{
    const QSize size = popup_infolavagna::PAGE;
    QPixmap pix(size);
    // A new pixmap starts with undefined content. Clearing it lets the veil show through outside
    // the card's rounded corners.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The inset of 1 keeps the 2 px border whole: the pen is centred on the edge, so half of it
    // falls outside the rectangle.
    const QRectF card = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.setBrush(QColor(14, 28, 20, 246));
    p.drawRoundedRect(card, 18, 18);

    p.setPen(Qt::white);
    p.setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TITLE_PX, true));
    p.drawText(QRectF(36, 18, size.width() - 72, 40), Qt::AlignLeft | Qt::AlignVCenter, popup_infolavagna::TITOLO);
    p.setFont(OrvaldaStyle::sansFont(14));
    p.setPen(QColor(255, 255, 255, 160));
    // Uses the title's rectangle with the opposite alignment, so both stand on one line; longer
    // wording in either could make them meet.
    p.drawText(QRectF(36, 18, size.width() - 72, 40), Qt::AlignRight | Qt::AlignVCenter, popup_infolavagna::CHIUDI);
    p.setFont(OrvaldaStyle::sansFont(16));
    p.setPen(QColor(0xdc, 0xe6, 0xdf));
    p.drawText(QRectF(36, 62, size.width() - 72, 48), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Intro);

    // Two columns: editing and drawing on the left, the field and the commands on the right.
    constexpr double Top = 120;
    constexpr double Icon = 44;
    constexpr double Row = 60;
    constexpr double Heading = 32;
    // Page width less two margins of 36 and a gutter of 40, halved: (1200 - 72 - 40) / 2 = 544.
    // The columns then start at x = 36 and x = 620.
    const double colWidth = (size.width() - 36 * 2 - 40) / 2.0;
    // The left column is nearly full. Each group takes 38 for its heading, 60 a row and 14 after
    // it: from y = 120, three rows bring it to 352 and six more to 764, on a page 776 high.
    // Another row there needs a smaller Row or a taller PAGE.
    const QList<QList<int>> columns{{0, 1}, {2, 3}};
    for (int c = 0; c < columns.size(); ++c) {
        const double left = 36 + c * (colWidth + 40);
        double y = Top;
        for (int g : columns[c]) {
            const Gruppo &gruppo = gruppi()[g];
            p.setFont(OrvaldaStyle::sansFont(14, true));
            p.setPen(QColor(0xff, 0xc1, 0x2e));
            p.drawText(QRectF(left, y, colWidth, Heading - 6), Qt::AlignLeft | Qt::AlignBottom, gruppo.title.toUpper());
            p.setPen(QPen(QColor(255, 255, 255, 50), 1));
            p.drawLine(QPointF(left, y + Heading - 2), QPointF(left + colWidth, y + Heading - 2));
            y += Heading + 6;
            for (const Voce &voce : gruppo.voci) {
                drawButton(p, voce.button, QRectF(left, y, Icon, Icon));
                // Name and description share this box, 544 - 44 - 14 = 486 wide and 56 high, which
                // stays 4 short of the next row.
                const QRectF text(left + Icon + 14, y - 2, colWidth - Icon - 14, Row - 4);
                p.setFont(OrvaldaStyle::sansFont(16, true));
                p.setPen(Qt::white);
                p.drawText(text, Qt::AlignLeft | Qt::AlignTop, voce.name);
                p.setFont(OrvaldaStyle::sansFont(14));
                p.setPen(QColor(0xdc, 0xe6, 0xdf));
                // Starts 20 below the name, which leaves 36 of the box's height for the wrapped
                // description.
                p.drawText(text.adjusted(0, 20, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, voce.text);
                y += Row;
            }
            y += 14;
        }
    }
    return pix;
}
} // namespace

// The page is drawn in the initialiser list at the fixed PAGE size, so resizing the widget moves
// the page but never redraws it.
popup_infolavagna::popup_infolavagna(QWidget *parent) : QWidget(parent), m_page(drawPage())
{
    setObjectName(QStringLiteral("popup_infolavagna"));
    // The veil is translucent, so Qt has to paint what lies behind this widget first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void popup_infolavagna::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 130));
    // In a widget smaller than the page the offsets turn negative, and the page is cut evenly on
    // opposite sides.
    const QPoint at((width() - m_page.width()) / 2, (height() - m_page.height()) / 2);
    p.drawPixmap(at, m_page);
}

void popup_infolavagna::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from passing on to the parent widget, as an ignored one would,
    // and makes this widget the receiver of the release.
    event->accept();
}

void popup_infolavagna::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // The release comes here even when the pointer has left the widget since the press; sliding
    // off before letting go therefore counts as no tap.
    if (rect().contains(event->position().toPoint()))
        emit tapped();
}
