#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QPluginLoader;
class QWidget;

// The loader of the board module shown: the window's swfLoader, one at a time, a new one at each
// entry into a board screen. The board screen runs its numbered steps through it; the module itself
// arrives on a later turn of the event loop, and only while this loader is still the one in use and
// its container is still there. unload() takes everything of the module away.
class BoardLoader : public QObject
{
    Q_OBJECT
public:
    static inline const QString MSG_NON_LAVAGNA = QStringLiteral("il file non è una lavagna di Orvalda");
    static inline const QString MSG_NON_CARICATA = QStringLiteral("la lavagna non ha creato la sua schermata");

    // Called with the number of each step as it begins; what it raises fails that step (tests).
    using StepProbe = std::function<void(const QString &line)>;

    // request: the module's file name, "?nf=" and a number that makes every request a new one.
    explicit BoardLoader(const QString &request, QObject *parent = nullptr);
    ~BoardLoader() override;

    // The folder that holds the module files: beside the executable unless set (tests).
    static QString moduleFolder();
    static void setModuleFolder(const QString &folder);
    // "Lavagna_tattica" -> "Lavagna_tattica.so" (the platform's suffix of loadable modules).
    static QString fileName(const QString &module);
    static void setStepProbe(StepProbe probe);
    static void probe(const QString &line);

    QString request() const { return m_request; }
    QString path() const;

    // Settings and start: the load goes on by itself on a later turn of the event loop.
    void start();
    // Where the module's main screen goes, and where its controller and boxes go.
    void putInto(QWidget *container, QWidget *overlay);

    // The module's main screen once it has arrived.
    QWidget *mainScreen() const { return m_main; }
    bool hasArrived() const { return m_main; }

    // Deletes the module's main screen and whatever it put on the overlay, then lets the module go.
    // Safe when nothing was loaded.
    void unload();

signals:
    // The module arrived and its main screen is in the container.
    void arrived();
    // The load failed after it had started; the loader's own text.
    void failed(const QString &error);

private:
    void arrive();

    QString m_request;
    std::unique_ptr<QPluginLoader> m_plugin;
    QPointer<QWidget> m_container;
    QPointer<QWidget> m_overlay;
    QPointer<QWidget> m_main;
    bool m_started = false;
    bool m_gone = false;
};
