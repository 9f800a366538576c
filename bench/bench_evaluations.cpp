// The evaluation structure editors: entering the other players' editor on a stored structure of 30
// entries (the limit), from the request to enter `valutazione_struttura` 2 until its set-up step has
// built every block, beside the floor of making the same fields and buttons in a plain container; and
// a save that moves the marks of ten seasons of 40 evaluated players (a category deleted before
// three others), beside the floor of one transaction decoding those outfield players' marks and
// writing them back as they were.
// Run: build/bench/bench_evaluations [runs]   (on the offscreen platform unless one is set)

#include "App.h"
#include "BenchSupport.h"
#include "Database.h"
#include "DocumentClass.h"
#include "OrvaldaApplication.h"
#include "Session.h"
#include "Statement.h"
#include "Symbols.h"
#include "Transaction.h"
#include "Version.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "screens/SceneNames.h"
#include "screens/evaluations/ValutazioneStrutturaScreen.h"
#include "screens/evaluations/colonna_valutazione.h"
#include "styles/OrvaldaStyle.h"
#include "utils/MarksRemap.h"
#include "utils/SerializationUtils.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace {

constexpr int Seasons = 10;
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

    // --- Entering the editor on 30 entries ---------------------------------------------------------
    const std::unique_ptr<DocumentClass> held = openBenchWindow();
    DocumentClass &window = *held;

    std::vector<double> entry, floorEntry;
    QElapsedTimer clock;
    for (int i = 0; i < runs + 1; ++i) {
        window.showPosition(SceneNames::HOME, 1);
        QCoreApplication::processEvents();
        clock.start();
        window.showPosition(SceneNames::VALUTAZIONE_STRUTTURA, 2);
        const double built = clock.nsecsElapsed() / 1e6;
        const auto *editor = window.screen<ValutazioneStrutturaScreen>();
        if (!editor || editor->elenco->entries() != Symbols::LIMIT_VALUTAZIONI) {
            std::fprintf(stderr, "the editor did not build the structure\n");
            return 1;
        }

        // The same controls, placed in a plain shown container: 4 names with their delete buttons, 26
        // items with two buttons each.
        auto *plain = new QWidget(window.screenHost());
        plain->show();
        clock.start();
        int y = 0;
        for (int n = 0; n < Symbols::LIMIT_VALUTAZIONI; ++n) {
            auto *field = new QLineEdit(QStringLiteral("Voce %1").arg(n), plain);
            field->setGeometry(0, y, 800, 52);
            field->show();
            for (int b = 0; b < (n % 8 == 0 ? 1 : 2); ++b) {
                auto *button = OrvaldaStyle::button(QStringLiteral("b"), QStringLiteral("+"),
                                                    OrvaldaStyle::Variant::Primary, plain);
                button->setGeometry(810 + 74 * b, y, 64, 52);
                button->show();
            }
            y += 60;
        }
        const double made = clock.nsecsElapsed() / 1e6;
        delete plain;
        if (i == 0)
            continue; // the first run also loads fonts and styles once for the whole process
        entry.push_back(built);
        floorEntry.push_back(made);
    }

    // --- A save that moves the marks of 400 players ------------------------------------------------
    QList<int> ids;
    for (int s = 0; s < Seasons; ++s) {
        const auto stagione =
            DaoStagione::insertStagione(5, QString(), 2015 + s, QStringLiteral("A.S.D. Polisportiva Orvalda"), 2);
        for (int p = 0; p < Players; ++p) {
            const int id = addBenchPlayer(stagione->getId(), QStringLiteral("Cognome%1").arg(p),
                                          p % 11 == 0 ? Giocatore::PORTIERE : QStringLiteral("Centrale"));
            if (id < 0 ||
                DaoGiocatore::saveValutazione(id, benchMarksFor(structure, s * Players + p), QString()) != 0) {
                std::fprintf(stderr, "player not stored\n");
                return 1;
            }
            ids.append(id);
        }
    }
    // Category 1 deleted, the others move up one key; saving that and then its inverse keeps every run
    // on the same amount of work.
    MyDict shorter;
    shorter.set(0, structure.get(0));
    QList<MarksRemap::Categoria> down, up;
    for (int key = 2; key <= 4; ++key) {
        shorter.set(key - 1, structure.get(key));
        MarksRemap::Categoria c{key, {}};
        for (qsizetype i = 0; i < structure.get(key).toList().value(1).toList().size(); ++i)
            c.voci.append(int(i));
        down.append(c);
    }
    {
        MarksRemap::Categoria fresh{MarksRemap::NESSUNA, {}};
        for (qsizetype i = 0; i < structure.get(1).toList().value(1).toList().size(); ++i)
            fresh.voci.append(MarksRemap::NESSUNA);
        up.append(fresh);
        for (int key = 1; key <= 3; ++key) {
            MarksRemap::Categoria c{key, {}};
            for (qsizetype i = 0; i < shorter.get(key).toList().value(1).toList().size(); ++i)
                c.voci.append(int(i));
            up.append(c);
        }
    }
    const MarksRemap remapDown(structure, down);
    const MarksRemap remapUp(shorter, up);
    std::vector<double> save, floorSave;
    for (int i = 0; i < runs + 1; ++i) {
        const bool odd = i % 2 == 1;
        clock.start();
        const int result = odd ? DaoGiocatore::saveStrutturaValutazioni(false, structure, remapUp)
                               : DaoGiocatore::saveStrutturaValutazioni(false, shorter, remapDown);
        const double saved = clock.nsecsElapsed() / 1e6;
        if (result != 0) {
            std::fprintf(stderr, "the save failed\n");
            return 1;
        }

        // The least a save can do in the stored form: one transaction decoding and writing back, encoded
        // again, each evaluated outfield player's marks.
        QList<QPair<int, QString>> texts;
        {
            Statement st = App::getConnection().prepare(
                QStringLiteral("SELECT id_giocatore, valutazione FROM giocatore WHERE valutazione <> ''"));
            while (st.step())
                texts.append({st.integer(0), st.text(1)});
        }
        clock.start();
        {
            Database &db = App::getConnection();
            Transaction tx(db);
            Statement upd =
                db.prepare(QStringLiteral("UPDATE giocatore SET valutazione = :v WHERE id_giocatore = :id"));
            for (const auto &t : std::as_const(texts)) {
                if (t.first % 11 == 0)
                    continue;
                upd.reset();
                const QString again =
                    SerializationUtils::serialize(MyDict::fromVariant(SerializationUtils::deserialize(t.second)));
                upd.bind(":v", again).bind(":id", t.first).exec();
            }
            tx.commit();
        }
        const double written = clock.nsecsElapsed() / 1e6;
        if (i == 0)
            continue;
        save.push_back(saved);
        floorSave.push_back(written);
    }

    std::printf("structure of %d entries; %d seasons of %d evaluated players (%lld rows)\n", Symbols::LIMIT_VALUTAZIONI,
                Seasons, Players, static_cast<long long>(ids.size()));
    report("editor entered and its 30 entries built", entry);
    report("floor: the same fields and buttons made", floorEntry);
    std::printf("  ratio entry / floor (medians)              %8.2f\n", medianOf(entry) / medianOf(floorEntry));
    report("save moving the outfield players' marks", save);
    report("floor: their marks decoded and written back", floorSave);
    std::printf("  ratio save / floor (medians)               %8.2f\n", medianOf(save) / medianOf(floorSave));
    return 0;
}
