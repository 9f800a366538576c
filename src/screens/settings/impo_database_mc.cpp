/*
 * Draws a settings page with two tiles, one that writes a backup of the database and one that
 * restores from a backup. Both paths start by opening a file browser in the window's popup layer
 * and go on only when its button is clicked, so each runs as a chain of callbacks rather than as
 * one call. A backup goes from the name check, through a possible overwrite question, to the
 * write. A restore either installs the chosen file's copy at once or asks about an upgrade first,
 * and then starts again from the file. The browsers are held by weak pointers because they can
 * disappear between two steps.
 */
#include "impo_database_mc.h"

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Version.h"
#include "popup_browser_apri.h"
#include "popup_browser_salva.h"
#include "styles/MyRendFileIcon.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"
#include "tools/Popup_si_annulla.h"
#include "utils/Clock.h"
#include "utils/DbBackup.h"
#include "utils/ErrorGuard.h"
#include "utils/RestoreCopy.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <memory>

namespace {
// The two "not found" texts belong to different moments: this one is shown when the file picked in
// the browser does not exist, MsgNotFound when carica_db() looks for it again after the upgrade
// question.
const QString MsgNotFoundToLoad = QStringLiteral("File di backup da caricare non trovato");
const QString MsgFailed = QStringLiteral("Operazione fallita");
const QString MsgUpgrade = QStringLiteral(
    "Stai per aggiornare il database ad una versione più recente. I dati saranno mantenuti. Continuare?");
const QString MsgDowngrade = QStringLiteral(
    "La versione del DataBase selezionato non è compatibile con il software in uso. Aggiorna il software ad una "
    "versione più recente e poi ritenta l'importazione");
const QString MsgMigration = QStringLiteral("Errore durante la migrazione del DataBase");
const QString MsgMigrationUnexpected = QStringLiteral("Errore imprevisto durante la migrazione del DataBase");
const QString MsgNotFound = QStringLiteral("File di backup non trovato");
const QString MsgCopyUnexpected = QStringLiteral("Errore imprevisto durante la copia del DataBase");
const QString MsgDone =
    QStringLiteral("Operazione riuscita. Per applicare le modifiche occorre chiudere e riaprire l'applicazione");
const QString MsgOverwrite = QStringLiteral("Esiste già un file con questo nome. Vuoi sovrascriverlo?");
const QString MsgSaved = QStringLiteral("Backup del database salvato nel percorso");
const QString MsgBadName = QStringLiteral(
    "Nome del file non valido: scrivi solo il nome, senza \"/\", \"\\\" o \"..\" e senza un punto all'inizio.");
const QString MsgBackupFailed =
    QStringLiteral("Errore durante il salvataggio del backup: il file non è stato scritto.");

constexpr int TileTop = 206;
constexpr int TileWidth = 520;
constexpr int TileHeight = 400;
// Indexed by tile: 0 is the backup, 1 the restore. The tiles span 60 to 580 and 620 to 1140, which
// leaves 40 between them. The labels, the buttons and paintEvent() all take their positions from
// here, so moving a tile moves everything on it.
constexpr int TileLefts[] = {60, 620};

void tileText(QWidget *parent, int tile, const QString &heading, const QString &text)
{
    auto *title = new QLabel(heading, parent);
    title->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: bold; color: %1;")
                             .arg(OrvaldaStyle::cssColor(OrvaldaStyle::Color::Text)));
    // The heading starts 124 from the tile's left edge to clear the icon that paintEvent() draws
    // from 32 to 100.
    title->setGeometry(TileLefts[tile] + 124, TileTop + 36, TileWidth - 150, 40);
    auto *line = new QLabel(text, parent);
    line->setProperty("role", QStringLiteral("muted"));
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text runs from y 330 to 500 and so ends above the button, whose top is at 514. A longer
    // text has to fit this height, because the label does not push the button down.
    line->setGeometry(TileLefts[tile] + 32, TileTop + 124, TileWidth - 64, 170);
}
} // namespace

impo_database_mc::impo_database_mc(DocumentClass &window, QWidget *parent) : ImpoPanel(window, parent)
{
    setObjectName(QStringLiteral("impo_database_mc"));

    auto *versionHeading = new QLabel(QStringLiteral("Versione del software"), this);
    versionHeading->setProperty("role", QStringLiteral("muted"));
    versionHeading->setGeometry(60, 44, 600, 28);
    versione_tf = new QLabel(this);
    versione_tf->setObjectName(QStringLiteral("versione_tf"));
    versione_tf->setStyleSheet(QStringLiteral("font-size: 44px; font-weight: bold; color: %1;")
                                   .arg(OrvaldaStyle::cssColor(OrvaldaStyle::Color::Primary)));
    versione_tf->setGeometry(60, 74, 800, 60);
    auto *line = new QLabel(QStringLiteral("I dati di Orvalda stanno in un unico database: salvane spesso una copia e "
                                           "conservala anche fuori dal dispositivo."),
                            this);
    line->setProperty("role", QStringLiteral("muted"));
    line->setWordWrap(true);
    line->setGeometry(60, 138, 1080, 50);

    tileText(this, 0, QStringLiteral("Backup"),
             QStringLiteral("Salva una copia completa del database (stagioni, giocatori, allenamenti, partite, "
                            "test e valutazioni) in un file .db: di solito nella cartella backup, oppure in "
                            "un'altra cartella a tua scelta."));
    tileText(this, 1, QStringLiteral("Ripristino"),
             QStringLiteral("Sostituisce i dati attuali con quelli di un backup. Un backup di una versione "
                            "precedente viene aggiornato; il file scelto non viene modificato. Al termine occorre "
                            "chiudere e riaprire Orvalda. Da qui puoi anche inviare un backup per e-mail."));

    salva_db_btn = new QPushButton(QStringLiteral("Salva backup"), this);
    salva_db_btn->setObjectName(QStringLiteral("salva_db_btn"));
    carica_db_btn = new QPushButton(QStringLiteral("Carica backup"), this);
    carica_db_btn->setObjectName(QStringLiteral("carica_db_btn"));
    // The order must match TileLefts: the index picks the tile that the button lands on.
    QPushButton *buttons[] = {salva_db_btn, carica_db_btn};
    for (int i = 0; i < 2; ++i) {
        buttons[i]->setCursor(Qt::PointingHandCursor);
        // The button keeps 32 from the tile's sides and bottom: its top is 206 + 400 - 32 - 60 =
        // 514 and its bottom 574, while the tile ends at 606.
        buttons[i]->setGeometry(TileLefts[i] + 32, TileTop + TileHeight - 32 - 60, TileWidth - 64, 60);
    }
    OrvaldaStyle::setVariant(salva_db_btn, OrvaldaStyle::Variant::Confirm);
}

// The browsers, questions and messages of this page are placed in the window's layer instead of in
// the page, so they are not clipped to the page's area.
QWidget *impo_database_mc::popups() const
{
    return doc().popupLayer();
}

void impo_database_mc::setUp()
{
    versione_tf->setText(QStringLiteral("Orvalda ") + Version::SW_VERSION.join(QLatin1Char('.')));
    wire(salva_db_btn, "impo_database_mc::salva_db_browser", [this] { salva_db_browser(); });
    wire(carica_db_btn, "impo_database_mc::carica_db_browser", [this] { carica_db_browser(); });
    // No backup is under way when the page is set up, so no target may be left over.
    dbCopy.clear();
}

void impo_database_mc::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so the tiles cover whatever it draws. The labels and buttons
    // are child widgets, which Qt paints after their parent, and they therefore appear on top of
    // the tiles.
    ImpoPanel::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int tile = 0; tile < 2; ++tile) {
        const QRectF box(TileLefts[tile], TileTop, TileWidth, TileHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::SurfaceAlt));
        p.drawRoundedRect(box, 16, 16);
        // The database file, and an arrow into it (backup) or out of it (restore).
        const QRectF icon(box.left() + 32, box.top() + 24, 68, 68);
        // The file symbol is narrowed by 10 on the right, to 58 by 68, which lets the round badge
        // stick out past its edge.
        MyRendFileIcon::paintFile(&p, icon.adjusted(0, 0, -10, 0));
        const QColor arrow = tile == 0 ? OrvaldaStyle::color(OrvaldaStyle::Color::Confirm)
                                       : OrvaldaStyle::color(OrvaldaStyle::Color::Primary);
        // The badge is centred near the icon's lower right corner. For tile 0 the icon covers x 92
        // to 160 and y 230 to 298, so the centre is (154, 284).
        const QPointF c(icon.right() - 6, icon.bottom() - 14);
        p.setBrush(arrow);
        p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark), 3));
        p.drawEllipse(c, 20, 20);
        p.setPen(
            QPen(OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // One arrow shape serves both tiles, mirrored by the sign. Qt's y axis grows downwards, so
        // with 1 the tip lies at c.y() + 9 and the arrow points down, and with -1 the tip lies at
        // c.y() - 9 and it points up.
        const qreal dir = tile == 0 ? 1 : -1;
        p.drawLine(QPointF(c.x(), c.y() - 9 * dir), QPointF(c.x(), c.y() + 9 * dir));
        p.drawPolyline(QPolygonF{{c.x() - 7, c.y() + 2 * dir}, {c.x(), c.y() + 9 * dir}, {c.x() + 7, c.y() + 2 * dir}});
    }
}

// --- Backup -------------------------------------------------------------------------------------

void impo_database_mc::salva_db_browser()
{
    // The browser gets its parent and its size before its own setUp() runs. The page keeps only a
    // weak pointer to it, which turns null when the browser is destroyed.
    auto *browser = new popup_browser_salva;
    PopupLayer::add(browser, popups());
    browser->setGeometry(popups()->rect());
    pp_salva = browser;
    browser->setUp();
    // The suggested name is set after setUp(), so it replaces whatever setUp() leaves in the
    // field. It is built from the current time and the user can type over it.
    browser->nome_file_db_tf->setText(DbBackup::defaultName(Clock::now()));
    // The page is the context object of the connection, so Qt drops the connection when the page
    // is destroyed and the captured this is not used after that.
    connect(browser->salva_btn, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("impo_database_mc::salva_db_checkname", [this] { salva_db_checkname(); }); });
}

void impo_database_mc::salva_db_checkname()
{
    // The name and the folder are read from the browser itself, so without it there is nothing to
    // save.
    if (!pp_salva)
        return;
    const QString name = pp_salva->nome_file_db_tf->text();
    // The name is checked before it is joined to the folder, so no path is built from a refused
    // name. The browser stays open and the user can correct it.
    if (!DbBackup::isValidName(name)) {
        App::ok_popup(MsgBadName, popups());
        return;
    }
    const QString target = DbBackup::target(pp_salva->currentFolder, name);
    if (QFileInfo::exists(target)) {
        // The question is answered later, possibly after this page has been destroyed, hence the
        // weak pointer. The target is captured by value: a yes replaces the file that was asked
        // about, even if the name or folder in the browser has changed since.
        QPointer<impo_database_mc> self(this);
        new Popup_si_annulla(popups(), MsgOverwrite, [self, target] {
            if (self)
                self->salva_db(target);
        });
        // Creating the question does not wait for the answer. Without this return the file would
        // be overwritten before the user had replied.
        return;
    }
    salva_db(target);
}

void impo_database_mc::salva_db(const QString &target)
{
    dbCopy = target;
    salva_db_action();
}

void impo_database_mc::salva_db_action()
{
    // The target is taken out of the field before the write starts, so dbCopy is empty again
    // whether the backup succeeds or throws.
    const QString target = dbCopy;
    dbCopy.clear();
    try {
        DbBackup::backup(target);
    } catch (const std::exception &e) {
        // Nothing was written under the name; the browser stays for another try.
        qDebug().noquote() << "backup failed:" << e.what();
        App::ok_popup(MsgBackupFailed, popups());
        return;
    }
    // The browser is closed only after a successful write, and it may already be gone when the
    // overwrite question is answered.
    if (pp_salva)
        pp_salva->remove();
    // The full path is shown because the user may have picked a folder other than the usual one.
    App::timer_popup(popups(), MsgSaved + QLatin1Char('\n') + QFileInfo(target).absoluteFilePath(),
                     App::TIMER_SAVED_MS);
}

// --- Restore ------------------------------------------------------------------------------------

void impo_database_mc::carica_db_browser()
{
    // Built in the same order as the save browser: into the layer, sized, remembered weakly, then
    // set up. The restore itself begins in carica_db_action(), on OK.
    auto *browser = new popup_browser_apri;
    PopupLayer::add(browser, popups());
    browser->setGeometry(popups()->rect());
    pp_apri = browser;
    browser->setUpApri();
    connect(browser->ok_btn, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("impo_database_mc::carica_db_action", [this] { carica_db_action(); }); });
}

void impo_database_mc::carica_db_action()
{
    if (!pp_apri)
        return;
    const QString file = pp_apri->selectedFile();
    // With nothing selected, OK does nothing and the browser stays open. Once a file is selected,
    // the browser is closed at the end of this method, whatever the outcome.
    if (file.isEmpty())
        return;
    try {
        if (!QFileInfo(file).isFile()) {
            App::ok_popup(MsgNotFoundToLoad, popups());
        } else {
            // The copy is made and verified before its version is looked at, so a damaged file
            // ends in the catch below and the user is not asked about upgrading it. This copy
            // lives only to the end of the block. After a yes to the upgrade question, carica_db()
            // makes a new one from the file.
            RestoreCopy copy(file);
            copy.verify();
            // Three outcomes: "no" installs this copy straight away, "upgrade" asks first, and any
            // other answer is refused with the message to update the software. An answer added
            // later would therefore be refused until it gets its own branch.
            const QString answer = copy.needsMigration();
            if (answer == QLatin1String("no"))
                install(copy, false);
            else if (answer == QLatin1String("upgrade"))
                new Popup_si_annulla(popups(), MsgUpgrade, conferma_aggiorna_db_action(file));
            else
                App::ok_popup(MsgDowngrade, popups());
        }
    } catch (const std::exception &e) {
        qDebug().noquote() << "backup refused:" << e.what();
        App::ok_popup(MsgFailed, popups());
    }
    // The pointer is tested again because the steps above open popups and run other code after the
    // first test.
    if (pp_apri)
        pp_apri->remove();
}

std::function<void()> impo_database_mc::conferma_aggiorna_db_action(const QString &file)
{
    // The page may be gone by the time the coach answers: the action holds it weakly.
    QPointer<impo_database_mc> self(this);
    // The path is captured by value: the parameter is a reference, and the string behind it is
    // gone by the time the question is answered.
    return [self, file] {
        if (self)
            self->carica_db(file, true);
    };
}

void impo_database_mc::carica_db(const QString &file, bool migrate)
{
    // The file is looked up again because time has passed while the question was open, and it may
    // have been moved or its drive removed.
    if (!QFileInfo(file).isFile()) {
        App::ok_popup(MsgNotFound, popups());
        return;
    }
    // Declared outside the try block so that the checked copy is still there for the migration and
    // the installation below.
    std::unique_ptr<RestoreCopy> copy;
    try {
        copy = std::make_unique<RestoreCopy>(file);
        copy->verify();
    } catch (const std::exception &e) {
        qDebug().noquote() << "restore copy failed:" << e.what();
        App::ok_popup(MsgCopyUnexpected, popups());
        return;
    }
    if (migrate) {
        try {
            // A migration can fail in two ways, each with its own message: a result other than 0
            // is a failure it reports itself, an exception is an unexpected one. Both return
            // before install(), so the live database is not replaced.
            if (copy->migrate() != 0) {
                App::ok_popup(MsgMigration, popups());
                return;
            }
            // The next start must open no season: the migrated backup's ids need not be the coach's.
            copy->forgetOpenSeason();
        } catch (const std::exception &e) {
            qDebug().noquote() << "restore migration failed:" << e.what();
            App::ok_popup(MsgMigrationUnexpected, popups());
            return;
        }
        // What comes in must be a whole database of the current schema, whatever the steps made of it.
        try {
            copy->verify();
        } catch (const std::exception &e) {
            qDebug().noquote() << "migrated backup refused:" << e.what();
            App::ok_popup(MsgFailed, popups());
            return;
        }
    }
    install(*copy, migrate);
}

void impo_database_mc::install(RestoreCopy &copy, bool migrated)
{
    // Failures are caught here and not left to the callers. carica_db_action() calls this inside
    // its own try block and would otherwise show its general failure text in place of the copy
    // error.
    try {
        copy.install();
    } catch (const std::exception &e) {
        qDebug().noquote() << "restore failed:" << e.what();
        App::ok_popup(MsgCopyUnexpected, popups());
        return;
    }
    // Done only once the copy is in place, so a failed restore leaves the current season selected.
    // A backup that needed no migration keeps the session's season.
    if (migrated)
        App::getSession().set(SessionKeys::CUR_STAGIONE, QVariant());
    // The page does not reload anything after the swap. The message's only action is to exit, so
    // the restored data is read at the next start.
    App::ok_popup(MsgDone, popups(), FINAL_MESSAGE_WIDTH, [] { App::exit(); });
}
