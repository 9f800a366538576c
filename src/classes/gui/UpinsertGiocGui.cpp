/*
 * Shows one modal card that serves both for entering a new player and for correcting an existing
 * one. A prepare method sets the mode and fills the fields, and apri() puts the form on the stage.
 * A valid OK hides the form and hands the mode to the callback, while the getters still read what
 * was typed from the widgets. The day picker opens above the card on its own dimming layer and
 * reports back through daySelected(), which keeps the chosen day in m_insertFrom.
 */
#include "UpinsertGiocGui.h"

#include "Symbols.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"
#include "utils/Clock.h"
#include "utils/ComboUtility.h"
#include "utils/DatePicker.h"
#include "utils/DateUtility.h"
#include "utils/ErrorGuard.h"
#include "widgets/TouchCombo.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("role", QStringLiteral("section"));
    return label;
}

QLineEdit *textField(const char *name, const QString &prompt, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setPlaceholderText(prompt);
    field->setMinimumHeight(56);
    return field;
}

QComboBox *combo(const char *name, QWidget *parent)
{
    auto *box = new TouchCombo(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumHeight(56);
    return box;
}

// The day field's mark: a calendar page, so the field reads as something to tap.
QIcon iconaCalendario()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = OrvaldaStyle::color(OrvaldaStyle::Color::Primary);
    p.setPen(QPen(color, 5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6, 12, 52, 46), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(6, 12, 52, 13), 6, 6);
    p.drawRoundedRect(QRectF(17, 4, 6, 16), 3, 3);
    p.drawRoundedRect(QRectF(41, 4, 6, 16), 3, 3);
    // The squares start at x = 14, 24, 34 and 44 and are 6 wide, so the last ends at 50, inside
    // the page that spans 6 to 58. The two rows start at y = 32 and 42, below the header band that
    // ends at 25.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(14 + col * 10, 32 + row * 10, 6, 6));
    }
    return QIcon(pixmap);
}

} // namespace

// The list is built on the first call and shared afterwards. Its order is the order of the combo,
// and its first entry is the role selected at the start. Each text is also the item's data, so
// prepare_mod() finds a player's role by this text.
const QStringList &UpinsertGiocGui::RUOLI()
{
    static const QStringList ruoli{
        QStringLiteral("Portiere"), QStringLiteral("Difensore"),   QStringLiteral("Centrale"),
        QStringLiteral("Terzino"),  QStringLiteral("Centrocampo"), QStringLiteral("Mediano"),
        QStringLiteral("Esterno"),  QStringLiteral("Mezza punta"), QStringLiteral("Attaccante"),
    };
    return ruoli;
}

// Counts down from the youngest year to the oldest, both ends included; offriAnno() relies on this
// descending order. With offsets of 5 and 7, a day in 2025 would give 2020, 2019 and 2018.
QList<int> UpinsertGiocGui::anniOfferti(const QDate &oggi)
{
    QList<int> anni;
    for (int anno = oggi.year() - ANNI_DA; anno >= oggi.year() - ANNI_A; --anno)
        anni.append(anno);
    return anni;
}

UpinsertGiocGui::UpinsertGiocGui(const Callback &callback, QWidget *parent)
    : QWidget(parent), m_callback(callback), m_insertFrom(Clock::now())
{
    setObjectName(QStringLiteral("UpinsertGiocGui"));
    hide();

    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("sfondo_upinsert"));
    m_card->setFixedWidth(CARD_WIDTH);
    auto *layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(0, 0, 0, 32);
    layout->setSpacing(0);

    toppa_mc = new QFrame(m_card);
    toppa_mc->setObjectName(QStringLiteral("toppa_mc"));
    auto *toppa = new QVBoxLayout(toppa_mc);
    toppa->setContentsMargins(40, 26, 40, 22);
    toppa->setSpacing(4);
    m_titolo = new QLabel(toppa_mc);
    m_titolo->setObjectName(QStringLiteral("titolo_upinsert"));
    m_testo = new QLabel(toppa_mc);
    m_testo->setObjectName(QStringLiteral("testo_upinsert"));
    m_testo->setWordWrap(true);
    toppa->addWidget(m_titolo);
    toppa->addWidget(m_testo);
    layout->addWidget(toppa_mc);

    auto *fields = new QGridLayout;
    fields->setContentsMargins(40, 26, 40, 0);
    fields->setHorizontalSpacing(28);
    fields->setVerticalSpacing(6);
    campoCognome = textField("campoCognome", QStringLiteral("Es. Rossi"), m_card);
    campoNome = textField("campoNome", QStringLiteral("Es. Marco"), m_card);
    anni_cb = combo("anni_cb", m_card);
    ruoli_cb = combo("ruoli_cb", m_card);
    campoTelefono = textField("campoTelefono", QStringLiteral("Facoltativo"), m_card);
    // The hint only advises an on-screen keyboard; it does not filter what is typed.
    campoTelefono->setInputMethodHints(Qt::ImhDialableCharactersOnly);

    campoData = new QPushButton(m_card);
    campoData->setObjectName(QStringLiteral("campoData"));
    campoData->setCursor(Qt::PointingHandCursor);
    // Without focus of its own, the button leaves the keyboard focus where it was when it is
    // tapped.
    campoData->setFocusPolicy(Qt::NoFocus);
    campoData->setMinimumHeight(56);
    campoData->setIcon(iconaCalendario());
    campoData->setIconSize(QSize(30, 30));

    fields->addWidget(caption(QStringLiteral("Cognome"), m_card), 0, 0);
    fields->addWidget(caption(QStringLiteral("Nome"), m_card), 0, 1);
    fields->addWidget(campoCognome, 1, 0);
    fields->addWidget(campoNome, 1, 1);
    // Rows 2 and 5 hold no widget: their minimum height is the gap between one pair of caption and
    // field and the next.
    fields->setRowMinimumHeight(2, 14);
    fields->addWidget(caption(QStringLiteral("Anno di nascita"), m_card), 3, 0);
    fields->addWidget(caption(QStringLiteral("Ruolo"), m_card), 3, 1);
    fields->addWidget(anni_cb, 4, 0);
    fields->addWidget(ruoli_cb, 4, 1);
    fields->setRowMinimumHeight(5, 14);
    fields->addWidget(caption(QStringLiteral("Telefono"), m_card), 6, 0);
    m_dataCaption = caption(QStringLiteral("In rosa dal giorno"), m_card);
    fields->addWidget(m_dataCaption, 6, 1);
    fields->addWidget(campoTelefono, 7, 0);
    m_dataField = campoData;
    fields->addWidget(campoData, 7, 1);
    fields->setColumnStretch(0, 1);
    fields->setColumnStretch(1, 1);
    layout->addLayout(fields);
    layout->addSpacing(34);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(40, 0, 40, 0);
    buttons->setSpacing(28);
    cancel_btn = new QPushButton(QStringLiteral("Annulla"), m_card);
    cancel_btn->setObjectName(QStringLiteral("cancel_btn"));
    OrvaldaStyle::setVariant(cancel_btn, OrvaldaStyle::Variant::Neutral);
    ok_btn = new QPushButton(QStringLiteral("Salva"), m_card);
    ok_btn->setObjectName(QStringLiteral("ok_btn"));
    OrvaldaStyle::setVariant(ok_btn, OrvaldaStyle::Variant::Confirm);
    for (QPushButton *b : {cancel_btn, ok_btn}) {
        b->setMinimumHeight(68);
        b->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(b, 1);
    }
    layout->addLayout(buttons);

    // Text and data are the same string here, while a year carries its number as data; getRuolo()
    // and getData() read the data, not the label.
    for (const QString &ruolo : RUOLI())
        ruoli_cb->addItem(ruolo, ruolo);
    for (int anno : anniOfferti(Clock::today()))
        anni_cb->addItem(QString::number(anno), anno);
    ruoli_cb->setCurrentIndex(0);
    anni_cb->setCurrentIndex(0);

    // The picker and its dimming layer live inside the form, which covers the stage: they go with it.
    m_trasparenza = new QWidget(this);
    m_trasparenza->setObjectName(QStringLiteral("trasparenza"));
    m_trasparenza->setAttribute(Qt::WA_StyledBackground);
    m_trasparenza->hide();
    m_picker = new DatePicker(-1, this);
    m_picker->move(DatePicker::STAGE_X, DatePicker::STAGE_Y);
    m_picker->hide();
    m_picker->closeOnPress(m_trasparenza);
    connect(m_picker, &DatePicker::selected, this, [this](const QString &datum) {
        ErrorGuard::run("UpinsertGiocGui::daySelected", [&] { daySelected(datum); });
    });

    connect(ok_btn, &QPushButton::clicked, this, [this] { ErrorGuard::run("UpinsertGiocGui::ok", [this] { ok(); }); });
    // OK is dimmed while the name or the surname is missing, so that the coach sees why it does nothing.
    const auto refresh = [this] { ok_btn->setEnabled(isValid()); };
    connect(campoNome, &QLineEdit::textChanged, this, refresh);
    connect(campoCognome, &QLineEdit::textChanged, this, refresh);
    // No text has changed yet, so the first state has to be set by hand: both names are empty and
    // OK starts disabled.
    refresh();
    connect(cancel_btn, &QPushButton::clicked, this, &UpinsertGiocGui::chiudi);
    connect(campoData, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("UpinsertGiocGui::showDatePicker", [this] { showDatePicker(); }); });

    setToppa(1);
    showInsertFrom(Clock::today(), DateUtility::dataToStr(Clock::now(), QStringLiteral("dd/MM/yyyy")));
}

DatePicker *UpinsertGiocGui::datePicker() const
{
    return m_picker;
}

void UpinsertGiocGui::apri(QWidget *container)
{
    if (container)
        setGeometry(container->rect());
    PopupLayer::add(this, container);
    // A form reopened at its former size gets no resize event, so the card is placed here
    // explicitly, once the form has its geometry.
    place();
    campoCognome->setFocus();
}

// The picker and its layer are hidden one by one, because a child that was merely hidden along
// with its parent would come back the next time the form is shown. The fields keep their contents.
void UpinsertGiocGui::chiudi()
{
    m_picker->hide();
    m_trasparenza->hide();
    hide();
}

void UpinsertGiocGui::prepare_insert()
{
    m_mode = MODE_NEW;
    setToppa(1);
    campoNome->clear();
    campoCognome->clear();
    campoTelefono->clear();
    const QDate oggi = Clock::today();
    // Midnight, the same form in which daySelected() stores a picked day.
    m_insertFrom = QDateTime(oggi, QTime(0, 0));
    showInsertFrom(oggi, DateUtility::dataToStr(m_insertFrom, QStringLiteral("dd/MM/yyyy")));
}

// Takes the values under the keys Nome, Cognome, Anno, Ruolo and Telefono. A missing text key
// empties its field, since an absent value converts to an empty string. The day in m_insertFrom is
// left as it was.
void UpinsertGiocGui::prepare_mod(const QVariantMap &row)
{
    m_mode = MODE_MOD;
    setToppa(2);
    campoNome->setText(row.value(QStringLiteral("Nome")).toString());
    campoCognome->setText(row.value(QStringLiteral("Cognome")).toString());
    const QVariant anno = row.value(QStringLiteral("Anno"));
    bool numero = false;
    const int valore = anno.toInt(&numero);
    // A missing or unreadable year leaves the combo on its present choice instead of adding a year
    // 0.
    if (numero) {
        // A player may be older or younger than the offered range, so the year has to be in the
        // list before it can be selected.
        offriAnno(valore);
        ComboUtility::setItem(anni_cb, valore);
    }
    ComboUtility::setItem(ruoli_cb, row.value(QStringLiteral("Ruolo")).toString());
    campoTelefono->setText(row.value(QStringLiteral("Telefono")).toString());
}

// Inserts a year at its place in the descending list, or does nothing when it is already there.
// With 2012, 2011 and 2009 listed, 2010 stops at 2009 and goes in at position 2; a year older than
// all of them runs off the end and is appended. Added years stay in the combo afterwards.
void UpinsertGiocGui::offriAnno(int anno)
{
    int at = 0;
    for (; at < anni_cb->count(); ++at) {
        const int offerto = anni_cb->itemData(at).toInt();
        if (offerto == anno)
            return;
        if (offerto < anno)
            break;
    }
    anni_cb->insertItem(at, QString::number(anno), anno);
}

QString UpinsertGiocGui::getNome() const
{
    return campoNome->text().trimmed();
}

QString UpinsertGiocGui::getCognome() const
{
    return campoCognome->text().trimmed();
}

QString UpinsertGiocGui::getTelefono() const
{
    return campoTelefono->text().trimmed();
}

QString UpinsertGiocGui::getRuolo() const
{
    return ruoli_cb->currentData().toString();
}

// Gives the selected year of birth, not the day of joining; 0 when nothing is selected.
int UpinsertGiocGui::getData() const
{
    return anni_cb->currentData().toInt();
}

// The getters trim, so a name made only of spaces counts as missing.
bool UpinsertGiocGui::isValid() const
{
    return !getNome().isEmpty() && !getCognome().isEmpty() && ruoli_cb->currentIndex() >= 0;
}

void UpinsertGiocGui::ok()
{
    if (!isValid())
        return;
    // The form is closed before the callback runs, so a callback that opens it again is not undone
    // by a later hide.
    chiudi();
    if (m_callback)
        m_callback(m_mode);
}

void UpinsertGiocGui::showDatePicker()
{
    // The order of raising matters: the layer goes over the card first, then the picker over the
    // layer.
    m_trasparenza->setGeometry(rect());
    m_trasparenza->show();
    m_trasparenza->raise();
    m_picker->hide(); // showing again draws the preset month
    m_picker->show();
    m_picker->raise();
}

// Expects day/month/year: "14/09/2024" splits into 14, 09 and 2024, which QDate takes in reverse
// order. Text with another number of parts or an impossible date keeps the previous day, and the
// picker closes in either case.
void UpinsertGiocGui::daySelected(const QString &datum)
{
    const QStringList parti = datum.split(QLatin1Char('/'));
    const QDate day =
        parti.size() == 3 ? QDate(parti.at(2).toInt(), parti.at(1).toInt(), parti.at(0).toInt()) : QDate();
    if (day.isValid()) {
        m_insertFrom = QDateTime(day, QTime(0, 0));
        showInsertFrom(day, datum);
    }
    m_picker->hide();
    m_trasparenza->hide();
}

void UpinsertGiocGui::showInsertFrom(const QDate &day, const QString &text)
{
    // Qt numbers the days from Monday = 1 to Sunday = 7, and the remainder turns Sunday into 0, so
    // the day names are read as a list that begins with Sunday.
    campoData->setText(Symbols::DAYS().value(day.dayOfWeek() % 7) + QLatin1Char(' ') + text);
}

// Look 1 is the insert form; another value gives the modify form.
void UpinsertGiocGui::setToppa(int look)
{
    m_toppaLook = look;
    toppa_mc->setProperty("look", look);
    const bool insert = look == 1;
    m_titolo->setText(insert ? QStringLiteral("Nuovo giocatore") : QStringLiteral("Modifica giocatore"));
    m_testo->setText(insert ? QStringLiteral("Scrivi i dati del giocatore e scegli il giorno da cui fa parte "
                                             "della rosa.")
                            : QStringLiteral("Correggi i dati del giocatore e salva."));
    // Only an insert uses the day: in modify mode the patch covers it.
    m_dataCaption->setVisible(insert);
    m_dataField->setVisible(insert);
    // A style sheet rule that depends on a property is not evaluated again when the property
    // changes, so the frame is polished anew.
    toppa_mc->style()->unpolish(toppa_mc);
    toppa_mc->style()->polish(toppa_mc);
    // Other texts and a hidden day field can change the card's height, so a visible form is
    // centred again; a hidden one is placed by apri().
    if (isVisible())
        place();
}

// Sizes the card to its contents and centres it. Polishing comes first because style sheet fonts
// and padding count in the measurement, and the height is asked for a given width because the
// explanatory text wraps. The move comes last, as it needs the new height: a card 600 high in a
// form 800 high lands at y = 100.
void UpinsertGiocGui::place()
{
    m_card->ensurePolished();
    m_card->layout()->activate();
    m_card->setFixedHeight(m_card->layout()->totalHeightForWidth(CARD_WIDTH));
    m_card->move((width() - m_card->width()) / 2, (height() - m_card->height()) / 2);
    m_trasparenza->setGeometry(rect());
}

void UpinsertGiocGui::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void UpinsertGiocGui::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
}

// The form is modal: a press beside the card reaches nothing beneath it.
void UpinsertGiocGui::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}
