/*
 * Edits a training's date, time, place and assistant, and prepares the state that the editor's
 * tabs share. Entering copies the season and the training from the session into the window, where
 * the phases tab reads them, and resets both change flags. An id_cur_all of -1 stands for a
 * training not yet stored: it keeps the editor locked and makes the save insert instead of update.
 * The fields are filled first and connected afterwards; saving parses them back into a date and
 * time.
 */
#include "AllenamentoHeaderScreen.h"

#include "AllenamentoCreaRules.h"
#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "dao/DaoAllenamento.h"
#include "entity/Stagione.h"
#include "screens/EditorFrame.h"
#include "styles/OrvaldaStyle.h"
#include "utils/Clock.h"
#include "utils/ComboUtility.h"
#include "widgets/DateField.h"
#include "widgets/PromptField.h"
#include "widgets/TouchCombo.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace {

// Two columns of 512: the left one ends at 560, 80 before the right one. A row of 150 holds the
// caption, a gap of 8 and the field, 98 in all, and leaves 52 free.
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

// The field sits under the caption of the same row: for row 2 the caption starts at 36 + 300 = 336
// and the field at 336 + 30 + 8 = 374.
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
    // The search goes by the stored number, not by the text. With 0, 10, 15, 20, 30 in the list,
    // 25 is placed between 20 and 30, and a second 25 adds nothing.
    if (combo->findData(value) >= 0)
        return;
    int at = 0;
    while (at < combo->count() && combo->itemData(at).toInt() < value)
        ++at;
    combo->insertItem(at, dueCifre(value), value);
}

QString giornoSettimana(const QDate &day)
{
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0, so the list of
    // names has to start with Sunday.
    return Symbols::DAYS().value(day.dayOfWeek() % 7);
}

} // namespace

const QString AllenamentoHeaderScreen::PROMPT_LUOGO = QStringLiteral("Luogo");
const QString AllenamentoHeaderScreen::PROMPT_COLLABORATORE = QStringLiteral("Collaboratore");

AllenamentoHeaderScreen::AllenamentoHeaderScreen(DocumentClass &window)
    : EditorTab(window, AllenamentoCreaRules::rules(), 1)
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("scheda_allenamento"));
    card->setGeometry(EditorFrame::CONTENT);

    caption(card, QStringLiteral("Allenamento n°"), LeftColumn, 0);
    numeroallenamento = new QLabel(card);
    numeroallenamento->setObjectName(QStringLiteral("numeroallenamento"));
    numeroallenamento->setGeometry(fieldRect(LeftColumn, 0, 200));

    caption(card, QStringLiteral("Data"), LeftColumn, 1);
    campoData = new DateField(window.popupLayer(), card);
    campoData->setObjectName(QStringLiteral("campoData"));
    campoData->setGeometry(fieldRect(LeftColumn, 1));
    campoData->setCalendarIcon(true);
    connect(campoData, &DateField::picked, this, [this](const QString &datum) {
        ErrorGuard::run("AllenamentoHeaderScreen::dataSelezionata", [&] { dataSelezionata(datum); });
    });

    caption(card, QStringLiteral("Ora"), LeftColumn, 2);
    ora_cb = new TouchCombo(card);
    ora_cb->setObjectName(QStringLiteral("ora_cb"));
    ora_cb->setGeometry(fieldRect(LeftColumn, 2, 150));
    auto *separatore = new QLabel(QStringLiteral(":"), card);
    separatore->setObjectName(QStringLiteral("separatore_ora"));
    separatore->setAlignment(Qt::AlignCenter);
    separatore->setGeometry(fieldRect(LeftColumn + 150, 2, 36));
    minuti_cb = new TouchCombo(card);
    minuti_cb->setObjectName(QStringLiteral("minuti_cb"));
    minuti_cb->setGeometry(fieldRect(LeftColumn + 186, 2, 150));

    caption(card, QStringLiteral("Luogo"), RightColumn, 0);
    campoLuogo = new PromptField(PROMPT_LUOGO, card);
    campoLuogo->setObjectName(QStringLiteral("campoLuogo"));
    campoLuogo->setGeometry(fieldRect(RightColumn, 0));
    caption(card, QStringLiteral("Collaboratore"), RightColumn, 1);
    campoCollaboratore = new PromptField(PROMPT_COLLABORATORE, card);
    campoCollaboratore->setObjectName(QStringLiteral("campoCollaboratore"));
    campoCollaboratore->setGeometry(fieldRect(RightColumn, 1));
    setTabOrder(campoLuogo, campoCollaboratore);
}

// Starts again from the fixed lists on each entry, which also drops times added for a training
// shown before. Each item carries its number as data, so reading the time never depends on the
// two-digit text.
void AllenamentoHeaderScreen::fillCombos()
{
    ora_cb->clear();
    for (int ora = PrimaOra; ora <= UltimaOra; ++ora)
        ora_cb->addItem(dueCifre(ora), ora);
    minuti_cb->clear();
    for (int minuti : MinutiOfferti)
        minuti_cb->addItem(dueCifre(minuti), minuti);
}

// The window's state comes first, then the fields, then the connections. currentIndexChanged also
// fires when code selects an item, so connecting before the filling would mark an untouched
// training as changed.
void AllenamentoHeaderScreen::setUp(int)
{
    fillCombos();

    DocumentClass &window = doc();
    Session &session = App::getSession();
    window.stagione = session.value<Stagione>(SessionKeys::CUR_STAGIONE);
    window.livello_stag = window.stagione->getLivello();
    window.cur_all = session.exists(SessionKeys::CUR_ALLENAMENTO)
                         ? std::optional<Allenamento>(session.value<Allenamento>(SessionKeys::CUR_ALLENAMENTO))
                         : std::nullopt;
    // Stays -1 unless a training was found in the session; the lock below and the choice between
    // insert and update both depend on it.
    window.id_cur_all = -1;
    window.modified_header = false;
    window.modified = false;
    if (EditorFrame *f = frame())
        f->fillHeading(*window.stagione, session.get(SessionKeys::COGNOMEMISTER, QString()).toString());
    campoData->setOggi(Clock::today());

    if (!window.cur_all) {
        campoLuogo->showStored(QString());
        campoCollaboratore->showStored(QString());
        numeroallenamento->setText(QString::number(DaoAllenamento::getNumeroAllenamento(window.stagione->getId())));
        const QDateTime now = Clock::now();
        // Weekday, one space, then day/month/year: quandoDaiCampi() takes the text apart in this
        // form, so the two must change together.
        campoData->setText(giornoSettimana(now.date()) + QLatin1Char(' ') +
                           now.date().toString(QStringLiteral("dd/MM/yyyy")));
        // At 6 o'clock the proposal is 08, at 19 it is 19, at 23 it is 22; the minutes start at
        // 00.
        ComboUtility::setItem(ora_cb, std::clamp(now.time().hour(), PrimaOra, UltimaOraProposta));
        ComboUtility::setItem(minuti_cb, 0);
    } else {
        const Allenamento &a = *window.cur_all;
        window.id_cur_all = a.getIdAllenamento();
        numeroallenamento->setText(QString::number(a.getNumero()));
        campoData->setText(a.getQuandoStr(true));
        set_combo_orario_allenamento(a.getQuando().time().hour(), a.getQuando().time().minute());
        campoLuogo->showStored(a.getLuogo());
        campoCollaboratore->showStored(a.getCollaboratore());
    }
    // A training without an id has no row that the other tabs could update, so the editor stays
    // locked until the first save succeeds.
    if (EditorFrame *f = frame())
        f->setLocked(window.id_cur_all < 0);

    wire(ora_cb, &QComboBox::currentIndexChanged, &AllenamentoHeaderScreen::mark_as_modified_allen_header);
    wire(minuti_cb, &QComboBox::currentIndexChanged, &AllenamentoHeaderScreen::mark_as_modified_allen_header);
    // textEdited reports just what the user types, not text set by code.
    wire(campoLuogo, &QLineEdit::textEdited, &AllenamentoHeaderScreen::mark_as_modified_allen_header);
    wire(campoCollaboratore, &QLineEdit::textEdited, &AllenamentoHeaderScreen::mark_as_modified_allen_header);
}

DatePicker *AllenamentoHeaderScreen::picker() const
{
    return campoData->picker();
}

// A stored time the combos do not list (before eight, or minutes off their steps) is added to them
// rather than moved to a listed one: a save must write back the time it was given.
void AllenamentoHeaderScreen::set_combo_orario_allenamento(int ore, int minuti)
{
    // Both values are offered before they are selected, so there is an item to select. For 07:25
    // the combos gain 07 ahead of 08 and 25 between 20 and 30.
    offri(ora_cb, ore);
    offri(minuti_cb, minuti);
    ComboUtility::setItem(ora_cb, ore);
    ComboUtility::setItem(minuti_cb, minuti);
}

void AllenamentoHeaderScreen::mark_as_modified_allen_header()
{
    doc().modified_header = true;
}

// Takes the picked date as day/month/year, puts the weekday in front and marks the header as
// changed. The parts go to QDate in reverse order, since it expects the year first.
void AllenamentoHeaderScreen::dataSelezionata(const QString &datum)
{
    const QStringList parts = datum.split(QLatin1Char('/'));
    const QDate day =
        parts.size() == 3 ? QDate(parts.at(2).toInt(), parts.at(1).toInt(), parts.at(0).toInt()) : QDate();
    campoData->setText(giornoSettimana(day) + QLatin1Char(' ') + datum);
    doc().modified_header = true;
}

QDateTime AllenamentoHeaderScreen::quandoDaiCampi() const
{
    const QString text = campoData->text();
    // Drops everything up to the first space, the weekday. Without a space indexOf() gives -1 and
    // the whole text is kept.
    const QStringList parts = text.mid(text.indexOf(QLatin1Char(' ')) + 1).split(QLatin1Char('/'));
    if (parts.size() != 3)
        return QDateTime();
    QDate day(parts.at(2).toInt(), parts.at(1).toInt(), parts.at(0).toInt());
    int ore = ora_cb->currentData().toInt();
    const int minuti = minuti_cb->currentData().toInt();
    // The hour 24 is midnight at the end of the day: 00 of the next one.
    if (ore >= 24) {
        // 24:30 on the last day of a month becomes 00:30 on the first of the next. When that
        // training is opened again it shows the next day, with 00 added to the hours.
        day = day.addDays(ore / 24);
        ore %= 24;
    }
    // One test at the end is enough, because adding days to an invalid date leaves it invalid.
    if (!day.isValid())
        return QDateTime();
    return QDateTime(day, QTime(ore, minuti));
}

// Inserts or updates depending on the id, and is true only when saved() accepted the training read
// back.
bool AllenamentoHeaderScreen::salva_allenamento_frame1()
{
    DocumentClass &window = doc();
    const QDateTime quando = quandoDaiCampi();
    const QString luogo = campoLuogo->value();
    const QString collaboratore = campoCollaboratore->value();
    std::optional<Allenamento> letto;
    if (window.id_cur_all == -1)
        letto = DaoAllenamento::insertAllenamento(window.stagione.value_or(Stagione()), quando, luogo, collaboratore);
    else
        letto = DaoAllenamento::modificaAllenamento(int(window.id_cur_all), quando, luogo, collaboratore);
    // On failure the id and the lock stay as they were, so a new training can be tried again as an
    // insert.
    if (saved(letto) != Saved)
        return false;
    // From here on the training has its row: the next save updates it instead of inserting a
    // second one, and the editor is unlocked.
    window.id_cur_all = letto->getIdAllenamento();
    if (EditorFrame *f = frame())
        f->setLocked(false);
    return true;
}
