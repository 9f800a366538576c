#pragma once

#include "Platform.h"

// The desktop's answers that need the UI library: the file-open dialog and, where Qt Multimedia is
// built in, the default camera. OrvaldaApplication installs it with Platform::setDesktop().
class DesktopPlatform : public Platform
{
public:
    static DesktopPlatform &shared();

    bool hasCameraSupport() const override;
    std::unique_ptr<PlatformCamera> defaultCamera() override;

    void openFileDialog(const QString &title, const QString &filterName, const QStringList &patterns,
                        const QString &startPath, const std::function<void(const QString &file)> &chosen) override;
};
