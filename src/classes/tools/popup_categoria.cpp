/*
 * Shows a modal card on which one of nineteen buttons is chosen, and turns the button's number
 * into a category id, a name and a level. The constructor fills two maps from one table; the
 * getters look up the selected number in them. Every change of choice goes through
 * seleziona_categoria(), which keeps the checked button and the marker in step. Opening records
 * the choice, and cancelling restores it.
 */
#include "popup_categoria.h"

#include "PopupLayer.h"
#include "Symbols.h"
#include "styles/OrvaldaStyle.h"
#include "utils/DatePicker.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// The buttons in their order: the category each stands for and, for the custom ones, the level.
struct Palla
{
    unsigned idCategoria;
    int livello; // -1: the standard category's own level
};

// The position in this table is the button's number. Rows 0 to 9 are the first teams, 10 to 15 the
// youth teams and 16 to 18 the custom ones, so moving or adding a row also means adapting the two
// limits below, the count and the initial choice.
const Palla Palle[popup_categoria::PALLE] = {
    {Symbols::CAT_SERIE_A, -1},
    {Symbols::CAT_SERIE_B, -1},
    {Symbols::CAT_LEGA_PRO, -1},
    {Symbols::CAT_SERIE_D, -1},
    {Symbols::CAT_ECCELLENZA, -1},
    {Symbols::CAT_PROMOZIONE, -1},
    {Symbols::CAT_PRIMA_CAT, -1},
    {Symbols::CAT_SECONDA_CAT, -1},
    {Symbols::CAT_TERZA_CAT, -1},
    {Symbols::CAT_AMATORIALI, -1},
    {Symbols::CAT_PICCOLI_AMICI, -1},
    {Symbols::CAT_PULCINI, -1},
    {Symbols::CAT_ESORDIENTI, -1},
    {Symbols::CAT_GIOVANISSIMI, -1},
    {Symbols::CAT_ALLIEVI, -1},
    {Symbols::CAT_JUNIORES, -1},
    {Symbols::CAT_CUSTOM, Symbols::LIVELLO_PRINC},
    {Symbols::CAT_CUSTOM, Symbols::LIVELLO_INTER},
    {Symbols::CAT_CUSTOM, Symbols::LIVELLO_AVANZ},
};
constexpr int FirstYouth = 10;
constexpr int FirstCustom = 16;

constexpr int CardWidth = 1120;
constexpr int CardHeight = 740;
constexpr int Margin = 40;
// Two columns and three margins fill the card: (1120 - 120) / 2 = 500, which leaves (500 - 12) / 2
// = 244 for each button.
constexpr int ColumnWidth = (CardWidth - 3 * Margin) / 2;
constexpr int ButtonGap = 12;
constexpr int ButtonHeight = 60;
constexpr int ButtonWidth = (ColumnWidth - ButtonGap) / 2;
// The custom row across the card: the name field, then the three level buttons.
constexpr int LevelWidth = 196;
// What the level buttons leave over: 1120 - 80 - 3 * 208 = 416. The last of them then ends at x
// 1080, one margin from the card's edge.
constexpr int NameWidth = CardWidth - 2 * Margin - 3 * (LevelWidth + ButtonGap);
constexpr int MarkerSize = 34;

// The ball that stands on the chosen button.
class Marker : public QWidget
{
public:
    explicit Marker(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(MarkerSize, MarkerSize);
        // Lets a tap on the ball reach the button beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        DatePicker::paintIconaPartita(p, QRectF(rect()));
    }
};

QLabel *sectionLabel(const QString &text, QWidget *parent, int x, int y, int width)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("role", QStringLiteral("section"));
    label->setGeometry(x, y, width, 34);
    return label;
}

} // namespace

popup_categoria::popup_categoria(QWidget *parent)
    : QWidget(parent), m_sfondo(new QFrame(this)), m_marker(nullptr), m_nomeCategoria(nullptr), m_ok(nullptr),
      m_annulla(nullptr)
{
    setObjectName(QStringLiteral("popup_categoria"));
    resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    m_sfondo->setObjectName(QStringLiteral("sfondo_popup_categoria"));
    m_sfondo->setGeometry((width() - CardWidth) / 2, (height() - CardHeight) / 2, CardWidth, CardHeight);

    auto *titolo = new QLabel(QStringLiteral("Scegli la categoria"), m_sfondo);
    titolo->setProperty("role", QStringLiteral("title"));
    titolo->setGeometry(Margin, 26, CardWidth - 2 * Margin, 44);

    const int left = Margin;
    const int right = 2 * Margin + ColumnWidth;
    const int top = 92;
    sectionLabel(QStringLiteral("Prime squadre"), m_sfondo, left, top, ColumnWidth);
    sectionLabel(QStringLiteral("Settore giovanile"), m_sfondo, right, top, ColumnWidth);
    // Starts below the five rows of first team buttons: 92 + 44 + 5 * 72 + 12 = 508.
    const int customTop = top + 44 + 5 * (ButtonHeight + ButtonGap) + 12;
    sectionLabel(QStringLiteral("Categoria personalizzata: scrivi il nome e scegli il livello"), m_sfondo, left,
                 customTop, CardWidth - 2 * Margin);

    for (int i = 0; i < PALLE; ++i) {
        const Palla &palla = Palle[i];
        const bool custom = i >= FirstCustom;
        QPushButton *button = OrvaldaStyle::button(QStringLiteral("palla_%1").arg(i),
                                                   custom ? Symbols::NOME_LIVELLO().value(palla.livello)
                                                          : Symbols::NOME_CAT().value(int(palla.idCategoria)),
                                                   OrvaldaStyle::Variant::Option, m_sfondo);
        // A click toggles a checkable button before its handler runs, so pressing the chosen one
        // would uncheck it; seleziona_categoria() sets it checked again.
        button->setCheckable(true);
        // Both groups fill row by row, two to a row, counting from their own first button. Button
        // 13 is fourth in the youth group, so it stands in column 1, row 1, at x 836 and y 208.
        if (i < FirstYouth)
            button->setGeometry(left + (i % 2) * (ButtonWidth + ButtonGap),
                                top + 44 + (i / 2) * (ButtonHeight + ButtonGap), ButtonWidth, ButtonHeight);
        else if (!custom)
            button->setGeometry(right + ((i - FirstYouth) % 2) * (ButtonWidth + ButtonGap),
                                top + 44 + ((i - FirstYouth) / 2) * (ButtonHeight + ButtonGap), ButtonWidth,
                                ButtonHeight);
        else
            button->setGeometry(left + NameWidth + ButtonGap + (i - FirstCustom) * (LevelWidth + ButtonGap),
                                customTop + 44, LevelWidth, ButtonHeight);
        connect(button, &QPushButton::clicked, this, [this, i] { seleziona_categoria(i); });
        m_palle.append(button);
        m_mapPallaCat.insert(i, palla.idCategoria);
        // Only custom buttons enter this map, and isCustom() relies on that; the -1 of the
        // standard rows never gets in.
        if (custom)
            m_mapPallaLivello.insert(i, palla.livello);
    }

    m_nomeCategoria = new QLineEdit(m_sfondo);
    m_nomeCategoria->setObjectName(QStringLiteral("nome_categoria_tf"));
    // The prompt shows while the field is empty and gives way to the typing: it is never the text.
    m_nomeCategoria->setPlaceholderText(PROMPT);
    m_nomeCategoria->setGeometry(left, customTop + 44, NameWidth, ButtonHeight);

    auto *strip = new QFrame(m_sfondo);
    strip->setObjectName(QStringLiteral("back_buttons"));
    strip->setGeometry(0, CardHeight - 96, CardWidth, 96);
    m_annulla = OrvaldaStyle::button(QStringLiteral("annulla_btn"), QStringLiteral("Annulla"),
                                     OrvaldaStyle::Variant::Neutral, strip);
    m_annulla->setGeometry(Margin, 16, ColumnWidth, 64);
    m_ok = OrvaldaStyle::button(QStringLiteral("ok_btn"), QStringLiteral("OK"), OrvaldaStyle::Variant::Confirm, strip);
    m_ok->setGeometry(right, 16, ColumnWidth, 64);
    // Cancel is wired here, while OK is left to the owner, who reads the choice and calls
    // chiudi().
    connect(m_annulla, &QPushButton::clicked, this, &popup_categoria::annulla_scelta_categoria);

    m_marker = new Marker(m_sfondo);
    m_marker->setObjectName(QStringLiteral("palla"));
    // Needs the finished button list and the marker, since it checks the buttons and places the
    // ball.
    seleziona_categoria(PALLA_INIZIALE);
    m_sceltaAttuale = PALLA_INIZIALE;
    // An explicit hide keeps the chooser from appearing together with its parent; apri() brings it
    // up.
    hide();
}

bool popup_categoria::isCustom(int palla) const
{
    return m_mapPallaLivello.contains(palla);
}

unsigned popup_categoria::getIdCategoria() const
{
    return m_mapPallaCat.value(m_pallaSelezionata);
}

QString popup_categoria::getNomeCategoria() const
{
    if (isCustom(m_pallaSelezionata))
        return m_nomeCategoria->text();
    return Symbols::NOME_CAT().value(int(getIdCategoria()));
}

int popup_categoria::getLivello() const
{
    if (isCustom(m_pallaSelezionata))
        return m_mapPallaLivello.value(m_pallaSelezionata);
    return Symbols::LIVELLO_CAT().value(int(getIdCategoria()));
}

// The three custom buttons share one id, so for them the level must match too. The name is written
// only once a button is found, and a standard category ignores both name and level. The choice
// that cancel restores is not touched, so call this before apri() if cancel should come back to
// it.
void popup_categoria::setCategoria(unsigned idCategoria, const QString &nome, int livello)
{
    for (int i = 0; i < PALLE; ++i) {
        if (m_mapPallaCat.value(i) != idCategoria)
            continue;
        if (idCategoria == unsigned(Symbols::CAT_CUSTOM) && m_mapPallaLivello.value(i) != livello)
            continue;
        if (idCategoria == unsigned(Symbols::CAT_CUSTOM))
            m_nomeCategoria->setText(nome);
        seleziona_categoria(i);
        return;
    }
}

void popup_categoria::seleziona_categoria(int palla)
{
    // A number out of range is ignored, which protects the list access below and in placeMarker().
    if (palla < 0 || palla >= PALLE)
        return;
    m_pallaSelezionata = palla;
    for (int i = 0; i < PALLE; ++i)
        m_palle.at(i)->setChecked(i == palla);
    placeMarker();
}

void popup_categoria::annulla_scelta_categoria()
{
    seleziona_categoria(m_sceltaAttuale);
    chiudi();
}

void popup_categoria::apri(QWidget *container)
{
    // Recorded on each opening, so cancel undoes only what was chosen since then.
    m_sceltaAttuale = m_pallaSelezionata;
    if (container)
        setGeometry(container->rect());
    PopupLayer::add(this, container);
    // Centred again because the container's size may differ from the one used at construction:
    // 1280 by 800 puts the card at 80, 30.
    m_sfondo->move((width() - CardWidth) / 2, (height() - CardHeight) / 2);
}

void popup_categoria::chiudi()
{
    hide();
}

void popup_categoria::placeMarker()
{
    const QPushButton *button = m_palle.at(m_pallaSelezionata);
    const QRect r = button->geometry();
    // Button and marker share the card as parent, so the button's coordinates serve directly. For
    // palla_18 the ball lands at 1035, 565; the added 1 leaves 13 pixels both above and below it.
    m_marker->move(r.right() - MarkerSize - 10, r.center().y() - MarkerSize / 2 + 1);
    m_marker->raise();
}

void popup_categoria::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
}

void popup_categoria::mousePressEvent(QMouseEvent *event)
{
    // The veil takes the taps meant for the form beneath.
    event->accept();
}
