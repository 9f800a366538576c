#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class BrowserGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;

// What the save and open browsers of the backup page share: a card over the whole window with the
// current folder's path, an up button, the grid of its subfolders and the grid of its ".db" files,
// and cancel. Browsing starts in the backup folder and never climbs above the documents folder.
// Every list item holds `nome` (display role) and `value` (the entry's full path, user role).
class PopupBrowser : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CARD_WIDTH = 800;
    static constexpr int CARD_HEIGHT = 764;

    // Shows the backup folder (created when missing) and wires the grids and buttons.
    void setUp();

    // Shows the folder: its visible subfolders and its visible ".db" files, each sorted by name
    // comparing character codes.
    void loadFromFolder(const QString &folder);
    void open_folder(const QModelIndex &index);
    void open_parent_folder();
    // Cancel: the browser goes.
    void annulla_carica_db();
    // Takes the browser off the window.
    void remove();

    // The file selected in the files grid, or the empty text.
    QString selectedFile() const;

    QString currentFolder;
    QStandardItemModel *cartelle_dp;
    QStandardItemModel *files_dp;
    BrowserGrid *cartelle_dg;
    BrowserGrid *files_dg;
    QLineEdit *pwd_tf;
    QPushButton *up_folder_btn;
    QPushButton *annulla_btn;
    QFont rows_edit_tfo;

signals:
    // Sent once, when the browser leaves the window.
    void removed();

protected:
    PopupBrowser(const QString &title, int filesRows, QWidget *parent);

    // The grids' look, applied to a grid that has rows.
    virtual void restyle(BrowserGrid *grid);
    QRect card() const;
    // Where the area under the files grid begins, in the browser's coordinates.
    int belowFiles() const;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_title;
    bool m_removed = false;
};
