// The result report page of an eleven-a-side match with 22 call-ups saved through the snapshot
// popup, from its confirm (name check, hiding the page's buttons, capture, encoding, writing, the
// notice, showing the buttons again), against the writer alone on the same page, both measured
// here in one run, alternating. Prints the two figures and their ratio, and apart the time the
// popup takes to open, which passes while the coach is still typing.
#include "App.h"
#include "BenchSupport.h"
#include "DocumentClass.h"
#include "Session.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoPartita.h"
#include "dao/DaoStagione.h"
#include "screens/matches/CondividiRisultatoScreen.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_screenshot.h"
#include "tools/SnapshotCapture.h"
#include "widgets/PictureNameField.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    OrvaldaStyle::apply(app);
    PopupTimer::install();
    QTemporaryDir dir;
    BenchPlatform platform(dir.path());
    Platform::setInstance(&platform);
    App::resetDbFile();
    if (!Version::initDB() || Version::adapt_db_to_sw() != 0) {
        std::fprintf(stderr, "cannot create the database\n");
        return 1;
    }

    const auto made = DaoStagione::insertStagione(5, QString(), 2024, QStringLiteral("ASD Rossi"), 1);
    for (int i = 0; i < 22; ++i)
        DaoGiocatore::insert_giocatore(made->getId(),
                                       {{QStringLiteral("Nome"), QStringLiteral("Luca")},
                                        {QStringLiteral("Cognome"), QStringLiteral("Cognome%1").arg(i)},
                                        {QStringLiteral("Attivo"), 1}},
                                       QDateTime(QDate(2024, 7, 1), QTime(0, 0)));
    const Stagione stagione = *DaoStagione::getStagioneById(made->getId());
    const QDateTime kickOff(QDate(2024, 10, 12), QTime(15, 30));
    Partita p =
        *DaoPartita::insertPartita(stagione, kickOff, QStringLiteral("Campo"), QString(), QStringLiteral("ASD Rossi"),
                                   QStringLiteral("FC Verdi"), QStringLiteral("Bar"), kickOff.addSecs(-3600), 1, 11);
    QList<Convocato> calls = *p.getConvocati();
    for (int i = 0; i < calls.size(); ++i) {
        calls[i].setPos0_21(i);
        calls[i].setNumero(i + 1);
        calls[i].setMinutiGiocati(90 - i);
        calls[i].setVoto(6 + (i % 3) * 0.5);
    }
    p = *DaoPartita::modificaConvocati(p, calls);
    Session &session = App::getSession();
    session.set(QStringLiteral("cur_stagione"), QVariant::fromValue(stagione));
    session.set(QStringLiteral("cur_partita"), QVariant::fromValue(p));
    session.set(QStringLiteral("cognomemister"), QStringLiteral("Mancini"));

    DocumentClass window(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
    window.resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
    window.show();
    window.showPosition(QStringLiteral("partitacondividi"), 4);
    auto *page = window.screen<CondividiRisultatoScreen>();
    if (!page) {
        std::fprintf(stderr, "no result page\n");
        return 1;
    }
    const QString folder = stagione.getFolder();
    QApplication::processEvents();

    const int runs = 120;
    std::vector<double> popup, writer, opening;
    for (int run = 0; run < runs + 2; ++run) {
        QElapsedTimer timer;
        timer.start();
        SnapshotCapture::save(window.stage(), folder, QStringLiteral("writer"));
        const double w = timer.nsecsElapsed() / 1e6;

        timer.restart();
        auto *box = new Popup_screenshot(window, QStringLiteral("popup"), page->hideList());
        box->addTo(window.popupLayer());
        box->custom_tf->setText(QString::number(run % 2));
        const double o = timer.nsecsElapsed() / 1e6;
        timer.restart();
        box->conferma();
        if (box->pagina() == Popup_screenshot::Pagina::Omonimo)
            box->sovrascrivi();
        const double s = timer.nsecsElapsed() / 1e6;
        // The notices and the removed popups go between runs, outside the timings.
        for (QObject *notice : window.popupLayer()->findChildren<PopupTimer *>())
            delete notice;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (run >= 2) { // the first runs warm the caches
            writer.push_back(w);
            popup.push_back(s);
            opening.push_back(o);
        }
    }
    report("writer alone (SnapshotCapture::save)", writer);
    report("popup's whole save (from its confirm)", popup);
    report("opening the popup (before the coach types)", opening);
    std::sort(writer.begin(), writer.end());
    std::sort(popup.begin(), popup.end());
    const double ratio = popup[popup.size() / 2] / writer[writer.size() / 2];
    std::printf("median ratio popup / writer: %.3f (floor 1.0, bound 1.1)\n", ratio);
    return 0;
}
