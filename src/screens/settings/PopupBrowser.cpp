/*
 * Lets the user walk through folders and pick a backup file, on a card over a veil. Each move goes
 * through loadFromFolder, which refills both models, clears the selection and updates the path
 * line. The constructor only builds the widgets; setUp connects them and loads the first folder.
 * Closing goes through remove, which announces it once and leaves the object alive until the event
 * loop deletes it.
 */
#include "PopupBrowser.h"

#include "BrowserGrid.h"
#include "styles/MyRendFileIcon.h"
#include "styles/MyRendFileName.h"
#include "styles/MyRendFolderIcon.h"
#include "styles/OrvaldaStyle.h"
#include "utils/DbBackup.h"
#include "utils/ErrorGuard.h"
#include "utils/FileManager.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>

#include <algorithm>

namespace {
constexpr int Padding = 38;
constexpr int GridsLeft = Padding;

// Replaces the model's rows with the sorted entries. QString's operator< compares character codes,
// so "Zeta" comes before "alfa".
void fill(QStandardItemModel *model, QList<QFileInfo> entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    model->removeRows(0, model->rowCount());
    for (const QFileInfo &entry : std::as_const(entries)) {
        QList<QStandardItem *> row;
        // Both columns carry the name and the full path, so a click on the icon gives open_folder
        // the same path as a click on the name.
        for (int column = 0; column < 2; ++column) {
            auto *item = new QStandardItem(entry.fileName());
            item->setData(entry.absoluteFilePath(), Qt::UserRole);
            item->setEditable(false);
            row << item;
        }
        model->appendRow(row);
    }
}

QLabel *sectionLabel(const QString &text, QWidget *parent, const QRect &at)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold; color: %1;")
                             .arg(OrvaldaStyle::cssColor(OrvaldaStyle::Color::TextMuted)));
    label->setGeometry(at);
    return label;
}
} // namespace

PopupBrowser::PopupBrowser(const QString &title, int filesRows, QWidget *parent)
    : QWidget(parent), cartelle_dp(new QStandardItemModel(0, 2, this)), files_dp(new QStandardItemModel(0, 2, this))
{
    resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    rows_edit_tfo = QFont(QStringLiteral("consolas"));
    // The second family is the fallback on systems without the first.
    rows_edit_tfo.setFamilies({QStringLiteral("consolas"), OrvaldaStyle::monoFamily()});
    rows_edit_tfo.setPixelSize(20);

    const QRect c = card();
    // The left margin is 38 and a grid is 726 wide, which leaves 36 pixels on the right of the
    // 800-pixel card.
    const int left = c.left() + GridsLeft;
    m_title = new QLabel(title, this);
    m_title->setProperty("role", QStringLiteral("title"));
    m_title->setGeometry(left, c.top() + 18, BrowserGrid::WIDTH, 42);

    up_folder_btn = new QPushButton(QStringLiteral("↑"), this);
    up_folder_btn->setObjectName(QStringLiteral("up_folder_btn"));
    up_folder_btn->setToolTip(QStringLiteral("Cartella superiore"));
    up_folder_btn->setCursor(Qt::PointingHandCursor);
    up_folder_btn->setStyleSheet(QStringLiteral("font-size: 28px; padding: 0;"));
    up_folder_btn->setGeometry(left, c.top() + 68, 56, 50);

    pwd_tf = new QLineEdit(this);
    pwd_tf->setObjectName(QStringLiteral("pwd_tf"));
    pwd_tf->setReadOnly(true);
    pwd_tf->setFocusPolicy(Qt::NoFocus);
    pwd_tf->setStyleSheet(QStringLiteral("background: %1; font-size: 18px;")
                              .arg(OrvaldaStyle::cssColor(OrvaldaStyle::Color::SurfaceAlt)));
    pwd_tf->setGeometry(left + 66, c.top() + 68, BrowserGrid::WIDTH - 66, 50);

    constexpr int FolderRows = 3;
    sectionLabel(QStringLiteral("Cartelle"), this, QRect(left, c.top() + 128, 400, 26));
    cartelle_dg = new BrowserGrid(cartelle_dp, QStringLiteral("Nessuna sottocartella"), this);
    cartelle_dg->setObjectName(QStringLiteral("cartelle_dg"));
    // Three rows of 55 plus 2 pixels for the border make 167, so whole rows fit without a cut one.
    cartelle_dg->setGeometry(left, c.top() + 156, BrowserGrid::WIDTH, FolderRows * BrowserGrid::ROW_HEIGHT + 2);
    cartelle_dg->setItemDelegateForColumn(0, new MyRendFolderIcon(cartelle_dg));
    cartelle_dg->setItemDelegateForColumn(1, new MyRendFileName(rows_edit_tfo, cartelle_dg));

    // QRect::bottom is the last pixel inside, top plus height minus one: the folder grid ends 322
    // below the card's top, so this label starts at 334 and the files grid at 360.
    const int filesTop = cartelle_dg->geometry().bottom() + 12;
    sectionLabel(QStringLiteral("File di backup (.db)"), this, QRect(left, filesTop, 400, 26));
    files_dg = new BrowserGrid(files_dp, QStringLiteral("Nessun file .db in questa cartella"), this);
    files_dg->setObjectName(QStringLiteral("files_dg"));
    files_dg->setGeometry(left, filesTop + 26, BrowserGrid::WIDTH, filesRows * BrowserGrid::ROW_HEIGHT + 2);
    files_dg->setItemDelegateForColumn(0, new MyRendFileIcon(files_dg));
    files_dg->setItemDelegateForColumn(1, new MyRendFileName(rows_edit_tfo, files_dg));

    annulla_btn = new QPushButton(QStringLiteral("Annulla"), this);
    annulla_btn->setObjectName(QStringLiteral("annulla_btn"));
    annulla_btn->setCursor(Qt::PointingHandCursor);
    OrvaldaStyle::setVariant(annulla_btn, OrvaldaStyle::Variant::Neutral);
    // The button starts 685 pixels below the card's top, so filesRows and whatever a subclass puts
    // at belowFiles have to fit above that.
    annulla_btn->setGeometry(left, c.bottom() - 22 - 56, 180, 56);
}

QRect PopupBrowser::card() const
{
    return QRect((OrvaldaStyle::STAGE_WIDTH - CARD_WIDTH) / 2, (OrvaldaStyle::STAGE_HEIGHT - CARD_HEIGHT) / 2,
                 CARD_WIDTH, CARD_HEIGHT);
}

// The added 1 turns the last pixel inside the grid into the first one below it.
int PopupBrowser::belowFiles() const
{
    return files_dg->geometry().bottom() + 1;
}

// Call this once, after construction. A second call would connect the lambdas again and handle
// each click twice, and a call from this class's constructor would miss a subclass's restyle.
void PopupBrowser::setUp()
{
    connect(cartelle_dg, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        ErrorGuard::run("PopupBrowser::open_folder", [&] { open_folder(index); });
    });
    connect(up_folder_btn, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("PopupBrowser::open_parent_folder", [this] { open_parent_folder(); }); });
    connect(annulla_btn, &QPushButton::clicked, this, [this] { annulla_carica_db(); });
    loadFromFolder(FileManager::getBackupFolder());
}

// Both listings are read before anything changes, so if one of them throws, the grids, the path
// and currentFolder still agree on the old folder.
void PopupBrowser::loadFromFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const QList<QFileInfo> folders = FileManager::getFolders(path);
    const QList<QFileInfo> files = FileManager::getFiles(path, {DbBackup::EXTENSION});
    currentFolder = path;
    fill(cartelle_dp, folders);
    fill(files_dp, files);
    // Without a selection, selectedFile returns the empty text until a file is picked in the new
    // folder.
    cartelle_dg->clearSelection();
    files_dg->clearSelection();
    if (cartelle_dp->rowCount() > 0)
        restyle(cartelle_dg);
    if (files_dp->rowCount() > 0)
        restyle(files_dg);
    pwd_tf->setText(QDir::toNativeSeparators(currentFolder));
    // With the cursor at the end, a path too long for the field shows its last folders.
    pwd_tf->setCursorPosition(pwd_tf->text().size());
}

void PopupBrowser::open_folder(const QModelIndex &index)
{
    if (index.isValid())
        loadFromFolder(index.data(Qt::UserRole).toString());
}

void PopupBrowser::open_parent_folder()
{
    // Both sides are cleaned paths, so a trailing slash or a ".." cannot hide that this is the
    // root.
    if (currentFolder == QDir::cleanPath(FileManager::getDeviceRoot()))
        return;
    QDir parent(currentFolder);
    // cdUp fails when there is no parent to enter, and the list then stays as it is.
    if (parent.cdUp())
        loadFromFolder(parent.absolutePath());
}

void PopupBrowser::annulla_carica_db()
{
    remove();
}

void PopupBrowser::remove()
{
    // A second call, such as a repeated cancel, returns here, so removed is emitted only once.
    if (m_removed)
        return;
    m_removed = true;
    hide();
    // Out of the window at once; deleted once the press that removed it is over.
    setParent(nullptr);
    deleteLater();
    // Deletion is only queued at this point, so a slot connected directly can still read
    // selectedFile or currentFolder.
    emit removed();
}

QString PopupBrowser::selectedFile() const
{
    // Column 1 gives one index for each selected row, and single selection allows at most one row.
    const QModelIndexList rows = files_dg->selectionModel()->selectedRows(1);
    return rows.isEmpty() ? QString() : rows.first().data(Qt::UserRole).toString();
}

void PopupBrowser::restyle(BrowserGrid *grid)
{
    grid->applyLook();
}

void PopupBrowser::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 1));
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Surface));
    p.drawRoundedRect(QRectF(card()).adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
}

// The veil takes every press outside the card: the screen beneath waits for the browser.
void PopupBrowser::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}
