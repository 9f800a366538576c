/*
 * Edits one player's marks, height, weight and free text, and saves them. setUp takes the player
 * from the session, and build turns his structure into a column of rows whose buttons show the
 * marks as text. The pickers change those texts and set the document's modified flag. Saving reads
 * the texts back, writes the database first, then updates the player here, in the session and in
 * the seasons the document holds. Leaving while the flag is set asks first, then drops what was
 * not saved.
 */
#include "ValutazioneScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "Popup_voto.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "dao/DaoGiocatore.h"
#include "entity/Stagione.h"
#include "popup_numero.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_annulla.h"
#include "widgets/PageBand.h"
#include "widgets/ScrollPane.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <cmath>

namespace {

constexpr int Left = 40;
constexpr int HeadY = PageBand::HEIGHT + 12;
constexpr int HeadHeight = 64;
constexpr int PaneY = HeadY + HeadHeight + 12;
constexpr int PaneWidth = 800;
constexpr int PaneHeight = OrvaldaStyle::STAGE_HEIGHT - PaneY - 20;
// The rows leave the width of the scroll bar free, the same PANE_BAR that setUp gives the pane.
constexpr int ContentWidth = PaneWidth - ValutazioneScreen::PANE_BAR;
// The side column starts at 40 + 800 + 24 = 864 and ends at the same margin from the right edge as
// the pane has from the left.
constexpr int SideX = Left + PaneWidth + 24;
constexpr int SideWidth = OrvaldaStyle::STAGE_WIDTH - SideX - Left;
constexpr int LineHeight = 58;
constexpr int FieldWidth = 120;
constexpr int LabelX = 24;
// Leaves 16 pixels between the name and the mark, and 16 between the mark and the row's right
// edge.
constexpr int LabelWidth = ContentWidth - LabelX - FieldWidth - 2 * 16;

// A category is stored as a list with its name at 0 and the list of its items at 1. An entry that
// is no list, or a shorter one, reads as an empty string because toList and value fall back to
// defaults.
QString nomeCategoria(const MyDict &struttura, int key)
{
    return struttura.get(key).toList().value(0).toString();
}

// Reads the items at place 1 of the entry; an entry without them gives an empty list, hence a
// category with a heading and no rows.
QStringList vociDi(const MyDict &struttura, int key)
{
    QStringList voci;
    for (const QVariant &v : struttura.get(key).toList().value(1).toList())
        voci.append(v.toString());
    return voci;
}

// A stored value as a number: not a number (missing, null, a text) gives nothing.
std::optional<double> numero(const QVariant &v)
{
    if (!v.isValid() || v.isNull() || v.typeId() == QMetaType::QString)
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // NaN and infinity count as no number too.
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

// A mark of -1 and a value that is no number both show the sign for no mark. Zero is a real mark
// and shows as "0", unlike in testoMisura.
QString testoVoto(const QVariant &v)
{
    const std::optional<double> d = numero(v);
    return !d || *d == -1 ? Symbols::SENZA_VOTO : QString::number(*d);
}

// For a measure it is 0 that means not entered, so it shows as an empty field.
QString testoMisura(const QVariant &v)
{
    const std::optional<double> d = numero(v);
    return !d || *d == 0 ? QString() : QString::number(*d);
}

// A whole number is stored as one, a half mark as a real.
QVariant valoreDi(double d)
{
    // 6.0 becomes the integer 6, while 6.5 stays a double.
    return d == std::floor(d) ? QVariant(int(d)) : QVariant(d);
}

// Turns a field's text back into the value to store, the reverse of testoVoto and testoMisura, so
// the three must change together. The sign for no mark gives -1, an empty measure gives 0, "6.5"
// gives 6.5, and a text that is no number gives -1. A measure missing from the stored marks is
// therefore saved as 0, and a missing mark as -1.
QVariant valoreDelCampo(const QString &text)
{
    if (text == Symbols::SENZA_VOTO)
        return -1;
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double d = text.toDouble(&ok);
    return ok ? valoreDi(d) : QVariant(-1);
}

} // namespace

// Builds what is the same for all players. The rows of the pane depend on the player's structure
// and are made in setUp.
ValutazioneScreen::ValutazioneScreen(DocumentClass &window) : Screen(window)
{
    setObjectName(QStringLiteral("valutazione"));
    auto *sfondo = new QWidget(this);
    sfondo->setObjectName(QStringLiteral("sfondo_pagina"));
    sfondo->setGeometry(rect());

    auto *band = new PageBand(this, QStringLiteral("Valutazioni  ›  Scheda di valutazione"));
    esci_valutazione = OrvaldaStyle::button(QStringLiteral("esci_valutazione"), QStringLiteral("Torna all'elenco"),
                                            OrvaldaStyle::Variant::Neutral, band);
    valuta_condividi_btn = OrvaldaStyle::button(QStringLiteral("valuta_condividi_btn"), QStringLiteral("Report"),
                                                OrvaldaStyle::Variant::Primary, band);
    salva_valutazione_btn = OrvaldaStyle::button(QStringLiteral("salva_valutazione_btn"), QStringLiteral("Salva"),
                                                 OrvaldaStyle::Variant::Confirm, band);
    salva_valutazione_btn->setMinimumWidth(160);
    band->add(esci_valutazione);
    band->add(valuta_condividi_btn);
    band->add(salva_valutazione_btn);

    nome_valuta_tf = new QLabel(this);
    nome_valuta_tf->setObjectName(QStringLiteral("nome_valuta_tf"));
    nome_valuta_tf->setTextFormat(Qt::PlainText);
    nome_valuta_tf->setWordWrap(true);
    nome_valuta_tf->setGeometry(Left, HeadY, PaneWidth, HeadHeight);
    gioc_port_switch_mc = new QLabel(this);
    gioc_port_switch_mc->setObjectName(QStringLiteral("gioc_port_switch_mc"));
    gioc_port_switch_mc->setAlignment(Qt::AlignCenter);
    gioc_port_switch_mc->setGeometry(SideX + SideWidth - 280, HeadY + 10, 280, HeadHeight - 20);

    valutazioni_panel = new ScrollPane(this);
    valutazioni_panel->setObjectName(QStringLiteral("valutazioni_panel"));
    valutazioni_panel->setGeometry(Left, PaneY, PaneWidth, PaneHeight);

    auto *libera = new QLabel(QStringLiteral("Valutazione libera"), this);
    libera->setObjectName(QStringLiteral("valutaz_free_caption"));
    libera->setGeometry(SideX, PaneY, SideWidth, 40);
    valutaz_free_tf = new QPlainTextEdit(this);
    valutaz_free_tf->setObjectName(QStringLiteral("valutaz_free_tf"));
    valutaz_free_tf->setGeometry(SideX, PaneY + 44, SideWidth, PaneHeight - 44);
}

ValutazioneScreen::~ValutazioneScreen()
{
    // The pickers live in the popup layer, which outlasts the screen.
    delete pp_voto;
    // The number pickers are made at first use, so either may still be null here, which delete
    // accepts.
    delete pp_altezza;
    delete pp_peso;
}

// Loads the player afresh at each entry. voti and etichette must both be set before build, which
// reads the marks from one and the categories from the other.
void ValutazioneScreen::setUp(int)
{
    gioc = App::getSession().value<Giocatore>(SessionKeys::GIOCATORE_VALUTA);
    nome_valuta_tf->setText(gioc.getCognome() + QLatin1Char(' ') + gioc.getNome());
    valutaz_free_tf->setPlainText(gioc.getValutazioneFree());
    voti = gioc.getValutazione();
    const bool portiere = gioc.isPortiere();
    gioc_port_switch_mc->setProperty("look", portiere ? 2 : 1);
    gioc_port_switch_mc->setText(portiere ? QStringLiteral("Portiere") : QStringLiteral("Giocatore di movimento"));
    // The style sheet does not notice the changed property by itself, so the label is polished
    // again to take the look of the player's kind.
    gioc_port_switch_mc->style()->unpolish(gioc_port_switch_mc);
    gioc_port_switch_mc->style()->polish(gioc_port_switch_mc);
    etichette = gioc.getStrutturaValutazione();

    build();

    // The pickers of the visit before go, so no number entered for another player stays in them.
    // The mark picker is made again at once, the number pickers when first opened.
    delete pp_voto;
    delete pp_altezza;
    delete pp_peso;
    pp_voto = new Popup_voto;
    for (QPushButton *opzione : pp_voto->opzioni()) {
        // The option's own text is what the field will show and what saving later reads back.
        const QString text = opzione->text();
        connect(opzione, &QPushButton::clicked, this,
                [this, text] { ErrorGuard::run("ValutazioneScreen::select_voto", [&] { select_voto(text); }); });
    }
    voto_selected = nullptr;

    valutazioni_panel->setScrollBarWidth(PANE_BAR);
    valutazioni_panel->setArrowHeight(PANE_BAR);
    valutazioni_panel->scrollToY(0);

    // Cleared after the fields are filled, so loading a player does not count as a change.
    doc().modified = false;
    wire(esci_valutazione, &ValutazioneScreen::conferma_esci_valutaz);
    wire(valuta_condividi_btn, &ValutazioneScreen::conferma_condividi_voti);
    wire(salva_valutazione_btn, &ValutazioneScreen::salva_valutazione);
    wire(valutaz_free_tf, &QPlainTextEdit::textChanged, &ValutazioneScreen::testo_modificato);
}

// Needs list_mc to exist, as the frame is made its child. The frame is returned so that build can
// read from its geometry where the next row starts.
QFrame *ValutazioneScreen::header(const QString &name, int y)
{
    auto *frame = new QFrame(list_mc);
    frame->setObjectName(QStringLiteral("voto_cat"));
    frame->setGeometry(0, y, ContentWidth, LineHeight);
    auto *label = new QLabel(name, frame);
    label->setObjectName(QStringLiteral("label_tf"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setGeometry(LabelX, 0, ContentWidth - 2 * LabelX, LineHeight);
    return frame;
}

// Hands the label and the button back through the two out parameters, which must not be null. The
// button's text is more than display: until saving it is the one place where a new mark is held.
QFrame *ValutazioneScreen::riga(const QString &name, const QString &mark, int y, QLabel **label, QPushButton **field)
{
    auto *frame = new QFrame(list_mc);
    frame->setObjectName(QStringLiteral("voto_item"));
    frame->setGeometry(0, y, ContentWidth, LineHeight);
    auto *l = new QLabel(name, frame);
    l->setObjectName(QStringLiteral("label_tf"));
    l->setTextFormat(Qt::PlainText);
    // A long item name takes a second line rather than running under its mark.
    l->setWordWrap(true);
    l->setGeometry(LabelX, 0, LabelWidth, LineHeight);
    auto *f = new QPushButton(mark, frame);
    f->setObjectName(QStringLiteral("voto_tf"));
    f->setProperty("campoVoto", true);
    f->setCursor(Qt::PointingHandCursor);
    // A tap on a mark does not take the keyboard focus away from the free text.
    f->setFocusPolicy(Qt::NoFocus);
    // Centres the button in the row: (58 - 48) / 2 = 5 pixels above and below.
    f->setGeometry(ContentWidth - 16 - FieldWidth, (LineHeight - 48) / 2, FieldWidth, 48);
    *label = l;
    *field = f;
    return frame;
}

void ValutazioneScreen::build()
{
    // The pane deletes the column of the visit before.
    list_mc = new QWidget;
    list_mc->setObjectName(QStringLiteral("list_mc"));
    // The buttons listed here belong to the old column, which is about to be deleted, and must not
    // be read again by votiDaiCampi.
    texts.clear();

    // Category 0 is built apart: its two rows are height and weight, set through number pickers
    // and empty when 0. Both rows are made even if the structure or the stored marks lack them,
    // with empty texts.
    categoria_0 = header(nomeCategoria(etichette, 0), 0);
    categoria_0->setObjectName(QStringLiteral("categoria_0"));
    const QStringList fisico = vociDi(etichette, 0);
    const QVariantList misure = voti.get(0).toList();
    // bottom() of a QRect is the last pixel inside it, hence the + 1: a heading at 0 with height
    // 58 has bottom 57, and the next row starts at 58 + GAP_RIGA.
    int y = categoria_0->geometry().bottom() + 1 + GAP_RIGA;
    QFrame *r1 = riga(fisico.value(0), testoMisura(misure.value(0)), y, &label_0_1, &voto_0_1);
    y = r1->geometry().bottom() + 1 + GAP_RIGA;
    QFrame *r2 = riga(fisico.value(1), testoMisura(misure.value(1)), y, &label_0_2, &voto_0_2);
    label_0_1->setObjectName(QStringLiteral("label_0_1"));
    label_0_2->setObjectName(QStringLiteral("label_0_2"));
    voto_0_1->setObjectName(QStringLiteral("voto_0_1"));
    voto_0_2->setObjectName(QStringLiteral("voto_0_2"));
    texts.insert(0, {voto_0_1, voto_0_2});
    connect(voto_0_1, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("ValutazioneScreen::show_pp_altezza", [&] { show_pp_altezza(); }); });
    connect(voto_0_2, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("ValutazioneScreen::show_pp_peso", [&] { show_pp_peso(); }); });

    y = r2->geometry().bottom() + 1 + GAP_CATEGORIA;
    // The sorted keys fix the order of the categories on screen; key 0 is already in place.
    for (int key : etichette.intKeysSorted()) {
        if (key == 0)
            continue;
        QFrame *h = header(nomeCategoria(etichette, key), y);
        y = h->geometry().bottom() + 1 + GAP_RIGA;
        const QVariantList marks = voti.get(key).toList();
        const QStringList voci = vociDi(etichette, key);
        QList<QPushButton *> fields;
        for (qsizetype i = 0; i < voci.size(); ++i) {
            QLabel *label = nullptr;
            QPushButton *field = nullptr;
            // Marks belong to items by position. If there are fewer marks than items, value(i)
            // gives an invalid variant and the row shows the sign for no mark.
            QFrame *line = riga(voci.at(i), testoVoto(marks.value(i)), y, &label, &field);
            QPointer<QPushButton> target(field);
            connect(field, &QPushButton::clicked, this, [this, target] {
                ErrorGuard::run("ValutazioneScreen::showPopupVoto", [&] {
                    if (target)
                        showPopupVoto(target);
                });
            });
            fields.append(field);
            y = line->geometry().bottom() + 1 + GAP_RIGA;
        }
        texts.insert(key, fields);
        // The last line, or the heading of a category without items, already added the small gap,
        // so this widens it to the gap between categories.
        y += GAP_CATEGORIA - GAP_RIGA;
    }
    // Takes back the gap after the last category, so the column ends at its last row.
    list_mc->resize(ContentWidth, qMax(0, y - GAP_CATEGORIA));
    // The pane gets the column once its rows and its size are final.
    valutazioni_panel->setSource(list_mc);
}

// One picker serves all the marks, so the field it was opened for is remembered until an option is
// pressed.
void ValutazioneScreen::showPopupVoto(QPushButton *field)
{
    voto_selected = field;
    pp_voto->apri(doc().popupLayer());
}

void ValutazioneScreen::select_voto(const QString &text)
{
    if (voto_selected)
        voto_selected->setText(text);
    pp_voto->chiudi();
    // Choosing the mark the field already had counts as a change too.
    doc().modified = true;
}

popup_numero *ValutazioneScreen::pickerNumero(QPointer<popup_numero> &picker, const QString &title,
                                              void (ValutazioneScreen::*ok)())
{
    // The picker is made and connected at the first opening of a visit. Later openings reuse it,
    // so the handler stays connected once and runs once per press.
    if (!picker) {
        picker = new popup_numero;
        picker->nome_tf->setText(title);
        connect(picker->ok_btn, &QPushButton::clicked, this,
                [this, ok] { ErrorGuard::run("ValutazioneScreen::select_pp", [&] { (this->*ok)(); }); });
    }
    picker->apri(doc().popupLayer());
    return picker;
}

void ValutazioneScreen::show_pp_altezza()
{
    pickerNumero(pp_altezza, TITOLO_ALTEZZA, &ValutazioneScreen::select_pp_altezza);
}

void ValutazioneScreen::select_pp_altezza()
{
    // The text goes into the field as the picker gives it and becomes a number when the form is
    // saved.
    voto_0_1->setText(pp_altezza->getNumero());
    pp_altezza->chiudi();
    doc().modified = true;
}

void ValutazioneScreen::show_pp_peso()
{
    pickerNumero(pp_peso, TITOLO_PESO, &ValutazioneScreen::select_pp_peso);
}

void ValutazioneScreen::select_pp_peso()
{
    voto_0_2->setText(pp_peso->getNumero());
    pp_peso->chiudi();
    doc().modified = true;
}

void ValutazioneScreen::testo_modificato()
{
    // Text typed alone is a change too: leaving must not drop it without asking.
    doc().modified = true;
}

MyDict ValutazioneScreen::votiDaiCampi() const
{
    // Starts from a copy of the loaded marks, so categories this form has no rows for are kept. A
    // category with rows is replaced whole: fields showing 7, the sign for no mark and 6.5 give
    // the list 7, -1, 6.5. voti itself stays as it was until the save has succeeded.
    MyDict nuovi = voti;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        QVariantList list;
        for (const QPushButton *field : it.value())
            list.append(valoreDelCampo(field->text()));
        nuovi.set(it.key(), list);
    }
    return nuovi;
}

void ValutazioneScreen::salva_valutazione()
{
    const MyDict nuovi = votiDaiCampi();
    const QString testo = valutaz_free_tf->toPlainText();
    // Zero means the marks and the text were stored. The database comes first, so a failure leaves
    // the session and the seasons untouched.
    if (DaoGiocatore::saveValutazione(gioc.getId(), nuovi, testo) != 0) {
        // Nothing reaches the player in memory: the list and the report keep showing what is stored.
        App::timer_popup(doc().popupLayer(), MSG_ERRORE);
        // The modified flag is still set on this path, so leaving asks again and the picks stay in
        // the fields for another try.
        return;
    }
    gioc.getValutazione() = nuovi;
    gioc.setValutazioneFree(testo);
    // The next save starts from these marks.
    voti = nuovi;
    riporta(gioc);
    App::timer_popup(doc().popupLayer(), MSG_SALVATA);
    doc().modified = false;
}

// Carries the saved player to the places other screens read him from: the session's player, which
// the report shows, the session's season, which the evaluation list is built from, and the seasons
// held by the document.
void ValutazioneScreen::riporta(const Giocatore &salvato)
{
    Session &session = App::getSession();
    session.set(SessionKeys::GIOCATORE_VALUTA, QVariant::fromValue(salvato));
    if (session.exists(SessionKeys::CUR_STAGIONE)) {
        // This is a local copy of the season, so a change reaches the session only through set,
        // which is called when setGiocatore returns true.
        auto stagione = session.value<Stagione>(SessionKeys::CUR_STAGIONE);
        if (stagione.setGiocatore(salvato))
            session.set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(stagione));
    }
    // These two are changed in place through pointers, and one that holds no season is skipped.
    for (std::optional<Stagione> *held : {&doc().stagione, &doc().stag}) {
        if (*held)
            (*held)->setGiocatore(salvato);
    }
}

void ValutazioneScreen::conferma_esci_valutaz()
{
    // With nothing unsaved the screen is left at once, without a question.
    if (!doc().modified) {
        esci_valutaz();
        return;
    }
    // The question lies in the popup layer and can outlast this screen, so its handler checks that
    // the screen still exists.
    QPointer<ValutazioneScreen> self(this);
    (new Popup_si_annulla(DOMANDA_ESCI))
        ->onSi([self] {
            if (self)
                self->esci_valutaz();
        })
        ->addTo(doc().popupLayer());
}

void ValutazioneScreen::esci_valutaz()
{
    // What was not saved is dropped here: no later screen is to take it for its own change.
    doc().modified = false;
    doc().showPosition(SceneNames::VALUTAZIONE_STRUTTURA, 3);
}

// Asks as the way back to the list does, because the report shows the saved player and unsaved
// picks would be lost on the way.
void ValutazioneScreen::conferma_condividi_voti()
{
    if (!doc().modified) {
        condividi_voti();
        return;
    }
    QPointer<ValutazioneScreen> self(this);
    (new Popup_si_annulla(DOMANDA_REPORT))
        ->onSi([self] {
            if (self)
                self->condividi_voti();
        })
        ->addTo(doc().popupLayer());
}

void ValutazioneScreen::condividi_voti()
{
    // The session's player is the stored one: the report shows none of the unsaved picks.
    doc().modified = false;
    doc().showPosition(SceneNames::VALUTAZIONECONDIVIDI, 1);
}
