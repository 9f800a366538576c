/*
 * Edits one player's match figures through eight columns of arrows and values. Every arrow click
 * goes to passo with its column index; passo changes the stored value within its bounds and
 * refreshes the label. Minutes are held as three separate digits, the other counts as integers in
 * the same array, and the mark apart as a double because it moves in halves. riempi loads all of
 * them, and the getters give back the current state.
 */
#include "popup_contatore.h"

#include "Symbols.h"
#include "styles/OrvaldaStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int CardW = 900;
constexpr int CardH = 500;
constexpr int Margin = 22;
constexpr int DigitW = 80;
constexpr int DigitGap = 8;
constexpr int ColumnW = 96;
constexpr int ColumnGap = 24;
constexpr int CaptionTop = 100;
constexpr int UpTop = 140;
constexpr int ArrowH = 66;
// Each row starts 8 points below the one above: values at 214, down arrows at 308. These end at
// 374, clear of the button strip that starts at 404.
constexpr int ValueTop = UpTop + ArrowH + 8;
constexpr int ValueH = 86;
constexpr int DownTop = ValueTop + ValueH + 8;
constexpr int StripH = 96;

QLabel *didascalia(const QString &text, QFrame *card, int x, int width)
{
    auto *l = new QLabel(text, card);
    l->setObjectName(QStringLiteral("didascalia_contatore"));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(x, CaptionTop, width, 36);
    return l;
}
} // namespace

popup_contatore::popup_contatore(QWidget *container)
    : PopupCard(QStringLiteral("popup_contatore"), QSize(CardW, CardH), container)
{
    QFrame *c = card();
    maglia_tf = new QLabel(c);
    maglia_tf->setObjectName(QStringLiteral("maglia_tf"));
    maglia_tf->setAlignment(Qt::AlignCenter);
    maglia_tf->setGeometry(Margin, 22, 72, 60);
    convocato_tf = new QLabel(c);
    convocato_tf->setObjectName(QStringLiteral("convocato_tf"));
    convocato_tf->setProperty("role", QStringLiteral("title"));
    convocato_tf->setTextFormat(Qt::PlainText);
    convocato_tf->setGeometry(Margin + 72 + 18, 22, CardW - 2 * Margin - 90, 60);

    // These four tables are indexed by Valore, so their entries have to follow the enum's order; a
    // swapped entry would tie a public member to the wrong column.
    const char *names[VALORI] = {"minuti_cent", "minuti_dec", "minuti_unit", "gol",
                                 "assist",      "gialli",     "rossi",       "voto"};
    QLabel **campi[VALORI] = {&minuti_cent_tf, &minuti_dec_tf, &minuti_unit_tf, &gol_tf,
                              &assist_tf,      &gialli_tf,     &rossi_tf,       &voto_tf};
    QPushButton **ups[VALORI] = {&minuti_cent_up_btn, &minuti_dec_up_btn, &minuti_unit_up_btn, &gol_up_btn,
                                 &assist_up_btn,      &gialli_up_btn,     &rossi_up_btn,       &voto_up_btn};
    QPushButton **downs[VALORI] = {&minuti_cent_down_btn, &minuti_dec_down_btn, &minuti_unit_down_btn, &gol_down_btn,
                                   &assist_down_btn,      &gialli_down_btn,     &rossi_down_btn,       &voto_down_btn};
    int x = Margin;
    for (int v = 0; v < VALORI; ++v) {
        const bool cifra = v <= Unit;
        const int w = cifra ? DigitW : ColumnW;
        const QString n = QLatin1String(names[v]);
        QPushButton *up =
            OrvaldaStyle::button(n + QStringLiteral("_up_btn"), QStringLiteral("▲"), OrvaldaStyle::Variant::Primary, c);
        up->setGeometry(x, UpTop, w, ArrowH);
        auto *campo = new QLabel(c);
        campo->setObjectName(n + QStringLiteral("_tf"));
        campo->setProperty("contatore", true);
        campo->setAlignment(Qt::AlignCenter);
        campo->setGeometry(x, ValueTop, w, ValueH);
        QPushButton *down = OrvaldaStyle::button(n + QStringLiteral("_down_btn"), QStringLiteral("▼"),
                                                 OrvaldaStyle::Variant::Primary, c);
        down->setGeometry(x, DownTop, w, ArrowH);
        for (QPushButton *b : {up, down})
            b->setProperty("freccia", true);
        // The index is captured by value, so each button keeps its own column after the loop ends.
        connect(up, &QPushButton::clicked, this, [this, v] { passo(v, 1); });
        connect(down, &QPushButton::clicked, this, [this, v] { passo(v, -1); });
        *campi[v] = campo;
        *ups[v] = up;
        *downs[v] = down;
        // The indexed copy of the label pointer lets mostra reach any column by number.
        m_campi[v] = campo;
        // Digits sit 8 points apart and the other columns 24. The digits start at 22, 110 and 198,
        // goals at 302 and the mark at 782, which ends at 878, exactly one margin short of the
        // card's 900. A wider column or another one would break this fit.
        x += w + (v < Unit ? DigitGap : ColumnGap);
    }
    didascalia(QStringLiteral("Minuti"), c, Margin, 3 * DigitW + 2 * DigitGap);
    const QStringList captions = {QStringLiteral("Gol"), QStringLiteral("Assist"), QStringLiteral("Gialli"),
                                  QStringLiteral("Rossi"), QStringLiteral("Voto")};
    // Captions take their place from the labels already laid out, so their order has to match the
    // enum from Gol onwards.
    for (int i = 0; i < captions.size(); ++i)
        didascalia(captions.at(i), c, m_campi[Gol + i]->x(), ColumnW);

    auto *strip = new QFrame(c);
    strip->setObjectName(QStringLiteral("back_buttons"));
    strip->setGeometry(0, CardH - StripH, CardW, StripH);
    annulla_btn = OrvaldaStyle::button(QStringLiteral("annulla_btn"), QStringLiteral("Annulla"),
                                       OrvaldaStyle::Variant::Neutral, strip);
    annulla_btn->setGeometry(CardW - Margin - 2 * 200 - 20, 16, 200, 64);
    ok_btn =
        OrvaldaStyle::button(QStringLiteral("ok_btn"), QStringLiteral("OK"), OrvaldaStyle::Variant::Confirm, strip);
    ok_btn->setGeometry(CardW - Margin - 200, 16, 200, 64);
    connect(annulla_btn, &QPushButton::clicked, this, &PopupCard::chiudi);
    // All labels exist by now, so the popup starts from zero counts and no mark.
    riempi(QString(), 0, 0, 0, 0, 0, 0, 0);
}

QString popup_contatore::testoVoto(double voto)
{
    return voto > 0 ? QString::number(voto) : Symbols::SENZA_VOTO;
}

void popup_contatore::riempi(const QString &nome, int numero, int minuti, int gol, int assist, int gialli, int rossi,
                             double voto)
{
    // Polishing applies the style's font first; otherwise the name could be measured, and cut,
    // with the wrong one.
    convocato_tf->ensurePolished();
    convocato_tf->setText(convocato_tf->fontMetrics().elidedText(nome, Qt::ElideRight, convocato_tf->width()));
    convocato_tf->setToolTip(nome);
    maglia_tf->setText(QString::number(numero));
    // 125 splits into 1, 2 and 5. Only three digits fit, so thousands are dropped: 1234 becomes
    // 234.
    m_conteggi[Cent] = minuti / 100 % 10;
    m_conteggi[Dec] = minuti % 100 / 10;
    m_conteggi[Unit] = minuti % 10;
    // The counts are stored as given; their limits apply only when an arrow is pressed.
    m_conteggi[Gol] = gol;
    m_conteggi[Assist] = assist;
    m_conteggi[Gialli] = gialli;
    m_conteggi[Rossi] = rossi;
    // The loop stops before Voto, which has no slot in m_conteggi and is shown by set_voto.
    for (int v = 0; v < Voto; ++v)
        mostra(v);
    set_voto(voto);
}

void popup_contatore::set_voto(double voto)
{
    // Zero stands for no mark, and negative values become zero. There is no upper limit here;
    // passo applies it.
    m_voto = voto > 0 ? voto : 0;
    voto_tf->setText(testoVoto(m_voto));
}

void popup_contatore::mostra(int valore)
{
    m_campi[valore]->setText(QString::number(m_conteggi[valore]));
}

void popup_contatore::passo(int valore, int verso)
{
    if (valore == Voto) {
        // Up from no mark goes straight to 1, then 1.5 and so on, and stays at 10. Down from 1
        // returns to no mark, where a further down does nothing.
        if (verso > 0)
            set_voto(m_voto <= 0 ? MIN_VOTO : qMin(m_voto + PASSO_VOTO, MAX_VOTO));
        else if (m_voto > 0)
            set_voto(m_voto <= MIN_VOTO ? 0 : m_voto - PASSO_VOTO);
        return;
    }
    int &n = m_conteggi[valore];
    if (valore <= Unit) {
        // Adding 10 keeps the remainder from going negative: 0 down gives 9 % 10, so 9. Nothing
        // carries over: 9 up gives 0 and leaves the digit to its left alone.
        n = (n + verso + 10) % 10;
    } else {
        // A maximum of -1 means no upper limit, which is the case for assists.
        const int massimo = valore == Gol ? MAX_GOL : valore == Gialli ? MAX_GIALLI : valore == Rossi ? MAX_ROSSI : -1;
        n = qMax(0, n + verso);
        if (massimo >= 0)
            n = qMin(n, massimo);
    }
    mostra(valore);
}

QString popup_contatore::getMinuti() const
{
    // Joining the digits as a number drops leading zeros: 0, 4 and 5 give "45".
    return QString::number(m_conteggi[Cent] * 100 + m_conteggi[Dec] * 10 + m_conteggi[Unit]);
}

QString popup_contatore::getGol() const
{
    // The label can stand in for the stored count because riempi and passo both call mostra after
    // changing it.
    return gol_tf->text();
}

QString popup_contatore::getAssist() const
{
    return assist_tf->text();
}

QString popup_contatore::getGialli() const
{
    return gialli_tf->text();
}

QString popup_contatore::getRossi() const
{
    return rossi_tf->text();
}
