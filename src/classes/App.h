#pragma once

#include "utils/MyDict.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Database;
class Session;

// The application object: the one shared database connection, the session, the coach photo file,
// the share request and the report template index. Class-level only. Timed messages are drawn by
// the UI library, which installs its presenter at start-up; without one they go to the debug output.
// The OK message box of ok_popup is the UI library's Popup_ok, installed the same way.
class App
{
public:
    App() = delete;

    using PopupPresenter = std::function<void(QObject *container, const QString &message, int delayMs)>;
    using Action = std::function<void()>;
    // Shows an OK box and returns it (the UI's Popup_ok).
    using OkPopupPresenter =
        std::function<QObject *(const QString &message, QObject *container, int width, const Action &onOk)>;

    static constexpr int TIMER_DEFAULT_MS = 2000;
    static constexpr int TIMER_SAVED_MS = 3000;
    static constexpr int TIMER_MISSING_FIELDS_MS = 5000;
    static constexpr int OK_POPUP_WIDTH = 800;

    // Opens the shared connection on first use and again whenever it is found closed.
    static Database &getConnection();
    // The connection a caller passed, or the shared one when it passed none.
    static Database &getConnection(Database *connection);
    static void closeConnection();
    static QString getDbFile();
    // Forgets the cached database path (tests that move the data folder).
    static void resetDbFile();

    static Session &getSession();

    static void timer_popup(QObject *container, const QString &message = QString(), int delayMs = TIMER_DEFAULT_MS);
    static void setPopupPresenter(PopupPresenter presenter);

    // Shows an OK message box of the given width on top of the container's children and returns it;
    // the box removes itself when OK is pressed, after which onOk runs. Without a presenter the message
    // goes to the debug output and nullptr is returned.
    static QObject *ok_popup(const QString &message, QObject *container, int width = OK_POPUP_WIDTH,
                             const Action &onOk = {});
    static void setOkPopupPresenter(OkPopupPresenter presenter);

    // Surname, a blank, name.
    static QString get_mister();
    static void exit();

    static std::optional<QString> getFotoMisterFile();
    // Encodes the picture at the configured snapshot quality and writes mister.jpg in place of the old
    // one; false when nothing was written.
    static bool saveFotoMister(const QImage &picture);
    // Raises std::runtime_error when an existing photo cannot be removed.
    static void deleteFotoMister();

    static void share(QObject *stage, const QImage &picture, const QString &fileName,
                      const QString &subject = QString(), const QString &message = QString(), int popoverX = 380,
                      int popoverY = 512);

    static unsigned get_tmpl();
    static void set_tmpl(unsigned index);

    // The evaluation structures of outfield players (key valutazioni) and goalkeepers (valutazioni_portiere).
    // Without a stored key the default of Symbols comes back (shared, so a caller's change never reaches
    // it); otherwise a new structure whose every entry is the stored entry's category name and item names.
    // A stored text that does not decode, or is no structure, raises SerializationError; database errors
    // raise DbError.
    static MyDict getValutazioni();
    static void saveValutazioni(const MyDict &structure);
    static MyDict getValutazioniPortiere();
    static void saveValutazioniPortiere(const MyDict &structure);
};
