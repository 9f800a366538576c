#pragma once

#include "entity/Stagione.h"

#include <QObject>
#include <QString>

#include <optional>

class DocumentClass;

// The start-up sequence, from the window's construction to the intro: the storage permission,
// the data set-up, the share set-up and the soft-keyboard step. Owned by the window for the whole
// run, since the permission page asks again through it.
class StartUp : public QObject
{
    Q_OBJECT
public:
    // The social network's application identifier given to the device's share facility.
    static const QString SOCIAL_APP_ID;

    explicit StartUp(DocumentClass &window);

    // Runs start() when the storage permission is granted, asking for it when it is missing;
    // a refusal shows the permission page.
    void check_mem_permission();
    // The data set-up, the share set-up and the keyboard step, then the intro.
    void start();
    void keyboard_patch();
    // The season opened last (configuration key stagione_open) with its players; nullopt when the
    // key is missing, holds -1 or names no season.
    static std::optional<Stagione> get_ultima_stagione_aperta();

private:
    void prepareData();
    // False when the share facility failed to set up: start-up stops there.
    bool setUpShare();

    DocumentClass &m_doc;
};
