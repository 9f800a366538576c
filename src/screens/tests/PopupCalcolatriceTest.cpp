/*
 * A modal keypad that edits a copy of a field's text and writes it back only on OK. configure()
 * must come before apri(): it chooses the field and loads the display, while apri() only places
 * the popup over its container. Every key goes through press(), which treats the display's text as
 * the number typed so far and keeps virgola_in in step with the comma in it. OK and cancel both
 * end in chiudi(), which detaches the popup so that it can be opened again elsewhere.
 */
#include "PopupCalcolatriceTest.h"

#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"
#include "utils/ErrorGuard.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
using C = OrvaldaStyle::Color;

constexpr int Pad = 30;
constexpr int Gap = 12;
constexpr int DisplayTop = 26;
constexpr int DisplayHeight = 84;
constexpr int KeysTop = DisplayTop + DisplayHeight + 20;
// Three keys and two gaps share the card's inner width: (460 - 60 - 24) / 3 gives 125, with the
// remainder of one point left at the right.
constexpr int KeyWidth = (PopupCalcolatriceTest::CARD_WIDTH - 2 * Pad - 2 * Gap) / 3;
// Four rows of keys with their gaps end at 130 + 4 * 88 + 3 * 12 = 518, above the button strip
// that starts at 550. A change of any height here has to keep that room.
constexpr int KeyHeight = 88;
constexpr int StripHeight = 100;
constexpr int ButtonHeight = 64;

const QChar Virgola = QLatin1Char(',');

// The delete key's mark, drawn here: a key cap pointing left with a cross in it.
QIcon iconaCancella()
{
    QPixmap pixmap(64, 44);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(OrvaldaStyle::color(C::Primary), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(QPolygonF({QPointF(4, 22), QPointF(20, 4), QPointF(60, 4), QPointF(60, 40), QPointF(20, 40)}));
    p.drawLine(QPointF(30, 14), QPointF(46, 30));
    p.drawLine(QPointF(46, 14), QPointF(30, 30));
    return QIcon(pixmap);
}

} // namespace

PopupCalcolatriceTest::PopupCalcolatriceTest(QWidget *parent) : QWidget(parent), m_sfondo(new QFrame(this))
{
    setObjectName(QStringLiteral("popup_calcolatrice_test"));
    resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    m_sfondo->setObjectName(QStringLiteral("sfondo_popup"));
    m_sfondo->resize(CARD_WIDTH, CARD_HEIGHT);

    display_tf = new QLabel(m_sfondo);
    display_tf->setObjectName(QStringLiteral("display_tf"));
    display_tf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_tf->setGeometry(Pad, DisplayTop, CARD_WIDTH - 2 * Pad, DisplayHeight);

    // Appended in order, so a key's index in the list is its digit; press() relies on this.
    for (int d = 0; d <= 9; ++d)
        tasti_cifra.append(OrvaldaStyle::button(QStringLiteral("C%1").arg(d), QString::number(d),
                                                OrvaldaStyle::Variant::Option, m_sfondo));
    C_virgola =
        OrvaldaStyle::button(QStringLiteral("C_virgola"), QString(Virgola), OrvaldaStyle::Variant::Option, m_sfondo);
    C_cancella = OrvaldaStyle::button(QStringLiteral("C_cancella"), QString(), OrvaldaStyle::Variant::Option, m_sfondo);
    C_cancella->setIcon(iconaCancella());
    C_cancella->setIconSize(QSize(48, 33));
    // 7 8 9 / 4 5 6 / 1 2 3 / , 0 delete, as on the measurement entry's pad.
    const QList<QPushButton *> ordine{tasti_cifra[7], tasti_cifra[8], tasti_cifra[9], tasti_cifra[4],
                                      tasti_cifra[5], tasti_cifra[6], tasti_cifra[1], tasti_cifra[2],
                                      tasti_cifra[3], C_virgola,      tasti_cifra[0], C_cancella};
    for (int i = 0; i < ordine.size(); ++i) {
        QPushButton *b = ordine.at(i);
        b->setProperty("tasto", true);
        // Position i gives the column as i % 3 and the row as i / 3: the tenth key, i = 9, starts
        // the fourth row.
        b->setGeometry(Pad + (i % 3) * (KeyWidth + Gap), KeysTop + (i / 3) * (KeyHeight + Gap), KeyWidth, KeyHeight);
        const QString name = b->objectName();
        connect(b, &QPushButton::clicked, this,
                [this, name] { ErrorGuard::run("PopupCalcolatriceTest::press", [&] { press(name); }); });
    }

    auto *strip = new QFrame(m_sfondo);
    strip->setObjectName(QStringLiteral("back_buttons"));
    strip->setGeometry(0, CARD_HEIGHT - StripHeight, CARD_WIDTH, StripHeight);
    const int half = (CARD_WIDTH - 2 * Pad - 20) / 2;
    annulla_btn = OrvaldaStyle::button(QStringLiteral("annulla_btn"), QStringLiteral("Annulla"),
                                       OrvaldaStyle::Variant::Neutral, strip);
    annulla_btn->setGeometry(Pad, (StripHeight - ButtonHeight) / 2, half, ButtonHeight);
    ok_btn =
        OrvaldaStyle::button(QStringLiteral("ok_btn"), QStringLiteral("OK"), OrvaldaStyle::Variant::Confirm, strip);
    ok_btn->setGeometry(Pad + half + 20, (StripHeight - ButtonHeight) / 2, half, ButtonHeight);
    connect(ok_btn, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("PopupCalcolatriceTest::ok_calc", [&] { ok_calc(); }); });
    connect(annulla_btn, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("PopupCalcolatriceTest::annulla_calc", [&] { annulla_calc(); }); });
    hide();
}

void PopupCalcolatriceTest::configure(QLabel *field, bool commaAllowed)
{
    // Held in a QPointer, which turns null if the field is deleted while the keypad is open.
    target = field;
    const QString text = field ? field->text() : QString();
    display_tf->setText(text);
    C_virgola->setEnabled(commaAllowed);
    // Taken from the loaded text, so a field that already reads "1,5" accepts no second comma.
    virgola_in = text.contains(Virgola);
}

void PopupCalcolatriceTest::press(const QString &tasto)
{
    QString text = display_tf->text();
    if (tasto == C_cancella->objectName()) {
        if (text.isEmpty())
            return;
        // Tested before the chop, while the character about to go is still there; otherwise the
        // comma could not be typed again.
        if (text.back() == Virgola)
            virgola_in = false;
        text.chop(1);
    } else if (tasto == C_virgola->objectName()) {
        // press() can also be called with a key's name directly, where a disabled button stops
        // nothing, so the enabled state is checked here as well.
        if (!C_virgola->isEnabled() || text.size() >= MAX_LEN || virgola_in)
            return;
        // A leading comma gets its zero: comma and then 5 on an empty display give "0," and then
        // "0,5".
        if (text.isEmpty())
            text = QStringLiteral("0");
        text += Virgola;
        virgola_in = true;
    } else {
        // A name that belongs to no button gives a null pointer, which is not in the list, so
        // indexOf returns -1 and the key is ignored. The comma counts towards the seven
        // characters, so "123,456" is full.
        const int cifra = tasti_cifra.indexOf(findChild<QPushButton *>(tasto));
        if (cifra < 0 || text.size() >= MAX_LEN)
            return;
        text += QString::number(cifra);
    }
    display_tf->setText(text);
}

QString PopupCalcolatriceTest::get_display() const
{
    QString text = display_tf->text();
    // "12," is read as "12" and "0," as "0"; the display itself keeps what was typed.
    if (text.endsWith(Virgola))
        text.chop(1);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

void PopupCalcolatriceTest::apri(QWidget *container)
{
    // The container's rect() starts at 0,0, which suits a child that covers it. Without a
    // container the popup keeps the size it has.
    if (container)
        setGeometry(container->rect());
    PopupLayer::add(this, container);
}

void PopupCalcolatriceTest::ok_calc()
{
    // If the field has been deleted or none was configured, the number is dropped and the popup
    // still closes.
    if (target)
        target->setText(get_display());
    chiudi();
}

void PopupCalcolatriceTest::annulla_calc()
{
    chiudi();
}

void PopupCalcolatriceTest::chiudi()
{
    hide();
    // Without a parent the popup is no longer deleted along with the container it covered, which
    // lets it be reused; until it gets a new parent, whoever holds it has to delete it.
    setParent(nullptr);
}

void PopupCalcolatriceTest::paintEvent(QPaintEvent *)
{
    // Covers the whole popup, not just the card, so the screen beneath is veiled up to its edges.
    QPainter(this).fillRect(rect(), OrvaldaStyle::color(C::Veil));
}

void PopupCalcolatriceTest::mousePressEvent(QMouseEvent *event)
{
    // The veil takes the taps meant for the screen beneath.
    event->accept();
}

void PopupCalcolatriceTest::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Runs whenever the popup takes a new size, so the card stays centred in whatever container it
    // covers.
    m_sfondo->move((width() - CARD_WIDTH) / 2, (height() - CARD_HEIGHT) / 2);
}
