/*
 * Holds what the whole application shares: one database connection opened on demand, one session,
 * and the two presenters that show messages. The remaining methods are thin services over these
 * and over the configuration store, which keeps the evaluation structures and the template number.
 * The presenters are meant to be set before messages are sent; until then messages only reach the
 * debug log.
 */
#include "App.h"

#include "Database.h"
#include "Platform.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "dao/DaoConfig.h"
#include "utils/FileManager.h"
#include "utils/SerializationError.h"
#include "utils/SerializationUtils.h"
#include "utils/Snapshot.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <memory>
#include <stdexcept>

namespace {
std::unique_ptr<Database> g_connection;
QString g_dbFile;
App::PopupPresenter g_presenter;
App::OkPopupPresenter g_okPresenter;

const QString MisterName = QStringLiteral("mister");
// Has to match the file that saveFotoMister() leaves behind, as getFotoMisterFile() looks for
// exactly this name.
const QString MisterFile = MisterName + QStringLiteral(".jpg");
const QString KeyValutazioni = QStringLiteral("valutazioni");
const QString KeyValutazioniPortiere = QStringLiteral("valutazioni_portiere");

// Reads a structure saved under the key. Only a null result, meaning nothing stored, gives the
// fallback; stored data of the wrong shape throws SerializationError instead, so damage is not
// mistaken for a first run.
MyDict loadStructure(const QString &key, const MyDict &fallback)
{
    const QString stored = DaoConfig::get_config(key);
    if (stored.isNull())
        return fallback;
    const QVariant decoded = SerializationUtils::deserialize(stored);
    // A plain list passes here as well as a MyDict; fromVariant() turns either into entries, and
    // each entry is then checked below.
    if (decoded.metaType() != QMetaType::fromType<MyDict>() && decoded.typeId() != QMetaType::QVariantList)
        throw SerializationError("stored evaluation structure is not a dictionary");
    const MyDict entries = MyDict::fromVariant(decoded);
    MyDict structure;
    const QStringList keys = entries.keys();
    for (const QString &k : keys) {
        // Screens read element 0 as the category name and element 1 as the item list: anything
        // shorter is a broken structure, not one with an empty category.
        const QVariant entry = entries.value(k);
        if (entry.typeId() != QMetaType::QVariantList || entry.toList().size() < 2)
            throw SerializationError("stored evaluation structure has a broken category");
        const QVariantList pair = entry.toList();
        // Copies just the two elements that screens read, so anything after them in a stored
        // category is dropped.
        structure.set(k, QVariantList{pair.at(0), pair.at(1)});
    }
    return structure;
}
} // namespace

Database &App::getConnection()
{
    // Creating the object and opening it are separate steps: if opening throws, the object stays
    // closed and the next call tries again.
    if (!g_connection)
        g_connection = std::make_unique<Database>();
    if (!g_connection->isOpen()) {
        const QString file = getDbFile();
        QDir().mkpath(QFileInfo(file).absolutePath());
        g_connection->open(file, Database::OpenMode::ReadWriteCreate);
    }
    return *g_connection;
}

Database &App::getConnection(Database *connection)
{
    // Null stands for the shared connection, which this opens if need be; a given connection is
    // returned as it is, open or not.
    return connection ? *connection : getConnection();
}

void App::closeConnection()
{
    // Destroys the Database, so references from getConnection() must not be used past this point.
    // The next getConnection() makes a new one.
    g_connection.reset();
}

QString App::getDbFile()
{
    // The path is worked out once and kept; a later change of data folder has no effect until
    // resetDbFile().
    if (g_dbFile.isEmpty())
        g_dbFile = QDir(FileManager::getDataFolder()).filePath(QStringLiteral("orvalda.db"));
    return g_dbFile;
}

void App::resetDbFile()
{
    // Clearing the path alone would not be enough: getConnection() reads it only when it has to
    // open, so an open connection would stay on the old file.
    closeConnection();
    g_dbFile.clear();
}

Session &App::getSession()
{
    static Session session;
    return session;
}

void App::setPopupPresenter(PopupPresenter presenter)
{
    g_presenter = std::move(presenter);
}

void App::timer_popup(QObject *container, const QString &message, int delayMs)
{
    // With no presenter the text is logged, and the container and delay go unused.
    if (g_presenter)
        g_presenter(container, message, delayMs);
    else
        qDebug().noquote() << "timed message:" << message;
}

void App::setOkPopupPresenter(OkPopupPresenter presenter)
{
    g_okPresenter = std::move(presenter);
}

QObject *App::ok_popup(const QString &message, QObject *container, int width, const Action &onOk)
{
    // With no presenter the result is null and onOk is not called, so a caller must not count on
    // either.
    if (g_okPresenter)
        return g_okPresenter(message, container, width, onOk);
    qDebug().noquote() << "message:" << message;
    return nullptr;
}

QString App::get_mister()
{
    const Session &s = getSession();
    // Missing values count as empty strings, but the separator is always added: with neither set,
    // the result is a single space, not an empty string.
    return s.get(SessionKeys::COGNOMEMISTER, QString()).toString() + QLatin1Char(' ') +
           s.get(SessionKeys::NOMEMISTER, QString()).toString();
}

void App::exit()
{
    QCoreApplication::exit(0);
}

std::optional<QString> App::getFotoMisterFile()
{
    const QString path = QDir(FileManager::getOrvaldaFolder()).filePath(MisterFile);
    if (QFileInfo::exists(path))
        return path;
    return std::nullopt;
}

bool App::saveFotoMister(const QImage &picture)
{
    return Snapshot::save_bitmapdata(picture, FileManager::getOrvaldaFolder(), MisterName).has_value();
}

void App::deleteFotoMister()
{
    const auto file = getFotoMisterFile();
    // Having no picture is no error; only a file that exists and cannot be removed throws.
    if (file && !QFile::remove(*file))
        throw std::runtime_error("cannot delete " + file->toStdString());
}

void App::share(QObject *stage, const QImage &picture, const QString &fileName, const QString &subject,
                const QString &message, int popoverX, int popoverY)
{
    Platform &platform = Platform::instance();
    // Where sharing is not available the user gets a timed message instead, and the picture is not
    // used.
    if (platform.canShare()) {
        platform.share(picture, fileName, subject, message, QPoint(popoverX, popoverY));
        return;
    }
    timer_popup(stage, QStringLiteral("Funzioni di condivisione non disponibili per il tuo dispositivo."),
                TIMER_DEFAULT_MS);
}

unsigned App::get_tmpl()
{
    // Falls back to 1 for anything but a positive whole number: "0", "-3" and "abc" all give 1,
    // and so does a failed read. Callers therefore never get 0 or an exception derived from
    // std::exception.
    try {
        bool ok = false;
        const int v = DaoConfig::get_config(QStringLiteral("tmpl_frame"), nullptr, QStringLiteral("1")).toInt(&ok);
        return ok && v > 0 ? unsigned(v) : 1u;
    } catch (const std::exception &) {
        return 1;
    }
}

void App::set_tmpl(unsigned index)
{
    // A failed write is only logged, so the caller does not learn of it. An index of 0 is stored
    // as given but read back by get_tmpl() as 1.
    try {
        DaoConfig::set_config(QStringLiteral("tmpl_frame"), QString::number(index));
    } catch (const std::exception &e) {
        qDebug() << "set_tmpl:" << e.what();
    }
}

MyDict App::getValutazioni()
{
    return loadStructure(KeyValutazioni, Symbols::VALUTAZIONI());
}

void App::saveValutazioni(const MyDict &structure)
{
    // The shape is not checked on saving. A category with fewer than two elements shows up at the
    // next read, when loadStructure() throws.
    DaoConfig::set_config(KeyValutazioni, SerializationUtils::serialize(structure));
}

MyDict App::getValutazioniPortiere()
{
    // Kept under its own key with its own default, so saving one structure leaves the other as it
    // was.
    return loadStructure(KeyValutazioniPortiere, Symbols::VALUTAZIONI_PORTIERE());
}

void App::saveValutazioniPortiere(const MyDict &structure)
{
    DaoConfig::set_config(KeyValutazioniPortiere, SerializationUtils::serialize(structure));
}
