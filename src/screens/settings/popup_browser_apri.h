#pragma once

#include "PopupBrowser.h"

// The open browser of the restore: the backup file to restore (OK, wired by the page) or to send
// by e-mail (condiv_backup_btn, handled here).
class popup_browser_apri : public PopupBrowser
{
    Q_OBJECT
public:
    // An SQLite database file, as the attachment of a backup sent by e-mail.
    static const QString BACKUP_MIME_TYPE;

    explicit popup_browser_apri(QWidget *parent = nullptr);

    void setUpApri();
    void restyle_files_list(BrowserGrid *grid);
    // Opens the e-mail composer with the selected backup attached; the browser stays.
    void backup_condividi_action();

    QPushButton *ok_btn;
    QPushButton *condiv_backup_btn;

protected:
    void restyle(BrowserGrid *grid) override { restyle_files_list(grid); }
};
