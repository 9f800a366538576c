// The evaluation list and form: entering the list of a season of 40 evaluated players, from the request
// to enter `valutazione_struttura` 3 until the rows on screen show their percent, beside the floor of
// making 40 rows of the same three labels in a plain container; and entering the form of a player on a structure
// of 30 entries (the limit), beside the floor of making the same labels and fields in a plain container;
// then that player's report and the squad ranking, each against the 100 ms it may take.
// Run: build/bench/bench_evaluation_form [runs]   (on the offscreen platform unless one is set)

#include "App.h"
#include "BenchSupport.h"
#include "DocumentClass.h"
#include "OrvaldaApplication.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "Version.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "gui/TouchList.h"
#include "screens/SceneNames.h"
#include "screens/evaluations/RigaValutaGlobale.h"
#include "screens/evaluations/ValutazioneGlobalePage.h"
#include "screens/evaluations/ValutazioneListaScreen.h"
#include "screens/evaluations/ValutazioneScreen.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ElidingLabel.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace {

constexpr int Players = 40;

} // namespace

int main(int argc, char **argv)
{
    useOffscreenPlatform();
    OrvaldaApplication app(argc, argv);
    const int runs = runsFrom(argc, argv, 20);

    BenchDatabase database;
    if (!database.ready())
        return 1;
    const MyDict structure = fullBenchStructure();
    App::saveValutazioni(structure);
    const auto stagione =
        DaoStagione::insertStagione(5, QString(), 2025, QStringLiteral("A.S.D. Polisportiva Orvalda"), 2);
    for (int p = 0; p < Players; ++p) {
        const int id = addBenchPlayer(stagione->getId(), QStringLiteral("Cognome%1").arg(p),
                                      p % 11 == 0 ? Giocatore::PORTIERE : QStringLiteral("Ala"));
        if (id < 0 || DaoGiocatore::saveValutazione(id, benchMarksFor(structure, p), QString()) != 0) {
            std::fprintf(stderr, "player not stored\n");
            return 1;
        }
    }
    const Stagione loaded = *DaoStagione::getStagioneById(stagione->getId());
    App::getSession().set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(loaded));
    Giocatore outfield = loaded.getGiocatori().at(1);
    App::getSession().set(SessionKeys::GIOCATORE_VALUTA, QVariant::fromValue(outfield));

    const std::unique_ptr<DocumentClass> held = openBenchWindow();
    DocumentClass &window = *held;

    std::vector<double> list, floorList, form, floorForm;
    QElapsedTimer clock;
    for (int i = 0; i < runs + 1; ++i) {
        window.showPosition(SceneNames::HOME, 1);
        QCoreApplication::processEvents();
        clock.start();
        window.showPosition(SceneNames::VALUTAZIONE_STRUTTURA, 3);
        const double listed = clock.nsecsElapsed() / 1e6;
        const auto *screen = window.screen<ValutazioneListaScreen>();
        if (!screen || screen->valutaz_touchl->count() != Players) {
            std::fprintf(stderr, "the list did not show the players\n");
            return 1;
        }
        auto *plain = new QWidget(window.screenHost());
        plain->show();
        clock.start();
        for (int n = 0; n < Players; ++n) {
            for (int l = 0; l < 3; ++l) {
                auto *label = new QLabel(QStringLiteral("Cognome%1 Giocatore").arg(n), plain);
                label->setGeometry(200 * l, 78 * n, 190, 77);
                label->show();
            }
        }
        const double rows = clock.nsecsElapsed() / 1e6;
        delete plain;

        clock.start();
        window.showPosition(SceneNames::VALUTAZIONE, 1);
        const double shown = clock.nsecsElapsed() / 1e6;
        const auto *f = window.screen<ValutazioneScreen>();
        if (!f || f->texts.value(4).size() != 6) {
            std::fprintf(stderr, "the form did not show the structure\n");
            return 1;
        }
        plain = new QWidget(window.screenHost());
        plain->show();
        clock.start();
        for (int n = 0; n < Symbols::LIMIT_VALUTAZIONI + 3; ++n) {
            auto *label = new QLabel(QStringLiteral("Voce %1").arg(n), plain);
            label->setGeometry(0, 62 * n, 600, 58);
            label->show();
            auto *field = new QPushButton(QStringLiteral("7.5"), plain);
            field->setGeometry(620, 62 * n, 120, 48);
            field->show();
        }
        const double lines = clock.nsecsElapsed() / 1e6;
        delete plain;
        if (i == 0)
            continue; // the first run also loads fonts and styles once for the whole process
        list.push_back(listed);
        floorList.push_back(rows);
        form.push_back(shown);
        floorForm.push_back(lines);
    }

    // The player's report on the 30 entries and the squad ranking of the 40, each entered from the
    // home screen and drawn.
    std::vector<double> report1, ranking;
    for (int i = 0; i < runs + 1; ++i) {
        window.showPosition(SceneNames::HOME, 1);
        QCoreApplication::processEvents();
        clock.start();
        window.showPosition(SceneNames::VALUTAZIONECONDIVIDI, 1);
        const bool reportDrawn = !window.stage()->grab().isNull();
        const double reportMs = clock.nsecsElapsed() / 1e6;
        window.showPosition(SceneNames::HOME, 1);
        QCoreApplication::processEvents();
        clock.start();
        window.showPosition(SceneNames::VALUTAZIONEGLOBALE, 1);
        const bool rankingDrawn = !window.stage()->grab().isNull();
        const double rankingMs = clock.nsecsElapsed() / 1e6;
        const auto *page = window.screen<ValutazioneGlobalePage>();
        if (!reportDrawn || !rankingDrawn || !page || page->riga(Players)->nome_calciatore_tf->text().isEmpty()) {
            std::fprintf(stderr, "the report pages did not open\n");
            return 1;
        }
        if (i == 0)
            continue;
        report1.push_back(reportMs);
        ranking.push_back(rankingMs);
    }

    std::printf("%d evaluated players; structure of %d entries\n", Players, Symbols::LIMIT_VALUTAZIONI);
    report("list of 40 entered, rows on screen made", list);
    report("floor: 40 rows of three labels made", floorList);
    std::printf("  ratio list / floor (medians)               %8.2f\n", medianOf(list) / medianOf(floorList));
    report("form entered on 30 entries", form);
    report("floor: the same labels and fields made", floorForm);
    std::printf("  ratio form / floor (medians)               %8.2f\n", medianOf(form) / medianOf(floorForm));
    reportTarget("report of 30 entries set up and drawn", report1, 100);
    reportTarget("ranking of 40 set up and drawn", ranking, 100);
    return 0;
}
