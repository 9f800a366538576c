/*
 * Runs the form that creates a season. The constructor builds the widgets once, and setUp()
 * prepares a visit: it refills the years, makes a new category chooser and copies the template if
 * there is one. The chooser holds the category's id, name and level, while the button on the form
 * merely displays the name. On creation the values are checked and stored, then the new season
 * goes into the session and the configuration before the screen changes.
 */
#include "CreaStagioneScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "SeasonForm.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "dao/DaoConfig.h"
#include "dao/DaoStagione.h"
#include "screens/SceneNames.h"
#include "screens/shell/ShellBackdrop.h"
#include "tools/Popup_ok.h"
#include "tools/popup_categoria.h"
#include "widgets/TouchCombo.h"
#include "utils/Clock.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

CreaStagioneScreen::CreaStagioneScreen(DocumentClass &window) : Screen(window)
{
    // Made before the form because sibling widgets stack in order of creation, so the backdrop
    // stays beneath.
    new ShellBackdrop(this, 0.55);
    auto *form = new SeasonForm(this, QStringLiteral("Crea la stagione"),
                                QStringLiteral("Scrivi il nome della società, scegli la categoria e l'anno in "
                                               "cui comincia la stagione."));
    campoSocieta = new QLineEdit(form);
    campoSocieta->setObjectName(QStringLiteral("campoSocieta"));
    campoSocieta->setPlaceholderText(QStringLiteral("Es. A.S.D. Orvalda"));
    form->addField(QStringLiteral("Società"), campoSocieta);

    campoCategoria = new QPushButton(form);
    campoCategoria->setObjectName(QStringLiteral("campoCategoria"));
    campoCategoria->setCursor(Qt::PointingHandCursor);
    // Tapping the category leaves the keyboard focus where it was.
    campoCategoria->setFocusPolicy(Qt::NoFocus);
    form->addField(QStringLiteral("Categoria"), campoCategoria);
    showCategoria(QString());

    anni_stagione_cb = new TouchCombo(form);
    anni_stagione_cb->setObjectName(QStringLiteral("anni_stagione_cb"));
    form->addField(QStringLiteral("Stagione"), anni_stagione_cb);

    canc_crea_stag_btn = form->addButton(QStringLiteral("canc_crea_stag_btn"), QStringLiteral("Annulla"),
                                         OrvaldaStyle::Variant::Neutral);
    crea_stag_btn = form->addButton(QStringLiteral("crea_stag_btn"), QStringLiteral("Crea stagione"),
                                    OrvaldaStyle::Variant::Confirm);
    form->place();
}

CreaStagioneScreen::~CreaStagioneScreen()
{
    // The chooser lives in the popup layer while open; it goes with the visit of the form.
    delete categoria_popup;
}

// For a day in 2024 the list is 2024, 2023, 2022, 2021, 2020.
QList<int> CreaStagioneScreen::anniOfferti(const QDate &oggi)
{
    QList<int> anni;
    for (int i = 0; i < ANNI_OFFERTI; ++i)
        anni.append(oggi.year() - i);
    return anni;
}

void CreaStagioneScreen::setUp(int)
{
    anni_stagione_cb->clear();
    // The temporary season, with id -1, serves only to produce the year's label. The plain year
    // travels as the item's data, which crea_nuova_stagione() reads back.
    for (int anno : anniOfferti(Clock::today()))
        anni_stagione_cb->addItem(Stagione(-1, anno, Symbols::CAT_CUSTOM, QString(), QString(), 0).getAnnoFull(), anno);
    anni_stagione_cb->setCurrentIndex(0);

    // A new chooser for each visit carries over no earlier choice. The QPointer is null on the
    // first visit, or if the popup was destroyed elsewhere, and then the delete does nothing.
    delete categoria_popup;
    categoria_popup = new popup_categoria;
    wire(categoria_popup->ok_btn(), &CreaStagioneScreen::ok_scelta_categoria);
    // The chooser is ready once made, so the form is filled from the template at once.
    prefill();

    wire(campoCategoria, &CreaStagioneScreen::show_popup_categoria);
    wire(canc_crea_stag_btn, &CreaStagioneScreen::annulla_crea_nuova_stagione);
    wire(crea_stag_btn, &CreaStagioneScreen::crea_nuova_stagione);
    campoSocieta->setFocus();
}

// Has to run after the chooser is made. The label and the chooser are set together: with the label
// alone, the form would show one category and store another.
void CreaStagioneScreen::prefill()
{
    const std::optional<Stagione> &modello = doc().template_stagione;
    if (!modello)
        return;
    campoSocieta->setText(modello->getSocieta());
    showCategoria(modello->getNomeCategoria());
    categoria_popup->setCategoria(modello->getIdCategoria(), modello->getNomeCategoria(), modello->getLivello());
}

void CreaStagioneScreen::showCategoria(const QString &nome)
{
    campoCategoria->setText(nome.isEmpty() ? QStringLiteral("Tocca per scegliere la categoria") : nome);
    campoCategoria->setProperty("vuoto", nome.isEmpty());
    // Style sheet rules that depend on a property are not evaluated again when it changes, so the
    // button is polished anew to take the look for "vuoto".
    campoCategoria->style()->unpolish(campoCategoria);
    campoCategoria->style()->polish(campoCategoria);
}

void CreaStagioneScreen::show_popup_categoria()
{
    categoria_popup->apri(doc().popupLayer());
}

void CreaStagioneScreen::ok_scelta_categoria()
{
    // The chooser is asked for its values again when the season is created, so it must outlive
    // being closed.
    showCategoria(categoria_popup->getNomeCategoria());
    categoria_popup->chiudi();
}

void CreaStagioneScreen::annulla_crea_nuova_stagione()
{
    // Dropped before leaving, so that a later visit does not start from the abandoned template.
    doc().template_stagione.reset();
    doc().showPosition(SceneNames::HOME, 1);
}

void CreaStagioneScreen::crea_nuova_stagione()
{
    // Everything is read from the widgets at this moment; the category comes from the chooser and
    // not from the button's text, which may be the prompt.
    const QString societa = campoSocieta->text();
    const unsigned idCategoria = categoria_popup->getIdCategoria();
    const QString nomeCategoria = categoria_popup->getNomeCategoria();
    // A custom category needs its name: without one the season would be stored nameless.
    const bool nomeMancante = idCategoria == unsigned(Symbols::CAT_CUSTOM) && nomeCategoria.isEmpty();
    if (societa.isEmpty() || nomeMancante) {
        (new Popup_ok(MSG_CAMPI))->addTo(doc().popupLayer());
        return;
    }
    const std::optional<Stagione> stagione = DaoStagione::insertStagione(
        idCategoria, nomeCategoria, anni_stagione_cb->currentData().toInt(), societa, categoria_popup->getLivello());
    // No value means the insert failed. The session and the configuration are still untouched and
    // the form keeps its entries, so the user can try again.
    if (!stagione) {
        (new Popup_ok(MSG_ERRORE))->addTo(doc().popupLayer());
        return;
    }
    // The session receives the whole season, the configuration only its id as text. Both are
    // written before the change of screen, so what opens next can already find them.
    App::getSession().set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(*stagione));
    DaoConfig::set_config(QStringLiteral("stagione_open"), QString::number(stagione->getId()));
    doc().showPosition(3);
}
