/*
 * Edits a match's date, place, meeting, teams and type, and creates the match on the first save.
 * setUp() fills the fields from the session's match, or with defaults when there is none. User
 * edits raise one of two flags: modified_header for kick-off and place, modified for the rest. The
 * first is separate because other tabs can save those two values as well, reading them from this
 * screen through applicaHeaderInSospeso(). squadra_casa_tf holds the coach's own team even when it
 * plays away; is_par_in_casa decides on which side it is shown and how the teams are stored.
 */
#include "PartitaHeaderScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "PartitaCreaRules.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "dao/DaoConfig.h"
#include "dao/DaoPartita.h"
#include "entity/Stagione.h"
#include "screens/EditorFrame.h"
#include "styles/OrvaldaStyle.h"
#include "utils/Clock.h"
#include "utils/ComboUtility.h"
#include "widgets/DateField.h"
#include "widgets/PromptField.h"
#include "widgets/TouchCombo.h"

#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

const QString PartitaHeaderScreen::PROMPT_LUOGO = QStringLiteral("Luogo");
const QString PartitaHeaderScreen::PROMPT_RITROVO = QStringLiteral("Ritrovo presso");

namespace {

using Scelte = QList<std::pair<QString, int>>;

// Configuration key under which the player count of the last inserted match is kept; setUp()
// preselects that count for the next new match.
const QString LastNumGioc = QStringLiteral("last_part_num_gioc");

QString dueCifre(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Hours from the given one up to 24 inclusive. The last entry means midnight at the end of the
// chosen day and is translated by readDateTime().
Scelte ore(int from)
{
    Scelte s;
    for (int h = from; h <= 24; ++h)
        s.append({dueCifre(h), h});
    return s;
}

Scelte minuti()
{
    Scelte s;
    for (int m : {0, 10, 15, 20, 30, 40, 45, 50})
        s.append({dueCifre(m), m});
    return s;
}

// Replaces the combo's entries. The number goes into the item's data, which the save reads, so the
// label can be padded ("07") without having to be parsed again.
void riempi(QComboBox *combo, const Scelte &scelte)
{
    combo->clear();
    for (const auto &[label, value] : scelte)
        combo->addItem(label, value);
}

// Selects the value; a value the list lacks is first offered in its place among the others, so a
// stored time is shown, and saved again, as it is.
void mostraValore(QComboBox *combo, int value)
{
    // Example: for a stored minute of 35 the loop passes 0, 10, 15, 20 and 30 and inserts "35" at
    // index 5, before 40. The list must be in ascending order for this to work. Such extra entries
    // last until fillChoiceLists() rebuilds the lists.
    if (combo->findData(value) < 0) {
        int at = 0;
        while (at < combo->count() && combo->itemData(at).toInt() < value)
            ++at;
        combo->insertItem(at, dueCifre(value), value);
    }
    ComboUtility::setItem(combo, value);
}

QLabel *caption(const QString &text, const QRect &where, QWidget *parent, const char *role = "field_caption")
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(role));
    label->setGeometry(where);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QComboBox *combo(const char *name, const QRect &where, QWidget *parent)
{
    auto *c = new TouchCombo(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(where);
    c->setCursor(Qt::PointingHandCursor);
    return c;
}

QLineEdit *field(const char *name, const QRect &where, QWidget *parent)
{
    auto *f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(where);
    return f;
}

PromptField *promptField(const char *name, const QString &prompt, const QRect &where, QWidget *parent)
{
    auto *f = new PromptField(prompt, parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(where);
    return f;
}

DateField *tapField(const char *name, const QRect &where, QWidget *popupLayer, QWidget *parent)
{
    auto *f = new DateField(popupLayer, parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(where);
    return f;
}

// The card's layout, in the card's own coordinates.
constexpr int RowH = 50;
// The three field rows are 62 pixels apart: 50 for the field and 12 for the gap.
constexpr int Row1 = 72;
constexpr int Row2 = 134;
constexpr int Row3 = 196;
constexpr int LeftLabel = 32;
constexpr int LeftField = 150;
constexpr int RightLabel = 640;
constexpr int RightField = 770;
constexpr int TeamsTop = 362;
constexpr int TeamW = 500;
const QRect HomeSlot(32, TeamsTop, TeamW, 56);
const QRect AwaySlot(668, TeamsTop, TeamW, 56);
constexpr int LastRow = 464;

} // namespace

// Creates and places the widgets with empty lists and texts; setUp() supplies the contents and the
// wiring that marks changes. Only the date fields' picked signals are connected here, once for the
// life of the screen.
PartitaHeaderScreen::PartitaHeaderScreen(DocumentClass &window) : EditorTab(window, PartitaCreaRules::rules(), 1)
{
    QWidget *layer = window.popupLayer();
    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("partita_card"));
    m_card->setGeometry(EditorFrame::CONTENT);

    caption(QStringLiteral("Partita n."), QRect(LeftLabel, 12, 150, 48), m_card, "section_title");
    numeropartita = new QLabel(m_card);
    numeropartita->setObjectName(QStringLiteral("numeropartita"));
    numeropartita->setAlignment(Qt::AlignCenter);
    numeropartita->setGeometry(LeftLabel + 150, 14, 64, 44);
    caption(QStringLiteral("Ritrovo"), QRect(RightLabel, 12, 300, 48), m_card, "section_title");

    caption(QStringLiteral("Data"), QRect(LeftLabel, Row1, 110, RowH), m_card);
    campoData = tapField("campoData", QRect(LeftField, Row1, 180, RowH), layer, m_card);
    campoGiorno = tapField("campoGiorno", QRect(LeftField + 190, Row1, 200, RowH), layer, m_card);
    caption(QStringLiteral("Ora"), QRect(LeftLabel, Row2, 110, RowH), m_card);
    orapartita_cb = combo("orapartita_cb", QRect(LeftField, Row2, 110, RowH), m_card);
    caption(QStringLiteral(":"), QRect(LeftField + 116, Row2, 14, RowH), m_card, "time_colon");
    minutipartita_cb = combo("minutipartita_cb", QRect(LeftField + 134, Row2, 110, RowH), m_card);
    caption(QStringLiteral("Luogo"), QRect(LeftLabel, Row3, 110, RowH), m_card);
    campoLuogo = promptField("campoLuogo", PROMPT_LUOGO, QRect(LeftField, Row3, 420, RowH), m_card);

    caption(QStringLiteral("Data"), QRect(RightLabel, Row1, 120, RowH), m_card);
    ritrovo_data_tf = tapField("ritrovo_data_tf", QRect(RightField, Row1, 398, RowH), layer, m_card);
    caption(QStringLiteral("Ora"), QRect(RightLabel, Row2, 120, RowH), m_card);
    ritrovo_ora_cb = combo("ritrovo_ora_cb", QRect(RightField, Row2, 110, RowH), m_card);
    caption(QStringLiteral(":"), QRect(RightField + 116, Row2, 14, RowH), m_card, "time_colon");
    ritrovo_min_cb = combo("ritrovo_min_cb", QRect(RightField + 134, Row2, 110, RowH), m_card);
    caption(QStringLiteral("Presso"), QRect(RightLabel, Row3, 120, RowH), m_card);
    ritrovo_presso_tf = promptField("ritrovo_presso_tf", PROMPT_RITROVO, QRect(RightField, Row3, 398, RowH), m_card);

    auto *linea = new QFrame(m_card);
    linea->setObjectName(QStringLiteral("card_rule"));
    linea->setGeometry(LeftLabel, 272, EditorFrame::CONTENT.width() - 2 * LeftLabel, 2);

    caption(QStringLiteral("Squadre"), QRect(LeftLabel, 282, 300, 40), m_card, "section_title");
    caption(QStringLiteral("Casa"), QRect(HomeSlot.x(), 324, 200, 34), m_card);
    caption(QStringLiteral("Ospite"), QRect(AwaySlot.x(), 324, 200, 34), m_card);
    squadra_casa_tf = field("squadra_casa_tf", HomeSlot, m_card);
    squadra_ospite_tf = field("squadra_ospite_tf", AwaySlot, m_card);
    frecciadssx_btn = new QPushButton(QStringLiteral("⇄"), m_card);
    frecciadssx_btn->setObjectName(QStringLiteral("frecciadssx_btn"));
    frecciadssx_btn->setToolTip(QStringLiteral("Scambia casa e ospite"));
    frecciadssx_btn->setCursor(Qt::PointingHandCursor);
    frecciadssx_btn->setFocusPolicy(Qt::NoFocus);
    // The button fills the space between the team fields with 20 pixels free on both sides: the
    // home field ends at 532 and the away field starts at 668, which gives x 552 and width 96.
    frecciadssx_btn->setGeometry(HomeSlot.right() + 1 + 20, TeamsTop, AwaySlot.x() - HomeSlot.right() - 1 - 40, 56);
    // Created without a place, because placeTeams() moves it under whichever side the own team is
    // on.
    m_propria = caption(QStringLiteral("La tua squadra"), QRect(), m_card, "own_team");

    caption(QStringLiteral("Tipo"), QRect(LeftLabel, LastRow, 110, RowH), m_card);
    tipo_partita_cb = combo("tipo_partita_cb", QRect(LeftField, LastRow, 260, RowH), m_card);
    caption(QStringLiteral("Giocatori per squadra"), QRect(RightLabel, LastRow, 240, RowH), m_card);
    numero_giocatori_cb = combo("numero_giocatori_cb", QRect(RightLabel + 250, LastRow, 110, RowH), m_card);

    salva_partita_f1_btn = salvaButton();
    esci_partita_f1_btn = esciButton();

    // Both kick-off fields lead to the same handler, which rewrites the date and the weekday
    // together, so the two can't drift apart whichever one was tapped.
    for (DateField *f : {campoData, campoGiorno})
        connect(f, &DateField::picked, this, [this](const QString &datum) {
            ErrorGuard::run("PartitaHeaderScreen::dataSelezionata_partita", [&] { dataSelezionata_partita(datum); });
        });
    connect(ritrovo_data_tf, &DateField::picked, this, [this](const QString &datum) {
        ErrorGuard::run("PartitaHeaderScreen::dataSelezionata_ritrovo", [&] { dataSelezionata_ritrovo(datum); });
    });
}

// QDate counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0 and leaves the other
// days alone, as the list of names is indexed from Sunday.
QString PartitaHeaderScreen::nomeGiorno(const QDate &date)
{
    return Symbols::DAYS().value(date.dayOfWeek() % 7);
}

// Resets the lists to their standard entries. It has to run before setUp() selects values, since
// it also drops times added for another match and brings back all four player counts after a
// stored match had reduced them to one.
void PartitaHeaderScreen::fillChoiceLists()
{
    riempi(orapartita_cb, ore(8));
    riempi(ritrovo_ora_cb, ore(6));
    riempi(minutipartita_cb, minuti());
    riempi(ritrovo_min_cb, minuti());
    riempi(tipo_partita_cb, {{QStringLiteral("Campionato"), Symbols::PAR_CAMPIONATO},
                             {QStringLiteral("Torneo"), Symbols::PAR_TORNEO},
                             {QStringLiteral("Amichevole"), Symbols::PAR_AMICHEVOLE}});
    riempi(numero_giocatori_cb,
           {{QStringLiteral("11"), 11}, {QStringLiteral("9"), 9}, {QStringLiteral("7"), 7}, {QStringLiteral("5"), 5}});
}

// Fills the tab for a stored match or a new one. The lists are rebuilt first, as selecting a value
// needs them, and both change flags are cleared because the fields are about to show the stored
// state.
void PartitaHeaderScreen::setUp(int)
{
    DocumentClass &d = doc();
    Session &session = App::getSession();
    fillChoiceLists();

    d.modified_header = false;
    d.stagione = session.exists(SessionKeys::CUR_STAGIONE)
                     ? std::optional<Stagione>(session.value<Stagione>(SessionKeys::CUR_STAGIONE))
                     : std::nullopt;
    const Stagione stagione = d.stagione.value_or(Stagione());
    const std::optional<Partita> salvata =
        session.exists(SessionKeys::CUR_PARTITA)
            ? std::optional<Partita>(session.value<Partita>(SessionKeys::CUR_PARTITA))
            : std::nullopt;
    d.modified = false;
    is_par_in_casa = true;
    const QDate oggi = Clock::now().date();
    for (DateField *f : {campoData, campoGiorno, ritrovo_data_tf})
        f->setOggi(oggi);

    campoLuogo->showStored(salvata ? salvata->getLuogo() : QString());
    ritrovo_presso_tf->showStored(salvata ? salvata->getRitrovoLuogo() : QString());

    if (EditorFrame *f = frame()) {
        f->fillHeading(stagione, session.get(SessionKeys::COGNOMEMISTER, QString()).toString());
        // With no stored match the frame is locked; saveStep() unlocks it once the match has been
        // inserted.
        f->setLocked(!salvata);
    }

    if (salvata) {
        // The editor works on a clone, so changes made to it don't alter the match taken from the
        // session.
        d.cur_par = salvata->clone();
        const Partita &p = *d.cur_par;
        // A stored match asks for its own number by id; a new one, in the other branch, asks with
        // the season alone.
        numeropartita->setText(QString::number(DaoPartita::getNumeroPartita(stagione.getId(), p.getId_Partita())));
        const QDateTime quando = p.getQuando();
        campoData->setText(quando.date().toString(QStringLiteral("dd/MM/yyyy")));
        campoGiorno->setText(nomeGiorno(quando.date()));
        // Goes through mostraValore(), so a time outside the lists survives. A kick-off saved as
        // 24:00 comes back as 00:00 of the day after, and hour 0 is then added in front of 08.
        set_combo_orario_partita(quando.time().hour(), quando.time().minute());
        // A match stored without a meeting time shows the kick-off day and the first choices.
        const QDateTime ritrovo = p.getRitrovoQuando();
        const QDate giornoRitrovo = ritrovo.isValid() ? ritrovo.date() : quando.date();
        ritrovo_data_tf->setText(nomeGiorno(giornoRitrovo) + QLatin1Char(' ') +
                                 giornoRitrovo.toString(QStringLiteral("dd/MM/yyyy")));
        if (ritrovo.isValid())
            set_combo_orario_ritrovo(ritrovo.time().hour(), ritrovo.time().minute());

        // The own team is the club: at home when the stored home team is the club, away otherwise.
        if (p.getSquadraCasa().compare(stagione.getSocieta(), Qt::CaseInsensitive) == 0) {
            squadra_casa_tf->setText(p.getSquadraCasa());
            squadra_ospite_tf->setText(p.getSquadraOspite());
        } else {
            // Stored away: the two names are crossed over so that the own team still lands in
            // squadra_casa_tf. The flag lets placeTeams() show it on the right and saveStep()
            // cross the names back.
            squadra_casa_tf->setText(p.getSquadraOspite());
            squadra_ospite_tf->setText(p.getSquadraCasa());
            is_par_in_casa = false;
        }
        ComboUtility::setItem(tipo_partita_cb, int(p.getTipo()));
        // Once a match exists its player count is the only choice offered. The formation tab sizes
        // its starting rows and position lists by that count.
        riempi(numero_giocatori_cb, {{QString::number(p.getNumGiocatori()), p.getNumGiocatori()}});
    } else {
        d.cur_par.reset();
        numeropartita->setText(QString::number(DaoPartita::getNumeroPartita(stagione.getId())));
        const QString testo = oggi.toString(QStringLiteral("dd/MM/yyyy"));
        campoData->setText(testo);
        campoGiorno->setText(nomeGiorno(oggi));
        ritrovo_data_tf->setText(nomeGiorno(oggi) + QLatin1Char(' ') + testo);
        // A new match kicks off at the first hour of the list, 08:00; the meeting keeps 06:00.
        ComboUtility::setItem(orapartita_cb, 8);
        ComboUtility::setItem(minutipartita_cb, 0);
        squadra_casa_tf->setText(stagione.getSocieta());
        squadra_ospite_tf->clear();
        bool ok = false;
        // The count used last is preselected. If the setting isn't a number, the combo stays on
        // its first entry, 11.
        const int ultimo = DaoConfig::get_config(LastNumGioc, nullptr, QStringLiteral("11")).toInt(&ok);
        if (ok)
            ComboUtility::setItem(numero_giocatori_cb, ultimo);
        tipo_partita_cb->setCurrentIndex(0);
    }
    placeTeams();

    // textEdited and activated are sent only for actions of the user, not for setText() or a
    // selection made in code, so filling the fields doesn't raise a flag. Place, hour and minutes
    // of the kick-off go to the header flag, the others to the general one.
    wire(frecciadssx_btn, &PartitaHeaderScreen::inverti_casa_ospite);
    wire(campoLuogo, &QLineEdit::textEdited, &PartitaHeaderScreen::mark_as_modified_par_header);
    wire(orapartita_cb, &QComboBox::activated, &PartitaHeaderScreen::mark_as_modified_par_header);
    wire(minutipartita_cb, &QComboBox::activated, &PartitaHeaderScreen::mark_as_modified_par_header);
    wire(squadra_casa_tf, &QLineEdit::textEdited, &PartitaHeaderScreen::mark_as_modified_par);
    wire(squadra_ospite_tf, &QLineEdit::textEdited, &PartitaHeaderScreen::mark_as_modified_par);
    wire(ritrovo_presso_tf, &QLineEdit::textEdited, &PartitaHeaderScreen::mark_as_modified_par);
    wire(ritrovo_ora_cb, &QComboBox::activated, &PartitaHeaderScreen::mark_as_modified_par);
    wire(ritrovo_min_cb, &QComboBox::activated, &PartitaHeaderScreen::mark_as_modified_par);
    wire(tipo_partita_cb, &QComboBox::activated, &PartitaHeaderScreen::mark_as_modified_par);
}

void PartitaHeaderScreen::set_combo_orario_partita(int ora, int minuti)
{
    mostraValore(orapartita_cb, ora);
    mostraValore(minutipartita_cb, minuti);
}

void PartitaHeaderScreen::set_combo_orario_ritrovo(int ora, int minuti)
{
    mostraValore(ritrovo_ora_cb, ora);
    mostraValore(ritrovo_min_cb, minuti);
}

// Only the fields move; their texts stay. With is_par_in_casa false, squadra_casa_tf sits in the
// right-hand slot, and the own-team caption follows because it is placed from that field's new
// geometry.
void PartitaHeaderScreen::placeTeams()
{
    squadra_casa_tf->setGeometry(is_par_in_casa ? HomeSlot : AwaySlot);
    squadra_ospite_tf->setGeometry(is_par_in_casa ? AwaySlot : HomeSlot);
    const QRect own = squadra_casa_tf->geometry();
    m_propria->setGeometry(own.x() + 4, own.bottom() + 6, own.width(), 30);
}

void PartitaHeaderScreen::inverti_casa_ospite()
{
    inverti_casa_ospite_action();
    mark_as_modified_par();
}

// Swaps the sides without marking the match as changed; inverti_casa_ospite() adds the mark for a
// tap on the arrow button.
void PartitaHeaderScreen::inverti_casa_ospite_action()
{
    is_par_in_casa = !is_par_in_casa;
    placeTeams();
}

void PartitaHeaderScreen::mark_as_modified_par()
{
    doc().modified = true;
}

void PartitaHeaderScreen::mark_as_modified_par_header()
{
    doc().modified_header = true;
}

// Returns the picker of the first date field that has one, or null when none of the three does.
DatePicker *PartitaHeaderScreen::datePicker() const
{
    for (const DateField *f : {campoData, campoGiorno, ritrovo_data_tf}) {
        if (f->picker())
            return f->picker();
    }
    return nullptr;
}

void PartitaHeaderScreen::showCal_partita()
{
    campoData->openPicker();
}

void PartitaHeaderScreen::showCal_ritrovo()
{
    ritrovo_data_tf->openPicker();
}

// Expects the date as dd/MM/yyyy, the form readDate() parses. The weekday is derived from it and
// never read back: the save takes the kick-off day from campoData alone.
void PartitaHeaderScreen::dataSelezionata_partita(const QString &datum)
{
    campoData->setText(datum);
    campoGiorno->setText(nomeGiorno(readDate(datum)));
    mark_as_modified_par_header();
}

// This field holds weekday and date in one text, separated by a blank; saveStep() depends on that
// form to get the date back.
void PartitaHeaderScreen::dataSelezionata_ritrovo(const QString &datum)
{
    ritrovo_data_tf->setText(nomeGiorno(readDate(datum)) + QLatin1Char(' ') + datum);
    mark_as_modified_par();
}

// Reads day/month/year. An invalid date is returned when there aren't exactly three parts or one
// isn't a number, and QDate itself rejects impossible days such as 31/02, so callers need only
// check isValid().
QDate PartitaHeaderScreen::readDate(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return QDate();
    bool okD = false, okM = false, okY = false;
    const QDate date(parts.at(2).toInt(&okY), parts.at(1).toInt(&okM), parts.at(0).toInt(&okD));
    return okD && okM && okY ? date : QDate();
}

// Joins a date text with the values of two combos. It throws when the text isn't a date, so each
// caller must catch: get_headers_partita() and saveStep() both do.
QDateTime PartitaHeaderScreen::readDateTime(const QString &dateText, const QComboBox *ora, const QComboBox *minuti)
{
    const QDate date = readDate(dateText);
    if (!date.isValid())
        throw std::runtime_error("not a date: " + dateText.toStdString());
    const int h = ora->currentData().toInt();
    const int m = minuti->currentData().toInt();
    // The hour 24 is midnight at the end of the day: 00 of the day after.
    if (h >= 24)
        return QDateTime(date.addDays(1), QTime(h - 24, m));
    return QDateTime(date, QTime(h, m));
}

// Reads kick-off and place as they stand in the fields, saved or not. An unreadable date is logged
// and gives an empty result instead of an exception, so other tabs can call this during their own
// save.
std::optional<PartitaHeaderScreen::HeaderPartita> PartitaHeaderScreen::get_headers_partita() const
{
    try {
        return HeaderPartita{readDateTime(campoData->text(), orapartita_cb, minutipartita_cb), campoLuogo->value()};
    } catch (const std::exception &e) {
        qWarning().noquote() << "match header:" << e.what();
        return std::nullopt;
    }
}

// Called by another tab's save to put this tab's unsaved kick-off and place into the match it is
// about to write. Nothing happens for the header tab, which writes them itself, for tabs whose
// rule doesn't clear the header flag (call-ups and assignments), or when the flag isn't set.
// Without a header screen or a readable date, the match is left as it was.
void PartitaHeaderScreen::applicaHeaderInSospeso(const EditorTab &tab, Partita &partita)
{
    if (tab.tab() == 1 || !(tab.rule().clearsOnSave & EditorTabRule::Header) || !tab.doc().modified_header)
        return;
    const auto *h = tab.doc().screen<PartitaHeaderScreen>();
    const std::optional<HeaderPartita> headers = h ? h->get_headers_partita() : std::nullopt;
    if (!headers)
        return;
    partita.setQuando(headers->quando);
    partita.setLuogo(headers->luogo);
}

// Reads all fields before touching the database, so a bad date ends the save with nothing written.
// Without a working match it inserts a new one; otherwise it updates a clone, which leaves the
// working match unchanged if the update fails.
int PartitaHeaderScreen::saveStep()
{
    DocumentClass &d = doc();
    std::optional<Partita> letta;
    try {
        const std::optional<HeaderPartita> header = get_headers_partita();
        if (!header)
            return Failed;
        const QString ritrovoText = ritrovo_data_tf->text();
        // Drops the weekday: everything after the first blank is the date. A text without a blank
        // is taken whole.
        const int blank = ritrovoText.indexOf(QLatin1Char(' '));
        const QDateTime ritrovo =
            readDateTime(blank >= 0 ? ritrovoText.mid(blank + 1) : ritrovoText, ritrovo_ora_cb, ritrovo_min_cb);
        const QString ritrovoLuogo = ritrovo_presso_tf->value();
        const int numGiocatori = numero_giocatori_cb->currentData().toInt();
        const unsigned tipo = unsigned(tipo_partita_cb->currentData().toInt());
        // Translates own team and opponent back into home and away. If the own team plays away,
        // the text of squadra_ospite_tf is stored as the home team.
        const QString casa = is_par_in_casa ? squadra_casa_tf->text() : squadra_ospite_tf->text();
        const QString ospite = is_par_in_casa ? squadra_ospite_tf->text() : squadra_casa_tf->text();

        if (!d.cur_par) {
            letta = DaoPartita::insertPartita(d.stagione.value_or(Stagione()), header->quando, header->luogo, QString(),
                                              casa, ospite, ritrovoLuogo, ritrovo, tipo, numGiocatori);
            if (letta) {
                // The match is stored: a setting that cannot be written must not make the coach
                // insert it a second time.
                try {
                    DaoConfig::set_config(LastNumGioc, QString::number(numGiocatori));
                } catch (const std::exception &e) {
                    qWarning().noquote() << "last_part_num_gioc not stored:" << e.what();
                }
                if (EditorFrame *f = frame())
                    f->setLocked(false);
            }
        } else {
            Partita copia = d.cur_par->clone();
            copia.setLuogo(header->luogo);
            copia.setQuando(header->quando);
            copia.setRitrovoLuogo(ritrovoLuogo);
            copia.setRitrovoQuando(ritrovo);
            copia.setTipo(tipo);
            copia.setNumGiocatori(numGiocatori);
            copia.setSquadraCasa(casa);
            copia.setSquadraOspite(ospite);
            letta = DaoPartita::modificaPartita(copia);
        }
    } catch (const std::exception &e) {
        qWarning().noquote() << "match header not saved:" << e.what();
        return Failed;
    }
    // The database layer can also answer with no match instead of throwing; both count as a failed
    // save.
    if (!letta)
        return Failed;
    const int n = letta->getNumGiocatori();
    // After the first insert this narrows the choice to the stored player count, the same state
    // setUp() gives a match that already exists.
    riempi(numero_giocatori_cb, {{QString::number(n), n}});
    return saved(letta);
}
