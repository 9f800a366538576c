/*
 * Shows a board by loading its plugin into a container that fills the screen, with exit and
 * snapshot buttons above it. The row copied into m_lavagna decides which module is loaded, what
 * the widgets are called and which handlers the buttons run. Those handlers lead to the shared
 * chiediUscita(), esci() and scatta(), so the three boards differ by data and not by behaviour.
 * The loader belongs to the window, not to this screen, and esci() unloads it there before going
 * home.
 */
#include "LavagnaScreen.h"

#include "App.h"
#include "BoardCover.h"
#include "BoardLoader.h"
#include "DocumentClass.h"
#include "WebLinks.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_screenshot_lavModTat.h"
#include "tools/Popup_screenshot_lavagna.h"
#include "tools/Popup_si_annulla.h"
#include "utils/FileManager.h"

#include <QElapsedTimer>
#include <QPushButton>

#include <stdexcept>

namespace {
// Started when the UI library is loaded, that is as the application starts.
const QElapsedTimer g_sinceStart = [] {
    QElapsedTimer t;
    t.start();
    return t;
}();

constexpr int ButtonSize = 64;
constexpr int ButtonTop = 14;
constexpr int ButtonGap = 12;
} // namespace

const QList<LavagnaScreen::Lavagna> &LavagnaScreen::boards()
{
    // Rows are filled by position, so their values must keep the order of the members of Lavagna.
    // The table is built at the first call and lives until the program ends, which keeps the
    // references given out by board() valid.
    static const QList<Lavagna> table = {
        {SceneNames::LAVAGNA_TATTICA, QStringLiteral("Lavagna_tattica"), QStringLiteral("Lavagna tattica"),
         "swfcontainer_tattica", "btn_exit_tattica", "btn_snapshot_tattica", "lavagna_tattica_sx", "lavagna_tattica_dx",
         &LavagnaScreen::check_uscita_lavtattica, &LavagnaScreen::conferma_uscita_lavtat,
         &LavagnaScreen::snapshot_tattica, Foto::LavModTat, &FileManager::getLavagnaTatticaFolder},
        {SceneNames::LAVAGNA_ESERCIZI,
         QStringLiteral("Lavagna_schemi"),
         QStringLiteral("Lavagna esercizi"),
         "swfcontainer",
         "btn_exit_lavagna1",
         "btn_snapshot1",
         "lavagna_schemi_sx",
         "lavagna_schemi_dx",
         &LavagnaScreen::check_uscita1,
         &LavagnaScreen::conferma_uscita11,
         &LavagnaScreen::snapshot_esercizio1,
         Foto::Esercizi,
         {}},
        {SceneNames::LAVAGNA_MODULI, QStringLiteral("Lavagna_moduli"), QStringLiteral("Lavagna moduli"),
         "swfcontainer_moduli", "btn_exit_lavagna_moduli", "btn_snapshot_lavmoduli", "lavagna_moduli_sx",
         "lavagna_moduli_dx", &LavagnaScreen::check_uscita_lavmoduli, &LavagnaScreen::conferma_uscita_lavmod,
         &LavagnaScreen::snapshot_moduli, Foto::LavModTat, &FileManager::getLavagnaModuliFolder},
    };
    return table;
}

const LavagnaScreen::Lavagna &LavagnaScreen::board(const QString &scene)
{
    for (const Lavagna &l : boards()) {
        if (l.scene == scene)
            return l;
    }
    // An unknown scene throws instead of returning a default row, since the function returns a
    // reference and has no row to refer to.
    throw std::invalid_argument("no board in that scene");
}

LavagnaScreen::LavagnaScreen(DocumentClass &window, const Lavagna &lavagna) : Screen(window), m_lavagna(lavagna)
{
    setObjectName(QStringLiteral("LavagnaScreen"));
    swfcontainer = new QWidget(this);
    swfcontainer->setObjectName(QLatin1String(lavagna.container));
    swfcontainer->setGeometry(rect());

    cover_sx = new BoardCover(lavagna.title, Qt::LeftEdge, this);
    cover_sx->setObjectName(QLatin1String(lavagna.coverSx));
    cover_sx->setGeometry(0, 0, BoardCover::WIDTH, height());
    cover_dx = new BoardCover(QStringLiteral("Orvalda"), Qt::RightEdge, this);
    cover_dx->setObjectName(QLatin1String(lavagna.coverDx));
    cover_dx->setGeometry(width() - BoardCover::WIDTH, 0, BoardCover::WIDTH, height());

    // Above the container, so that they answer while the board is shown.
    const int right = width() - BoardCover::WIDTH - ButtonGap;
    btn_exit =
        OrvaldaStyle::button(QLatin1String(lavagna.exit), QStringLiteral("Esci"), OrvaldaStyle::Variant::Danger, this);
    // Placed from the right: "Esci" takes the 128 pixels that end at right, and "Foto" starts at
    // right - 268 and ends at right - 140, which leaves the 12 pixel gap between them. Both stay
    // clear of the right cover's strip.
    btn_exit->setGeometry(right - ButtonSize * 2, ButtonTop, ButtonSize * 2, ButtonSize);
    btn_snapshot = OrvaldaStyle::button(QLatin1String(lavagna.snapshot), QStringLiteral("Foto"),
                                        OrvaldaStyle::Variant::Primary, this);
    btn_snapshot->setGeometry(right - ButtonSize * 4 - ButtonGap, ButtonTop, ButtonSize * 2, ButtonSize);
}

void LavagnaScreen::setUp(int)
{
    cover_sx->hide();
    cover_dx->hide();
    // A failed load is caught inside carica(), so the buttons are still wired after it and the
    // coach can leave a screen whose board did not come up.
    carica();
    wire(btn_exit, m_lavagna.checkUscita);
    wire(btn_snapshot, m_lavagna.scatta);
}

// Numbered steps, each recorded in the window's line before it begins; the first that raises
// skips the rest. What goes wrong once the load is under way is told with the last step, "5".
void LavagnaScreen::carica()
{
    DocumentClass &w = doc();
    try {
        w.line = QStringLiteral("1");
        BoardLoader::probe(w.line);
        const QString request =
            BoardLoader::fileName(m_lavagna.module) + QStringLiteral("?nf=") + QString::number(g_sinceStart.elapsed());

        w.line = QStringLiteral("2");
        BoardLoader::probe(w.line);
        // Replaces the window's previous loader, which is destroyed by this assignment.
        w.swfLoader = std::make_unique<BoardLoader>(request);

        w.line = QStringLiteral("3");
        BoardLoader::probe(w.line);
        // Connected before start(), so that a failure reported while start() runs is heard too.
        // With this screen as the receiver, the connection goes when the screen is deleted,
        // although the loader can live longer in the window.
        connect(w.swfLoader.get(), &BoardLoader::failed, this, &LavagnaScreen::erroreCaricamento);
        w.swfLoader->start();

        w.line = QStringLiteral("4");
        BoardLoader::probe(w.line);
        w.swfLoader->putInto(swfcontainer, w.boardLayer());

        w.line = QStringLiteral("5");
        BoardLoader::probe(w.line);
    } catch (const std::exception &e) {
        erroreCaricamento(QString::fromUtf8(e.what()));
    }
}

void LavagnaScreen::erroreCaricamento(const QString &error)
{
    // The step is read from the window's line at the moment of the error. A throw with "x" as its
    // text during step 2 ends the message with "(2: x)".
    App::ok_popup(MSG_ERRORE + WebLinks::supporto() + MSG_ERRORE_SEGNALA + doc().line + QStringLiteral(": ") + error +
                      QLatin1Char(')'),
                  doc().boardLayer(), ERRORE_WIDTH);
}

void LavagnaScreen::check_uscita_lavtattica()
{
    chiediUscita();
}

void LavagnaScreen::conferma_uscita_lavtat()
{
    esci();
}

void LavagnaScreen::check_uscita1()
{
    chiediUscita();
}

void LavagnaScreen::conferma_uscita11()
{
    esci();
}

void LavagnaScreen::check_uscita_lavmoduli()
{
    chiediUscita();
}

void LavagnaScreen::conferma_uscita_lavmod()
{
    esci();
}

void LavagnaScreen::snapshot_tattica()
{
    scatta();
}

void LavagnaScreen::snapshot_esercizio1()
{
    scatta();
}

void LavagnaScreen::snapshot_moduli()
{
    scatta();
}

void LavagnaScreen::chiediUscita()
{
    // The row's own handler is copied as a member pointer and called on this screen when the coach
    // says yes, so the same question serves the three boards.
    const auto yes = m_lavagna.confermaUscita;
    new Popup_si_annulla(doc().popupLayer(), MSG_USCITA,
                         [this, yes] { ErrorGuard::run("LavagnaScreen::conferma_uscita", [&] { (this->*yes)(); }); });
}

// Whatever the unload meets is ignored: the coach goes home all the same.
void LavagnaScreen::esci()
{
    DocumentClass &w = doc();
    ErrorGuard::run("LavagnaScreen::unload", [&w] {
        // There may be no loader, for instance when carica() stopped at step 1 before making one.
        if (w.swfLoader)
            w.swfLoader->unload();
    });
    // Comes last and outside the guard, so it is reached after a failed unload, and nothing of
    // this screen is used after it.
    w.showPosition(SceneNames::HOME, 1);
}

void LavagnaScreen::scatta()
{
    const QList<QWidget *> covers{cover_sx, cover_dx};
    // folder() may be called in this branch only: the Esercizi row leaves it empty, and calling an
    // empty std::function throws. The covers are hidden on screen and are handed to the popup for
    // the picture.
    if (m_lavagna.foto == Foto::LavModTat)
        (new Popup_screenshot_lavModTat(doc(), {}, true, covers, m_lavagna.folder()))->addTo(doc().popupLayer());
    else
        (new Popup_screenshot_lavagna(doc(), {}, true, covers))->addTo(doc().popupLayer());
}
