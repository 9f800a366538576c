#include "BoardLoader.h"

#include "BoardMainScreen.h"
#include "BoardModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QTimer>
#include <QWidget>

namespace {
QString g_folder;
BoardLoader::StepProbe g_probe;
} // namespace

BoardLoader::BoardLoader(const QString &request, QObject *parent) : QObject(parent), m_request(request) {}

BoardLoader::~BoardLoader()
{
    unload();
}

QString BoardLoader::moduleFolder()
{
    return g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder;
}

void BoardLoader::setModuleFolder(const QString &folder)
{
    g_folder = folder;
}

QString BoardLoader::fileName(const QString &module)
{
#if defined(Q_OS_WIN)
    return module + QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    return module + QStringLiteral(".dylib");
#else
    return module + QStringLiteral(".so");
#endif
}

void BoardLoader::setStepProbe(StepProbe probe)
{
    g_probe = std::move(probe);
}

void BoardLoader::probe(const QString &line)
{
    if (g_probe)
        g_probe(line);
}

// The number after "?nf=" only makes the request new; the file is the part before it.
QString BoardLoader::path() const
{
    return QDir(moduleFolder()).filePath(m_request.section(QLatin1Char('?'), 0, 0));
}

void BoardLoader::start()
{
    m_plugin = std::make_unique<QPluginLoader>(path());
    // The module's code stays mapped once loaded: an object of it that outlives its visit (a
    // deferred delete, a queued call) must still find its code.
    m_plugin->setLoadHints(QLibrary::PreventUnloadHint);
    m_started = true;
    QTimer::singleShot(0, this, [this] { arrive(); });
}

void BoardLoader::putInto(QWidget *container, QWidget *overlay)
{
    m_container = container;
    m_overlay = overlay;
}

void BoardLoader::arrive()
{
    if (m_gone || !m_container || !m_plugin)
        return; // the screen was left before the module came
    if (!m_plugin->load()) {
        emit failed(m_plugin->errorString());
        return;
    }
    QObject *root = m_plugin->instance();
    auto *module = qobject_cast<BoardModule *>(root);
    if (!root) {
        emit failed(m_plugin->errorString());
        return;
    }
    if (!module) {
        emit failed(MSG_NON_LAVAGNA);
        return;
    }
    QWidget *main = module->createMainScreen(m_container, m_overlay);
    if (!main) {
        emit failed(MSG_NON_CARICATA);
        return;
    }
    m_main = main;
    main->show();
    emit arrived();
}

void BoardLoader::unload()
{
    m_gone = true;
    delete m_main.data();
    if (m_overlay) {
        const QList<QObject *> left = m_overlay->children();
        for (QObject *child : left) {
            if (child->isWidgetType())
                delete child;
        }
    }
    if (m_plugin && m_plugin->isLoaded())
        m_plugin->unload(); // false while another loader holds the module: nothing to do then
}
