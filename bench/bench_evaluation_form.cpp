// The evaluation list and form: entering the list of a season of 40 evaluated players, from the request
// to enter `valutazione_struttura` 3 until the rows on screen show their percent, beside the floor of
// making 40 rows of the same three labels in a plain container; and entering the form of a player on a structure
// of 30 entries (the limit), beside the floor of making the same labels and fields in a plain container.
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
#include "screens/evaluations/ValutazioneListaScreen.h"
#include "screens/evaluations/ValutazioneScreen.h"
#include "styles/OrvaldaStyle.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int Players = 40;

// Four categories, 30 entries: 4 + 26 items.
MyDict fullStructure()
{
    MyDict s;
    s.set(0, Symbols::VALUTAZIONI().get(0));
    const int items[4] = {7, 7, 6, 6};
    for (int j = 0; j < 4; ++j) {
        QVariantList voci;
        for (int i = 0; i < items[j]; ++i)
            voci.append(QStringLiteral("Voce %1 della categoria %2").arg(i + 1).arg(j + 1));
        s.set(j + 1, QVariantList{QStringLiteral("Categoria %1").arg(j + 1), voci});
    }
    return s;
}

MyDict marksFor(const MyDict &structure, int seed)
{
    MyDict marks;
    marks.set(0, QVariantList{170 + seed % 20, 60 + seed % 15});
    for (int key = 1; key <= 4; ++key) {
        QVariantList list;
        const qsizetype n = structure.get(key).toList().value(1).toList().size();
        for (qsizetype i = 0; i < n; ++i)
            list.append(2.0 + 0.5 * ((seed + key + i) % 17));
        marks.set(key, list);
    }
    return marks;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvaldaApplication app(argc, argv);
    const int runs = argc >= 2 ? qMax(1, atoi(argv[1])) : 20;

    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    Platform::setInstance(&platform);
    App::resetDbFile();
    if (Version::prepareDatabase() != 0) {
        std::fprintf(stderr, "database not ready\n");
        return 1;
    }
    const MyDict structure = fullStructure();
    App::saveValutazioni(structure);
    const auto stagione =
        DaoStagione::insertStagione(5, QString(), 2025, QStringLiteral("A.S.D. Polisportiva Orvalda"), 2);
    for (int p = 0; p < Players; ++p) {
        const QVariantMap row{{QStringLiteral("Nome"), QStringLiteral("Giocatore")},
                              {QStringLiteral("Cognome"), QStringLiteral("Cognome%1").arg(p)},
                              {QStringLiteral("Anno"), 2008},
                              {QStringLiteral("Ruolo"), p % 11 == 0 ? Giocatore::PORTIERE : QStringLiteral("Ala")},
                              {QStringLiteral("Telefono"), QString()},
                              {QStringLiteral("Attivo"), 1}};
        const int id = DaoGiocatore::insert_giocatore(stagione->getId(), row, QDateTime::currentDateTime());
        if (id < 0 || DaoGiocatore::saveValutazione(id, marksFor(structure, p), QString()) != 0) {
            std::fprintf(stderr, "player not stored\n");
            return 1;
        }
    }
    const Stagione loaded = *DaoStagione::getStagioneById(stagione->getId());
    App::getSession().set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(loaded));
    Giocatore outfield = loaded.getGiocatori().at(1);
    App::getSession().set(SessionKeys::GIOCATORE_VALUTA, QVariant::fromValue(outfield));

    DocumentClass window(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
    window.resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
    window.show();
    QCoreApplication::processEvents();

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

    std::printf("%d evaluated players; structure of %d entries\n", Players, Symbols::LIMIT_VALUTAZIONI);
    report("list of 40 entered, rows on screen made", list);
    report("floor: 40 rows of three labels made", floorList);
    std::printf("  ratio list / floor (medians)               %8.2f\n", median(list) / median(floorList));
    report("form entered on 30 entries", form);
    report("floor: the same labels and fields made", floorForm);
    std::printf("  ratio form / floor (medians)               %8.2f\n", median(form) / median(floorForm));
    return 0;
}
