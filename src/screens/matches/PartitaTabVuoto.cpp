/*
 * Stands in for an editor tab without content of its own, loading a working copy of the session's
 * match and writing it back on save. setUp fills cur_par, and saveStep clones it, adds the pending
 * header values and hands the match read back to saved().
 */
#include "PartitaTabVuoto.h"

#include "App.h"
#include "DocumentClass.h"
#include "PartitaCreaRules.h"
#include "PartitaHeaderScreen.h"
#include "Session.h"
#include "SessionKeys.h"
#include "dao/DaoPartita.h"

#include <QDebug>

PartitaTabVuoto::PartitaTabVuoto(DocumentClass &window, int tab) : EditorTab(window, PartitaCreaRules::rules(), tab) {}

SceneTable::Factory PartitaTabVuoto::factory(int tab)
{
    return [tab](DocumentClass &window) -> Screen * { return new PartitaTabVuoto(window, tab); };
}

// If the session holds no match, cur_par stays as it was.
void PartitaTabVuoto::setUp(int)
{
    DocumentClass &d = doc();
    // The result tab works on the copy the tab before it left; the others take a fresh one.
    if (tab() != 5) {
        const Session &session = App::getSession();
        if (session.exists(SessionKeys::CUR_PARTITA))
            d.cur_par = session.value<Partita>(SessionKeys::CUR_PARTITA).clone();
    }
    setModified(false);
}

int PartitaTabVuoto::saveStep()
{
    DocumentClass &d = doc();
    if (!d.cur_par)
        return Failed;
    std::optional<Partita> letta;
    try {
        // The header values go into a clone, so a failed write leaves cur_par untouched.
        Partita copia = d.cur_par->clone();
        PartitaHeaderScreen::applicaHeaderInSospeso(*this, copia);
        if (tab() == 4) {
            letta = DaoPartita::modificaConsegne(copia.getId_Partita(),
                                                 DaoPartita::getConsegnePartita(copia.getId_Partita()));
        } else {
            // A match without a call-up list is written with an empty one.
            const QList<Convocato> convocati = copia.getConvocati().value_or(QList<Convocato>());
            letta = DaoPartita::modificaConvocati(copia, convocati);
        }
    } catch (const std::exception &e) {
        qWarning().noquote() << "match tab" << tab() << "not saved:" << e.what();
        return Failed;
    }
    return saved(letta);
}
