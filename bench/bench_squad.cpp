// Time to open the squad editor on a season of 40 players, each with a photo stored at the size the
// photo popup stores it (262 x 350): from the request to enter `stagionemodifica` 3 until its set-up
// step has filled the grid, and until the stage has also been drawn once with the grid on it. The
// editor is entered from the home screen at every run, so each run builds the screen afresh, as the
// coach's every visit does. The current season was read with its players when it was opened, as
// start-up and the seasons panel read it. Also printed: reading those players again, which every
// change to the squad does, and a change to one player as the editor's form confirms it (stored,
// the row shown anew, the season's players read again) until the window has repainted; target
// 20 ms, of which the commit of the update alone takes what the disk takes.
// Run: build/bench/bench_squad [runs]   (on the offscreen platform unless one is set)

#include "App.h"
#include "BenchSupport.h"
#include "DocumentClass.h"
#include "OrvaldaApplication.h"
#include "SeasonSeed.h"
#include "Session.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "entity/Stagione.h"
#include "gui/UpinsertGiocGui.h"
#include "screens/seasons/RosaGrid.h"
#include "screens/seasons/RosaModel.h"
#include "screens/seasons/RosaScreen.h"

#include "utils/ImgUtility.h"
#include <QLineEdit>

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Players = 40;
using SeasonSeed::photo;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvaldaApplication app(argc, argv);
    const int runs = argc >= 2 ? qMax(1, atoi(argv[1])) : 30;

    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    Platform::setInstance(&platform);
    App::resetDbFile();
    if (Version::prepareDatabase() != 0) {
        std::fprintf(stderr, "database not ready\n");
        return 1;
    }
    const auto stagione =
        DaoStagione::insertStagione(5, QString(), 2024, QStringLiteral("A.S.D. Polisportiva Orvalda"), 2);
    qint64 photoBytes = 0;
    for (int i = 0; i < Players; ++i) {
        const QString foto = ImgUtility::BmpDataToString(photo(i));
        photoBytes += foto.size();
        const QVariantMap row{{QStringLiteral("Nome"), QStringLiteral("Giocatore")},
                              {QStringLiteral("Cognome"), QStringLiteral("Cognome%1").arg(i, 2, 10, QLatin1Char('0'))},
                              {QStringLiteral("Anno"), 2008 + i % 4},
                              {QStringLiteral("Ruolo"), QStringLiteral("Centrale")},
                              {QStringLiteral("Telefono"), QStringLiteral("333 12345%1").arg(i % 10)},
                              {QStringLiteral("Attivo"), i % 9 == 0 ? 0 : 1},
                              {QStringLiteral("FotoStr"), foto}};
        if (DaoGiocatore::insert_giocatore(stagione->getId(), row, QDateTime::currentDateTime()) < 0) {
            std::fprintf(stderr, "player not stored\n");
            return 1;
        }
    }
    App::getSession().set(QStringLiteral("cur_stagione"),
                          QVariant::fromValue(*DaoStagione::getStagioneById(stagione->getId())));

    DocumentClass window(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
    window.LIMITE_GIOCATORI = 40;
    window.resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
    window.show();
    QCoreApplication::processEvents();

    std::vector<double> setUp, drawn, reread, change, commit;
    DaoConfig::set_config(QStringLiteral("bench"), QStringLiteral("0"));
    QElapsedTimer clock;
    for (int i = 0; i < runs + 1; ++i) {
        window.showPosition(QStringLiteral("home"), 1);
        QCoreApplication::processEvents(); // the screens left behind go now, outside the timing
        clock.start();
        window.showPosition(QStringLiteral("stagionemodifica"), 3);
        const double afterSetUp = clock.nsecsElapsed() / 1e6;
        const QPixmap frame = window.stage()->grab();
        const double afterDraw = clock.nsecsElapsed() / 1e6;
        const RosaScreen *editor = window.screen<RosaScreen>();
        if (!editor || editor->rosa->rowCount() != Players || frame.isNull()) {
            std::fprintf(stderr, "the editor did not open on the squad\n");
            return 1;
        }
        if (i == 0)
            continue; // the first run also loads fonts and styles once for the whole process
        setUp.push_back(afterSetUp);
        drawn.push_back(afterDraw);

        auto current = App::getSession().value<Stagione>(QStringLiteral("cur_stagione"));
        clock.start();
        current.reload_giocatori();
        reread.push_back(clock.nsecsElapsed() / 1e6);

        // The coach renames one player: the form is open on him and he presses OK.
        RosaScreen *rosa = window.screen<RosaScreen>();
        rosa->lista_giocatori_grid->selectRow(i % Players);
        rosa->modifica_giocatore();
        rosa->upinsert->campoNome->setText(QStringLiteral("Nome %1").arg(i));
        QCoreApplication::processEvents();
        clock.start();
        {
            // The floor: one tiny commit on the same file, which the change's update also waits for.
            Database &db = App::getConnection();
            Transaction tx(db);
            db.prepare(QStringLiteral("UPDATE config SET value = :v WHERE key = 'bench'")).bind(":v", i).exec();
            tx.commit();
        }
        commit.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        rosa->inserisci_gioc(UpinsertGiocGui::MODE_MOD);
        QCoreApplication::processEvents(); // the window repaints what changed
        change.push_back(clock.nsecsElapsed() / 1e6);
        if (rosa->rosa->riga(i % Players).value(RosaModel::NOME) != QStringLiteral("Nome %1").arg(i))
            return 1;
    }

    std::printf("squad of %d players with photos (%.1f MB of photo text)\n", Players, photoBytes / 1e6);
    report("set-up: heading and grid filled", setUp);
    report("set-up and the stage drawn with the grid", drawn);
    report("the season's players read again", reread);
    reportPaired("one player changed, stored and shown", change, commit, 2.0);
    std::printf("  floor: one tiny commit; target for a change: 20 ms (%s)\n",
                medianOf(change) <= 20 ? "met" : "NOT met");
    return 0;
}
