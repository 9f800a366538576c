#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <functional>

// What the application asks of the device: its folders, the storage permission, the share
// facility, the e-mail composer and the browser. The desktop build answers here; tests install a
// fake with setInstance() to see what was asked and to answer as the case needs.
class Platform
{
public:
    virtual ~Platform();

    static Platform &instance();
    // Replaces the platform for the rest of the run (not owned; nullptr restores the desktop one).
    static void setInstance(Platform *platform);

    // The user's documents folder: root of the visible folder tree.
    virtual QString documentsFolder() const;
    // The application's private storage folder, which holds the database file. Created on request.
    virtual QString dataFolder() const;

    virtual bool hasStoragePermission() const { return true; }
    // Asks for the storage permission; the answer arrives through the callback.
    virtual void requestStoragePermission(const std::function<void(bool granted)> &answer) { answer(true); }

    // The native share facility; a desktop has none.
    virtual bool canShare() const { return false; }
    virtual void share(const QImage &picture, const QString &fileName, const QString &subject, const QString &message,
                       QPoint popover);

    // Opens a web address in the device's browser; nothing is awaited.
    virtual void openUrl(const QUrl &url);
};
