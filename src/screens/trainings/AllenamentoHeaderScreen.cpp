#include "AllenamentoHeaderScreen.h"

#include "AllenamentoCreaFrame.h"
#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "dao/DaoAllenamento.h"
#include "entity/Stagione.h"
#include "styles/OrvaldaStyle.h"
#include "utils/Clock.h"
#include "utils/ComboUtility.h"
#include "utils/DatePicker.h"
#include "utils/ErrorGuard.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int CardLeft = 40;
constexpr int CardTop = 192;
constexpr int CardWidth = 1200;
constexpr int CardHeight = 500;
constexpr int LeftColumn = 48;
constexpr int RightColumn = 640;
constexpr int FieldWidth = 512;
constexpr int FieldHeight = 60;
constexpr int CaptionHeight = 30;
constexpr int RowStep = 150;
constexpr int FirstRow = 36;

// The hours and the minutes that the combos offer.
constexpr int PrimaOra = 8;
constexpr int UltimaOra = 24;
constexpr int MinutiOfferti[] = {0, 10, 15, 20, 30, 40, 45, 50};
// A new training starts at the current hour, kept within the evening.
constexpr int UltimaOraProposta = 22;

QLabel *caption(QWidget *parent, const QString &text, int x, int row)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("role", QStringLiteral("section"));
    label->setGeometry(x, FirstRow + row * RowStep, FieldWidth, CaptionHeight);
    return label;
}

QRect fieldRect(int x, int row, int width = FieldWidth)
{
    return QRect(x, FirstRow + row * RowStep + CaptionHeight + 8, width, FieldHeight);
}

QString dueCifre(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// Inserts the item in the order of the values, unless one has that value already.
void offri(QComboBox *combo, int value)
{
    if (combo->findData(value) >= 0)
        return;
    int at = 0;
    while (at < combo->count() && combo->itemData(at).toInt() < value)
        ++at;
    combo->insertItem(at, dueCifre(value), value);
}

QString giornoSettimana(const QDate &day)
{
    return Symbols::DAYS().value(day.dayOfWeek() % 7);
}

// The calendar on the date field, drawn here: a page with its two rings and a grid of days.
QPixmap iconaCalendario()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = OrvaldaStyle::color(OrvaldaStyle::Color::Primary);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6, 12, 52, 46), 8, 8);
    p.setBrush(primary);
    p.drawRoundedRect(QRectF(6, 12, 52, 16), 8, 8);
    p.drawRect(QRectF(6, 20, 52, 8));
    p.setPen(QPen(primary, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6, 12, 52, 46), 8, 8);
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Dark), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 6), QPointF(20, 18));
    p.drawLine(QPointF(44, 6), QPointF(44, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(primary);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            p.drawRect(QRectF(14 + c * 10, 34 + r * 10, 6, 6));
    return pixmap;
}
} // namespace

const QString AllenamentoHeaderScreen::PROMPT_LUOGO = QStringLiteral("Luogo");
const QString AllenamentoHeaderScreen::PROMPT_COLLABORATORE = QStringLiteral("Collaboratore");

AllenamentoHeaderScreen::AllenamentoHeaderScreen(DocumentClass &window) : AllenamentoCreaTab(window, 1)
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("scheda_allenamento"));
    card->setGeometry(CardLeft, CardTop, CardWidth, CardHeight);

    caption(card, QStringLiteral("Allenamento n°"), LeftColumn, 0);
    numeroallenamento = new QLabel(card);
    numeroallenamento->setObjectName(QStringLiteral("numeroallenamento"));
    numeroallenamento->setGeometry(fieldRect(LeftColumn, 0, 200));

    caption(card, QStringLiteral("Data"), LeftColumn, 1);
    campoData = new QLineEdit(card);
    campoData->setObjectName(QStringLiteral("campoData"));
    campoData->setGeometry(fieldRect(LeftColumn, 1));
    campoData->setReadOnly(true);
    campoData->setFocusPolicy(Qt::NoFocus);
    campoData->setCursor(Qt::PointingHandCursor);
    campoData->setTextMargins(0, 0, 52, 0);
    auto *calendario = new QLabel(campoData);
    calendario->setPixmap(iconaCalendario().scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    calendario->setGeometry(campoData->width() - 56, (FieldHeight - 40) / 2, 40, 40);
    calendario->setAttribute(Qt::WA_TransparentForMouseEvents);
    campoData->installEventFilter(this);

    caption(card, QStringLiteral("Ora"), LeftColumn, 2);
    ora_cb = new QComboBox(card);
    ora_cb->setObjectName(QStringLiteral("ora_cb"));
    ora_cb->setGeometry(fieldRect(LeftColumn, 2, 150));
    auto *separatore = new QLabel(QStringLiteral(":"), card);
    separatore->setObjectName(QStringLiteral("separatore_ora"));
    separatore->setAlignment(Qt::AlignCenter);
    separatore->setGeometry(fieldRect(LeftColumn + 150, 2, 36));
    minuti_cb = new QComboBox(card);
    minuti_cb->setObjectName(QStringLiteral("minuti_cb"));
    minuti_cb->setGeometry(fieldRect(LeftColumn + 186, 2, 150));

    caption(card, QStringLiteral("Luogo"), RightColumn, 0);
    campoLuogo = new QLineEdit(card);
    campoLuogo->setObjectName(QStringLiteral("campoLuogo"));
    campoLuogo->setGeometry(fieldRect(RightColumn, 0));
    caption(card, QStringLiteral("Collaboratore"), RightColumn, 1);
    campoCollaboratore = new QLineEdit(card);
    campoCollaboratore->setObjectName(QStringLiteral("campoCollaboratore"));
    campoCollaboratore->setGeometry(fieldRect(RightColumn, 1));
    for (QLineEdit *field : {campoLuogo, campoCollaboratore})
        field->installEventFilter(this);
    setTabOrder(campoLuogo, campoCollaboratore);
}

void AllenamentoHeaderScreen::fillCombos()
{
    ora_cb->clear();
    for (int ora = PrimaOra; ora <= UltimaOra; ++ora)
        ora_cb->addItem(dueCifre(ora), ora);
    minuti_cb->clear();
    for (int minuti : MinutiOfferti)
        minuti_cb->addItem(dueCifre(minuti), minuti);
}

void AllenamentoHeaderScreen::setUp(int)
{
    fillCombos();
    prompts = {{campoLuogo->objectName(), PROMPT_LUOGO}, {campoCollaboratore->objectName(), PROMPT_COLLABORATORE}};

    DocumentClass &window = doc();
    Session &session = App::getSession();
    window.stagione = session.value<Stagione>(SessionKeys::CUR_STAGIONE);
    window.livello_stag = window.stagione->getLivello();
    window.cur_all = session.exists(SessionKeys::CUR_ALLENAMENTO)
                         ? std::optional<Allenamento>(session.value<Allenamento>(SessionKeys::CUR_ALLENAMENTO))
                         : std::nullopt;
    window.id_cur_all = -1;
    window.modified_header = false;
    window.modified = false;
    if (AllenamentoCreaFrame *f = frame())
        f->fillHeading(*window.stagione, session.get(SessionKeys::COGNOMEMISTER, QString()).toString());

    if (!window.cur_all) {
        showPrompt(campoLuogo, QString());
        showPrompt(campoCollaboratore, QString());
        numeroallenamento->setText(QString::number(DaoAllenamento::getNumeroAllenamento(window.stagione->getId())));
        const QDateTime now = Clock::now();
        campoData->setText(giornoSettimana(now.date()) + QLatin1Char(' ') +
                           now.date().toString(QStringLiteral("dd/MM/yyyy")));
        ComboUtility::setItem(ora_cb, std::clamp(now.time().hour(), PrimaOra, UltimaOraProposta));
        ComboUtility::setItem(minuti_cb, 0);
    } else {
        const Allenamento &a = *window.cur_all;
        window.id_cur_all = a.getIdAllenamento();
        numeroallenamento->setText(QString::number(a.getNumero()));
        campoData->setText(a.getQuandoStr(true));
        set_combo_orario_allenamento(a.getQuando().time().hour(), a.getQuando().time().minute());
        showPrompt(campoLuogo, a.getLuogo());
        showPrompt(campoCollaboratore, a.getCollaboratore());
    }
    if (AllenamentoCreaFrame *f = frame())
        f->updateTabs();

    wire(ora_cb, &QComboBox::currentIndexChanged, &AllenamentoHeaderScreen::mark_as_modified_allen_header);
    wire(minuti_cb, &QComboBox::currentIndexChanged, &AllenamentoHeaderScreen::mark_as_modified_allen_header);
    wire(campoLuogo, &QLineEdit::textEdited, &AllenamentoHeaderScreen::mark_as_modified_allen_header);
    wire(campoCollaboratore, &QLineEdit::textEdited, &AllenamentoHeaderScreen::mark_as_modified_allen_header);
    wire(salvaButton(), &AllenamentoHeaderScreen::salva_soltanto_frame1);
    wire(esciButton(), &AllenamentoHeaderScreen::esciallenamento_frame1);
    wire(condividiButton(), &AllenamentoHeaderScreen::condividi_allenamento_f1);
    makePicker();
}

void AllenamentoHeaderScreen::makePicker()
{
    delete m_picker;
    m_picker = new DatePicker(-1, nullptr, Clock::today());
    connect(m_picker, &DatePicker::selected, this,
            [this] { ErrorGuard::run("AllenamentoHeaderScreen::dataSelezionata", [this] { dataSelezionata(); }); });
}

// A stored time the combos do not list (before eight, or minutes off their steps) is added to them
// rather than moved to a listed one: a save must write back the time it was given.
void AllenamentoHeaderScreen::set_combo_orario_allenamento(int ore, int minuti)
{
    offri(ora_cb, ore);
    offri(minuti_cb, minuti);
    ComboUtility::setItem(ora_cb, ore);
    ComboUtility::setItem(minuti_cb, minuti);
}

void AllenamentoHeaderScreen::mark_as_modified_allen_header()
{
    doc().modified_header = true;
}

void AllenamentoHeaderScreen::showPrompt(QLineEdit *field, const QString &stored)
{
    field->setText(stored.isEmpty() ? prompts.value(field->objectName()) : stored);
    updatePromptLook(field);
}

void AllenamentoHeaderScreen::updatePromptLook(QLineEdit *field)
{
    const bool prompt = field->text() == prompts.value(field->objectName());
    if (field->property("prompt").toBool() == prompt)
        return;
    field->setProperty("prompt", prompt);
    field->style()->unpolish(field);
    field->style()->polish(field);
}

void AllenamentoHeaderScreen::focusInHandler2(QLineEdit *field)
{
    if (field->text() == prompts.value(field->objectName()))
        field->clear();
    updatePromptLook(field);
}

void AllenamentoHeaderScreen::focusOutHandler2(QLineEdit *field)
{
    if (field->text().isEmpty())
        field->setText(prompts.value(field->objectName()));
    updatePromptLook(field);
}

bool AllenamentoHeaderScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == campoData && event->type() == QEvent::MouseButtonRelease) {
        ErrorGuard::run("AllenamentoHeaderScreen::showCal", [this] { showCal(); });
        return true;
    }
    if (watched == campoLuogo || watched == campoCollaboratore) {
        auto *field = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::FocusIn)
            focusInHandler2(field);
        else if (event->type() == QEvent::FocusOut)
            focusOutHandler2(field);
    }
    return AllenamentoCreaTab::eventFilter(watched, event);
}

void AllenamentoHeaderScreen::showCal()
{
    if (!m_picker)
        makePicker();
    m_picker->showOver(doc().popupLayer());
}

void AllenamentoHeaderScreen::dataSelezionata()
{
    if (!m_picker)
        return;
    const QString datum = m_picker->getDatum();
    const QStringList parts = datum.split(QLatin1Char('/'));
    const QDate day =
        parts.size() == 3 ? QDate(parts.at(2).toInt(), parts.at(1).toInt(), parts.at(0).toInt()) : QDate();
    campoData->setText(giornoSettimana(day) + QLatin1Char(' ') + datum);
    m_picker->dismiss();
    m_picker = nullptr;
    doc().modified_header = true;
    makePicker();
}

QDateTime AllenamentoHeaderScreen::quandoDaiCampi() const
{
    const QString text = campoData->text();
    const QStringList parts = text.mid(text.indexOf(QLatin1Char(' ')) + 1).split(QLatin1Char('/'));
    if (parts.size() != 3)
        return QDateTime();
    QDate day(parts.at(2).toInt(), parts.at(1).toInt(), parts.at(0).toInt());
    int ore = ora_cb->currentData().toInt();
    const int minuti = minuti_cb->currentData().toInt();
    // The hour 24 is midnight at the end of the day: 00 of the next one.
    if (ore >= 24) {
        day = day.addDays(ore / 24);
        ore %= 24;
    }
    if (!day.isValid())
        return QDateTime();
    return QDateTime(day, QTime(ore, minuti));
}

QString AllenamentoHeaderScreen::valoreCampo(const QLineEdit *field) const
{
    return field->text() == prompts.value(field->objectName()) ? QString() : field->text();
}

bool AllenamentoHeaderScreen::salva_allenamento_frame1()
{
    DocumentClass &window = doc();
    const QDateTime quando = quandoDaiCampi();
    const QString luogo = valoreCampo(campoLuogo);
    const QString collaboratore = valoreCampo(campoCollaboratore);
    std::optional<Allenamento> letto;
    if (window.id_cur_all == -1)
        letto = DaoAllenamento::insertAllenamento(window.stagione.value_or(Stagione()), quando, luogo, collaboratore);
    else
        letto = DaoAllenamento::modificaAllenamento(int(window.id_cur_all), quando, luogo, collaboratore);
    if (!saved(letto))
        return false;
    window.id_cur_all = letto->getIdAllenamento();
    window.modified = false;
    if (AllenamentoCreaFrame *f = frame())
        f->updateTabs();
    return true;
}
