/*
 * Lets the user start a season from a stored one or from scratch, and hands the choice on through
 * the document's template_stagione. The constructor lays out a combo and two buttons on a
 * SeasonForm, setUp empties the template and fills the combo, and the two handlers then move to
 * position 2 with the template set or still empty.
 */
#include "SceltaStagioneScreen.h"

#include "DocumentClass.h"
#include "SeasonForm.h"
#include "dao/DaoStagione.h"
#include "screens/shell/ShellBackdrop.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/TouchCombo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

SceltaStagioneScreen::SceltaStagioneScreen(DocumentClass &window) : Screen(window)
{
    new ShellBackdrop(this, 0.55);
    auto *form = new SeasonForm(this, QStringLiteral("Nuova stagione"),
                                QStringLiteral("Puoi partire da una stagione che hai già: la nuova ne prende la "
                                               "società, la categoria e la rosa dei giocatori. Oppure puoi "
                                               "crearne una del tutto nuova."));
    lista_stagioni_cb = new TouchCombo(form);
    lista_stagioni_cb->setObjectName(QStringLiteral("lista_stagioni_cb"));
    form->addField(QStringLiteral("Stagione da usare come modello"), lista_stagioni_cb);

    carica_last_btn = form->addButton(QStringLiteral("carica_last_btn"), QStringLiteral("Parti da questa"),
                                      OrvaldaStyle::Variant::Primary);
    crea_nuova_btn = form->addButton(QStringLiteral("crea_nuova_btn"), QStringLiteral("Crea da zero"),
                                     OrvaldaStyle::Variant::Confirm);
    form->place();
}

void SceltaStagioneScreen::setUp(int)
{
    // Cleared before anything else, because crea_nuova moves on without touching it: a template
    // left from an earlier visit would otherwise count as the choice.
    doc().template_stagione.reset();
    // The seasons without their players: only the one chosen as template is read whole.
    const QList<Stagione> stagioni = DaoStagione::getAllStagioni();
    if (stagioni.isEmpty()) {
        doc().showPosition(2);
        return;
    }
    lista_stagioni_cb->clear();
    for (const Stagione &s : stagioni) {
        // The id travels as item data, so carica_last can find the season without parsing the
        // text.
        lista_stagioni_cb->addItem(s.getNomeCategoria() + QLatin1Char(' ') + s.getAnnoFull() + QStringLiteral(" - ") +
                                       s.getSocieta(),
                                   s.getId());
    }
    lista_stagioni_cb->setCurrentIndex(0);
    wire(carica_last_btn, &SceltaStagioneScreen::carica_last);
    wire(crea_nuova_btn, &SceltaStagioneScreen::crea_nuova);
}

void SceltaStagioneScreen::carica_last()
{
    if (lista_stagioni_cb->currentIndex() < 0)
        return;
    // If the id no longer yields a season, the screen stays put and the template stays empty.
    const std::optional<Stagione> modello = DaoStagione::getStagioneById(lista_stagioni_cb->currentData().toInt());
    if (!modello)
        return;
    doc().template_stagione = modello;
    doc().showPosition(2);
}

void SceltaStagioneScreen::crea_nuova()
{
    doc().showPosition(2);
}
