#include "App.h"

#include "Database.h"
#include "Platform.h"
#include "Session.h"
#include "dao/DaoConfig.h"
#include "utils/FileManager.h"
#include "utils/JpegEncoder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <memory>
#include <stdexcept>

namespace {
std::unique_ptr<Database> g_connection;
QString g_dbFile;
App::PopupPresenter g_presenter;
App::OkPopupPresenter g_okPresenter;

const QString MisterFile = QStringLiteral("mister.jpg");
} // namespace

Database &App::getConnection()
{
    if (!g_connection)
        g_connection = std::make_unique<Database>();
    if (!g_connection->isOpen()) {
        const QString file = getDbFile();
        QDir().mkpath(QFileInfo(file).absolutePath());
        g_connection->open(file, Database::OpenMode::ReadWriteCreate);
    }
    return *g_connection;
}

void App::closeConnection()
{
    g_connection.reset();
}

QString App::getDbFile()
{
    if (g_dbFile.isEmpty())
        g_dbFile = QDir(FileManager::getDataFolder()).filePath(QStringLiteral("orvalda.db"));
    return g_dbFile;
}

void App::resetDbFile()
{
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
    if (g_okPresenter)
        return g_okPresenter(message, container, width, onOk);
    qDebug().noquote() << "message:" << message;
    return nullptr;
}

QString App::get_mister()
{
    const Session &s = getSession();
    return s.get(QStringLiteral("cognomemister"), QString()).toString() + QLatin1Char(' ') +
           s.get(QStringLiteral("nomemister"), QString()).toString();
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

int App::jpegQuality()
{
    bool ok = false;
    const int q = DaoConfig::get_config(QStringLiteral("screenshot_quality")).toInt(&ok);
    return ok ? q : 70;
}

bool App::saveFotoMister(const QImage &picture)
{
    const QByteArray bytes = JpegEncoder::encode(picture, jpegQuality());
    if (bytes.isEmpty())
        return false;
    QSaveFile file(QDir(FileManager::getOrvaldaFolder()).filePath(MisterFile));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

void App::deleteFotoMister()
{
    const auto file = getFotoMisterFile();
    if (file && !QFile::remove(*file))
        throw std::runtime_error("cannot delete " + file->toStdString());
}

void App::share(QObject *stage, const QImage &picture, const QString &fileName, const QString &subject,
                const QString &message, int popoverX, int popoverY)
{
    Platform &platform = Platform::instance();
    if (platform.canShare()) {
        platform.share(picture, fileName, subject, message, QPoint(popoverX, popoverY));
        return;
    }
    timer_popup(stage, QStringLiteral("Funzioni di condivisione non disponibili per il tuo dispositivo."),
                TIMER_DEFAULT_MS);
}

unsigned App::get_tmpl()
{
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
    try {
        DaoConfig::set_config(QStringLiteral("tmpl_frame"), QString::number(index));
    } catch (const std::exception &e) {
        qDebug() << "set_tmpl:" << e.what();
    }
}
