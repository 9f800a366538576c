#pragma once

#include "ImpoPanel.h"

#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class RestoreCopy;
class popup_browser_apri;
class popup_browser_salva;

// Settings page 4: the software version, the backup of the database file into a folder of the
// coach's choice and the restore of a backup. A restore goes through a checked copy of the chosen
// file (RestoreCopy), so a refused or failed restore changes neither the live database nor the
// chosen file; a successful one ends with a message whose OK closes the application.
class impo_database_mc : public ImpoPanel
{
    Q_OBJECT
public:
    static constexpr int FINAL_MESSAGE_WIDTH = 770;

    impo_database_mc(DocumentClass &window, QWidget *parent);

    void setUp() override;

    void salva_db_browser();
    // The save browser's save button: checks the typed name and asks before replacing a file.
    void salva_db_checkname();
    void salva_db(const QString &target);
    void salva_db_action();

    void carica_db_browser();
    // The open browser's OK button: checks the selected backup and restores it, asking first when
    // it must be brought to the current schema.
    void carica_db_action();
    // The action of the upgrade question's yes for that file.
    std::function<void()> conferma_aggiorna_db_action(const QString &file);
    // Takes the file in: a fresh checked copy, migrated when asked, replaces the live database.
    void carica_db(const QString &file, bool migrate);

    QPushButton *salva_db_btn;
    QPushButton *carica_db_btn;
    QLabel *versione_tf;
    QPointer<popup_browser_salva> pp_salva;
    QPointer<popup_browser_apri> pp_apri;
    // The target of the backup under way; empty when none.
    QString dbCopy;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Puts the checked copy in place of the live database and says what happened.
    void install(RestoreCopy &copy, bool migrated);
    QWidget *popups() const;
};
