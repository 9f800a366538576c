#pragma once

#include "PopupBrowser.h"

// The save browser of the backup: the folder to save into, and the backup's name without its
// extension. The page wires the save button (salva_btn).
class popup_browser_salva : public PopupBrowser
{
    Q_OBJECT
public:
    explicit popup_browser_salva(QWidget *parent = nullptr);

    void restyle_files_list_salva(BrowserGrid *grid);

    QLineEdit *nome_file_db_tf;
    QPushButton *salva_btn;

protected:
    void restyle(BrowserGrid *grid) override { restyle_files_list_salva(grid); }
};
