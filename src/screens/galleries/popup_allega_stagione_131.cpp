/*
 * Reads the season's folder into a table of rows and lets the coach filter, search, sort, view,
 * rename, delete and share the pictures. The rest of the state consists of indexes into righe:
 * itemsByFolder groups them by category, allItemsArr holds those to list, and scelta_item is the
 * chosen one or -1. Toggles and search fill allItemsArr, then loadFileList1() sorts it and hands
 * it to the list. A choice starts the loader, whose answer reaches showPreview(). Rename and
 * delete never erase from righe, since that would shift the indexes held elsewhere.
 */
#include "popup_allega_stagione_131.h"

#include "App.h"
#include "FolderToggle.h"
#include "Popup_rinomina_scrnstag.h"
#include "Session.h"
#include "SessionKeys.h"
#include "gui/FileGUI.h"
#include "gui/TouchList.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_annulla.h"
#include "utils/ErrorGuard.h"
#include "utils/FileManager.h"
#include "utils/Snapshot.h"
#include "widgets/FullscreenCover.h"
#include "widgets/GallerySortBar.h"
#include "widgets/PictureLoader.h"

#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {
using G = popup_allega_stagione_131;

const QString LoadError = QStringLiteral("Errore durante il caricamento dell'immagine");
const QString DeleteQuestion = QStringLiteral("L'immagine selezionata sarà eliminata. Vuoi continuare?");
const QString Deleted = QStringLiteral("Immagine eliminata");
const QString DeleteError = QStringLiteral("Errore durante l'eliminazione dell'immagine");
// Each list row carries its index in righe under this property: loadFileList1() writes it and
// handlelistItemSelected1() reads it back.
const char *const RigaProperty = "riga";

constexpr int StageWidth = OrvaldaStyle::STAGE_WIDTH;
constexpr int StageHeight = OrvaldaStyle::STAGE_HEIGHT;
constexpr int Pad = 8;
constexpr int PerRow = 6;
constexpr int ToggleGap = 5;
constexpr int ToggleHeight = 46;
constexpr int ListLeft = StageWidth - G::LIST_WIDTH;
// Six toggles and the five gaps between them fill the space left of the list, less a margin on
// both sides; the division drops any remainder.
constexpr int ToggleWidth = (ListLeft - 2 * Pad - (PerRow - 1) * ToggleGap) / PerRow;
// The list takes the right edge and lies over the preview's last 80 points, as in the exercise gallery.
constexpr int ListTop = StageHeight - G::LIST_HEIGHT - Pad;
constexpr int PreviewTop = ListTop;
constexpr int BarTop = PreviewTop + G::PREVIEW_HEIGHT + Pad;
// The button bar gets the height that remains between the preview and the bottom margin, so a
// taller preview makes it thinner.
constexpr int BarHeight = StageHeight - Pad - BarTop;

struct Category
{
    // The first two strings become object names. All three are read as Latin-1, so an accented
    // letter in a UTF-8 source would come out wrong.
    const char *toggle;
    const char *counter;
    const char *label;
};

// The twelve categories in the order of Key, with their controls.
const std::array<Category, G::CATEGORIES> &categories()
{
    // The position in the table is the Key value, so the rows must follow the enum. A missing row
    // would still compile and leave null strings at the end.
    static const std::array<Category, G::CATEGORIES> table{{
        {"btn_part_conv", "cont_part_conv", "Convocazioni"},
        {"btn_part_form", "cont_part_form", "Formazioni"},
        {"btn_part_cons", "cont_part_cons", "Consegne"},
        {"btn_part_ris", "cont_part_ris", "Risultati"},
        {"btn_allen", "cont_allen", "Allenamenti"},
        {"btn_stat_stag", "cont_stat_stag", "Statistiche\nstagione"},
        {"btn_stat_allen", "cont_stat_allen", "Statistiche\nallenamenti"},
        {"btn_stat_part", "cont_stat_part", "Statistiche\npartite"},
        {"btn_stat_gioc", "cont_stat_gioc", "Schede\ngiocatori"},
        {"btn_rosa", "cont_rosa", "Rosa"},
        {"btn_valut_gen", "cont_valut_gen", "Valutazioni"},
        {"btn_valut_atl", "cont_valut_atl", "Test\natletici"},
    }};
    return table;
}

QPushButton *barButton(const char *name, const QString &text, OrvaldaStyle::Variant variant, QWidget *parent)
{
    QPushButton *b = OrvaldaStyle::button(QString::fromLatin1(name), text, variant, parent);
    // The bar holds six commands beside the list: a smaller type and padding than a lone button's.
    b->setStyleSheet(QStringLiteral("font-size: 18px; padding: 0 6px;"));
    return b;
}
} // namespace

// Returns the category a file name belongs to, or nothing, which keeps the file out of the lists
// and counters. The tests run in a fixed order and the first that holds decides.
std::optional<G::Key> G::categoria(const QString &name)
{
    auto has = [&name](const char *word) { return name.contains(QLatin1String(word), Qt::CaseSensitive); };
    // A match page's name may carry the coach's own text after its base, so the first word found wins.
    if (Snapshot::isPartita(name)) {
        // The order of these tests decides, not the order in the name: a match page with both
        // "formazione" and "risultato" counts as PART_FORM. With none of the four words it gets no
        // category and the later tests are not tried.
        if (has("convocazioni"))
            return PART_CONV;
        if (has("formazione"))
            return PART_FORM;
        if (has("consegne"))
            return PART_CONS;
        if (has("risultato"))
            return PART_RIS;
        return std::nullopt;
    }
    if (Snapshot::isAllenamento(name))
        return ALLEN;
    if (Snapshot::isStatGiocatori(name))
        return STAT_STAG;
    if (Snapshot::isStatAllenamenti(name))
        return STAT_ALLEN;
    if (Snapshot::isStatPartite(name))
        return STAT_PART;
    if (Snapshot::isStatGiocatore(name))
        return STAT_GIOC;
    if (Snapshot::isRosa(name))
        return ROSA;
    if (Snapshot::isValutaz(name))
        return VALUT_GEN;
    if (Snapshot::isTest(name))
        return VALUT_ATL;
    return std::nullopt;
}

// Order matters here: the toggles and counters must exist before showCounters(), and the folder is
// read before the signals are wired. The screen opens with an empty list because no toggle is on.
G::popup_allega_stagione_131(QWidget *popupContainer, std::function<void()> back, QWidget *parent)
    : QWidget(parent), m_popupContainer(popupContainer), m_back(std::move(back)),
      m_loader(new PictureLoader(QSize(PREVIEW_WIDTH, PREVIEW_HEIGHT), this))
{
    setObjectName(QStringLiteral("popup_allega_stagione_131"));
    setGeometry(0, 0, StageWidth, StageHeight);
    setAutoFillBackground(true);

    // 1. The season of the session.
    const QVariant cur = App::getSession().get(SessionKeys::CUR_STAGIONE);
    // Without a season in the session stag stays unset, and reload_filesystem() then leaves every
    // category empty.
    if (cur.canConvert<Stagione>())
        stag = cur.value<Stagione>();

    anteprima_img_mc = new QLabel(this);
    anteprima_img_mc->setObjectName(QStringLiteral("anteprima_img_mc"));
    anteprima_img_mc->setGeometry(0, PreviewTop, PREVIEW_WIDTH, PREVIEW_HEIGHT);
    anteprima_img_mc->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // 2. The toggles, all off.
    for (int k = 0; k < CATEGORIES; ++k) {
        const Category &c = categories().at(k);
        QPushButton *t = OrvaldaStyle::button(QString::fromLatin1(c.toggle), QString::fromLatin1(c.label),
                                              OrvaldaStyle::Variant::Option, this);
        t->setProperty("cartella", true);
        // Twelve toggles in two rows: labels of up to two short lines, centred beside the counter.
        t->setStyleSheet(QStringLiteral("QPushButton { font-size: 15px; font-weight: bold; padding: 0 26px 0 4px; }"));
        // The remainder gives the column and the quotient the row: k = 8 lands in column 2 of row
        // 1, with its top at 8 + 51 = 59.
        t->setGeometry(Pad + (k % PerRow) * (ToggleWidth + ToggleGap), Pad + (k / PerRow) * (ToggleHeight + ToggleGap),
                       ToggleWidth, ToggleHeight);
        toggles[k] = t;
        auto *box = new QWidget(t);
        box->setObjectName(QString::fromLatin1(c.counter));
        box->setGeometry(ToggleWidth - 28, 3, 25, 18);
        // Lets a press on the counter pass through to the toggle beneath it; the label inside is
        // covered as well.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *n = new QLabel(box);
        n->setObjectName(QStringLiteral("num_tf"));
        n->setGeometry(box->rect());
        n->setAlignment(Qt::AlignCenter);
        n->setFont(OrvaldaStyle::sansFont(12, true));
        n->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 9px;")
                             .arg(OrvaldaStyle::cssColor(OrvaldaStyle::Color::Dark),
                                  OrvaldaStyle::cssColor(OrvaldaStyle::Color::TextOnDark)));
        box->hide();
        counters[k] = box;
        num_tf[k] = n;
        setToggleLook(k, false);
        // k is captured by value, so each toggle keeps its own category after the loop has moved
        // on.
        connect(t, &QPushButton::clicked, this, [this, k] {
            ErrorGuard::run("popup_allega_stagione_131::switch_category", [&] { switch_category(Key(k)); });
        });
    }

    galleria_cerca_mc = new QWidget(this);
    galleria_cerca_mc->setObjectName(QStringLiteral("galleria_cerca_mc"));
    galleria_cerca_mc->setGeometry(ListLeft + Pad / 2, Pad, LIST_WIDTH - Pad, ToggleHeight);
    cerca_btn = barButton("cerca_btn", QStringLiteral("Cerca"), OrvaldaStyle::Variant::Primary, galleria_cerca_mc);
    // The search button covers the same box as the field and its X. cerca_start() and cerca_stop()
    // swap them, so the two sets are not visible together.
    cerca_btn->setGeometry(galleria_cerca_mc->rect());
    cerca_input = new QLineEdit(galleria_cerca_mc);
    cerca_input->setObjectName(QStringLiteral("cerca_input"));
    cerca_input->setPlaceholderText(QStringLiteral("Nome dell'immagine"));
    cerca_input->setGeometry(0, 0, LIST_WIDTH - Pad - ToggleHeight - ToggleGap, ToggleHeight);
    chiudi_cerca_btn =
        barButton("chiudi_cerca_btn", QStringLiteral("X"), OrvaldaStyle::Variant::Neutral, galleria_cerca_mc);
    chiudi_cerca_btn->setGeometry(LIST_WIDTH - Pad - ToggleHeight, 0, ToggleHeight, ToggleHeight);
    cerca_input->hide();
    chiudi_cerca_btn->hide();

    gal_sort_by = new GallerySortBar(this);
    gal_sort_by->move(ListLeft + (LIST_WIDTH - gal_sort_by->width()) / 2, Pad + ToggleHeight + ToggleGap);

    touch_list = new TouchList(LIST_WIDTH, LIST_HEIGHT, this);
    touch_list->setObjectName(QStringLiteral("gallery_list"));
    touch_list->move(ListLeft, ListTop);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("galleria_buttons"));
    bar->setGeometry(Pad, BarTop, ListLeft - 2 * Pad, BarHeight);
    struct ButtonRow
    {
        // The address of the member pointer, so the loop below can both create a button and store
        // it in its member.
        QPushButton **button;
        const char *name;
        const char *text;
        OrvaldaStyle::Variant variant;
        int width;
    };
    const ButtonRow buttons[] = {
        {&fullscreen_btn, "fullscreen_btn", "Schermo intero", OrvaldaStyle::Variant::Primary, 150},
        {&infofile_btn, "infofile_btn", "Info", OrvaldaStyle::Variant::Primary, 90},
        {&rinomina_galleria, "rinomina_galleria", "Rinomina", OrvaldaStyle::Variant::Primary, 124},
        {&elimina_img_btn, "elimina_img_btn", "Elimina", OrvaldaStyle::Variant::Danger, 116},
        {&image_condividi, "image_condividi", "Condividi", OrvaldaStyle::Variant::Primary, 130},
        {&Back_galleria, "Back_galleria", "Indietro", OrvaldaStyle::Variant::Neutral, 124},
    };
    // The six share the bar's width, the wider labels a little more of it.
    int total = 0;
    for (const ButtonRow &b : buttons)
        total += b.width;
    // What is left of the bar after the basic widths, which add up to 734, and five gaps of 8.
    const int spare = bar->width() - total - 8 * (int(std::size(buttons)) - 1);
    int x = 0;
    for (const ButtonRow &b : buttons) {
        // Each button gets a share of the spare width in proportion to its own: with 90 to spare,
        // the one of 150 grows by 18 and the one of 90 by 11. Rounding down leaves a few points
        // unused at the right.
        const int w = b.width + spare * b.width / total;
        *b.button = barButton(b.name, QString::fromUtf8(b.text), b.variant, bar);
        (*b.button)->setGeometry(x, 0, w, BarHeight);
        x += w + 8;
    }

    // 3 and 4. The folder read once, the counters shown.
    reload_filesystem();
    showCounters();

    // 5. The list and the buttons wired; nothing chosen, nothing listed.
    auto guard = [this](const char *where, void (G::*handler)()) {
        // The returned slot keeps the text pointer and not a copy, so "where" must be a string
        // literal or live as long as the connection.
        return [this, where, handler] { ErrorGuard::run(where, [&] { (this->*handler)(); }); };
    };
    connect(touch_list, &TouchList::itemSelected, this, [this](TouchListItem *item) {
        ErrorGuard::run("popup_allega_stagione_131::handlelistItemSelected1", [&] { handlelistItemSelected1(item); });
    });
    connect(m_loader, &PictureLoader::loaded, this, [this](bool read, const QImage &picture, const QImage &preview) {
        ErrorGuard::run("popup_allega_stagione_131::showPreview", [&] { showPreview(read, picture, preview); });
    });
    connect(fullscreen_btn, &QPushButton::clicked, this, guard("fullscreen_img2", &G::fullscreen_img2));
    connect(infofile_btn, &QPushButton::clicked, this, guard("show_popup_info_file", &G::show_popup_info_file));
    connect(rinomina_galleria, &QPushButton::clicked, this, guard("open_popup_rinomina2", &G::open_popup_rinomina2));
    connect(elimina_img_btn, &QPushButton::clicked, this, guard("elimina_img2", &G::elimina_img2));
    connect(image_condividi, &QPushButton::clicked, this,
            guard("image_condividi_action2", &G::image_condividi_action2));
    connect(Back_galleria, &QPushButton::clicked, this, guard("galleria_to_home", &G::galleria_to_home));
    connect(cerca_btn, &QPushButton::clicked, this, guard("cerca_start", &G::cerca_start));
    connect(chiudi_cerca_btn, &QPushButton::clicked, this, guard("cerca_stop", &G::cerca_stop));
    // textEdited reports the coach's typing alone. With textChanged, the setText() in
    // search_galleria() and the clear() in cerca_start() would start searches of their own.
    connect(cerca_input, &QLineEdit::textEdited, this, [this](const QString &text) {
        ErrorGuard::run("popup_allega_stagione_131::search_galleria", [&] { search_galleria(text); });
    });
    // 6. The sort bar starts by name, A to Z.
    connect(gal_sort_by, &GallerySortBar::changed, this, guard("loadFileList1", &G::loadFileList1));

    // The list overlaps the preview, so it is put on top of its siblings whatever order they were
    // created in.
    touch_list->raise();
}

// If the popup has already gone with its container the pointer is null, and deleting null does
// nothing.
G::~popup_allega_stagione_131()
{
    // The information popup lies in the main window's popup layer; it goes with the visit.
    delete m_info.data();
}

// Everything is cleared first, so each early return leaves empty categories. allItemsArr and
// scelta_item are not touched; they hold indexes into righe, so the call belongs where nothing is
// listed or chosen yet, as in the constructor.
void G::reload_filesystem()
{
    righe.clear();
    for (QList<int> &rows : itemsByFolder)
        rows.clear();
    if (!stag)
        return;
    QList<QFileInfo> files;
    try {
        const QString folder = stag->getFolder();
        const QFileInfo dir(folder);
        // On Unix systems reading a folder gives its names, but reaching the files in it needs the
        // execute right too. Throwing here sends this case through the same handler as a failed
        // listing.
        if (!dir.isReadable() || !dir.isExecutable())
            throw std::runtime_error("cannot read folder " + folder.toStdString());
        files = FileManager::getFiles(folder, FileManager::pictureExtensions());
    } catch (const std::exception &e) {
        // The screen stays usable with nothing listed; no file is touched.
        qDebug() << "season gallery:" << e.what();
        App::timer_popup(host(), MSG_ILLEGGIBILE, App::TIMER_DEFAULT_MS);
        return;
    }
    righe.reserve(size_t(files.size()));
    for (const QFileInfo &f : files) {
        const QString name = f.fileName();
        const std::optional<Key> key = categoria(name);
        // Skipped files take no index: if the first of three files has no category, the other two
        // become rows 0 and 1.
        if (!key)
            continue;
        // The size before push_back() is the index the new row will have, so these two lines must
        // keep their order.
        itemsByFolder[*key].append(int(righe.size()));
        // The date and the lower-case name are stored once, so sorting and searching need no
        // further access to the disk.
        righe.push_back({f, FileManager::creationDate(f), name.toLower(), *key});
    }
}

// A category without pictures shows no counter at all instead of a zero. Call it after each change
// to itemsByFolder.
void G::showCounters()
{
    for (int k = 0; k < CATEGORIES; ++k) {
        const auto n = itemsByFolder[k].size();
        num_tf[k]->setText(QString::number(n));
        counters[k]->setVisible(n > 0);
    }
}

void G::setToggleLook(int key, bool on)
{
    FolderToggle::setLook(toggles.at(key), on);
}

// Rebuilds the listing from the switched-on categories in Key order. Each row is in one category,
// so no picture comes up twice. The result is unsorted until loadFileList1() runs.
void G::selectedCategories()
{
    allItemsArr.clear();
    for (int k = 0; k < CATEGORIES; ++k)
        if (foldSelect1[k])
            allItemsArr += itemsByFolder[k];
}

// The flag means newest first for dates but A to Z for names. The sort is stable, so rows with
// equal dates keep the order they had, for instance by name if that was the sort before.
void G::sortRows(QList<int> &rows) const
{
    const bool flag = gal_sort_by->flag();
    if (gal_sort_by->key() == GallerySortBar::DATA) {
        std::stable_sort(rows.begin(), rows.end(), [this, flag](int a, int b) {
            const QDateTime &x = righe[size_t(a)].creato;
            const QDateTime &y = righe[size_t(b)].creato;
            return flag ? x > y : x < y;
        });
        return;
    }
    // The same order as GallerySortBar::compare_nome, on the lower-case names kept with the rows.
    std::stable_sort(rows.begin(), rows.end(), [this, flag](int a, int b) {
        const QString &x = righe[size_t(a)].nomeMinuscolo;
        const QString &y = righe[size_t(b)].nomeMinuscolo;
        return flag ? x < y : y < x;
    });
}

// Sorts allItemsArr in place and gives the list a function that builds the row for a position. It
// can be called again whenever allItemsArr, the sort or a row's file changes.
void G::loadFileList1()
{
    sortRows(allItemsArr);
    // The function keeps its own copy of the order, so its positions still match the row count
    // given here after allItemsArr changes.
    const QList<int> rows = allItemsArr;
    touch_list->setRows(int(rows.size()), FileGUI::ROW_HEIGHT, [this, rows](int position) -> TouchListItem * {
        const int i = rows.at(position);
        auto *row = new FileGUI(righe[size_t(i)].file);
        row->setProperty(RigaProperty, i);
        // The choice lives in scelta_item, not in the widgets, so a row that is built anew gets
        // its mark back here.
        if (i == scelta_item)
            row->select();
        return row;
    });
}

// The listing is built again from the toggles, which also replaces the results of a search.
void G::switch_category(Key key)
{
    foldSelect1[key] = !foldSelect1[key];
    setToggleLook(key, foldSelect1[key]);
    selectedCategories();
    loadFileList1();
}

// Marks the row, makes its index the choice and starts loading. An item that is no FileGUI, or has
// no valid index, changes nothing.
void G::handlelistItemSelected1(TouchListItem *item)
{
    auto *row = qobject_cast<FileGUI *>(item);
    if (!row)
        return;
    bool ok = false;
    const int i = row->property(RigaProperty).toInt(&ok);
    if (!ok || i < 0 || size_t(i) >= righe.size())
        return;
    // Just the rows that exist as widgets need unmarking; others take their look from scelta_item
    // when they are built.
    for (TouchListItem *made : touch_list->items())
        if (auto *before = qobject_cast<FileGUI *>(made); before && before != row && before->isSelected())
            before->unselect();
    scelta_item = i;
    row->select();
    // The old picture goes before the new one is loaded. Until the loader answers m_picture is
    // null, so full screen and sharing do nothing and cannot show the previous picture under the
    // new choice.
    clearPreview();
    m_loader->load(righe[size_t(i)].file.absoluteFilePath());
}

void G::showPreview(bool read, const QImage &picture, const QImage &preview)
{
    if (!read) {
        App::timer_popup(host(), LoadError, App::TIMER_DEFAULT_MS);
        return;
    }
    // Bytes that are no picture leave the preview empty, without a word.
    if (picture.isNull())
        return;
    // The picture is kept for full screen and sharing, the preview for the label.
    m_picture = picture;
    m_preview = preview;
    anteprima_img_mc->setPixmap(QPixmap::fromImage(m_preview));
}

void G::clearPreview()
{
    // A load still under way is cancelled first, so that its picture is not taken for that of a
    // later choice.
    m_loader->cancel();
    m_picture = QImage();
    m_preview = QImage();
    anteprima_img_mc->clear();
}

void G::show_popup_info_file()
{
    const std::optional<QFileInfo> file = sceltaFile();
    if (!file)
        return;
    QWidget *container = host();
    // The popup is created at its first use and then reused; if it was destroyed meanwhile, the
    // pointer is null and a new one is made.
    if (!m_info)
        m_info = new popup_infoimmagine(container);
    m_info->showOver(container);
    m_info->set_info(*file);
}

void G::fullscreen_img2()
{
    // Needs a loaded picture and no cover in place, so a second press does not stack another one.
    if (!sceltaFile() || m_picture.isNull() || m_cover)
        return;
    m_cover = new FullscreenCover(m_picture, Qt::AlignHCenter | Qt::AlignTop, this);
    m_cover->show();
    m_cover->raise();
}

void G::close_fullscreen()
{
    if (m_cover) {
        m_cover->hide();
        // Deletion waits for the event loop, so m_cover can still point to a hidden cover for a
        // moment; fullscreenCover() tests visibility for that reason.
        m_cover->deleteLater();
    }
}

FullscreenCover *G::fullscreenCover() const
{
    return m_cover && m_cover->isVisible() ? m_cover.data() : nullptr;
}

void G::open_popup_rinomina2()
{
    const std::optional<QFileInfo> file = sceltaFile();
    if (!file)
        return;
    // The popup lives in the container and may outlast this screen. The guarded pointer then turns
    // null and the callback does nothing.
    QPointer<G> self(this);
    auto *popup = new Popup_rinomina_scrnstag(*file, [self](const QFileInfo &renamed) {
        if (self)
            ErrorGuard::run("popup_allega_stagione_131::rinomina_function", [&] { self->rinomina_function(renamed); });
    });
    popup->addTo(host());
    popup->show();
}

// Suppose rows 0 and 1 are "rosa a" and "rosa b", and row 1 is renamed over the first. Index 0
// leaves its category, row 1 takes the new path and the counter falls from 2 to 1. Row 0 stays in
// righe, unlisted, so no index moves.
void G::rinomina_function(const QFileInfo &file)
{
    if (scelta_item < 0)
        return;
    const QString path = file.absoluteFilePath();
    // A picture the rename replaced is gone: its row goes too, so no two rows stand for one file.
    for (int k = 0; k < CATEGORIES; ++k)
        itemsByFolder[k].removeIf(
            [this, &path](int i) { return i != scelta_item && righe[size_t(i)].file.absoluteFilePath() == path; });
    // The row keeps its category and its date for the rest of the visit.
    Riga &riga = righe[size_t(scelta_item)];
    riga.file = file;
    // Sorting and searching use this copy, so it must change together with the file.
    riga.nomeMinuscolo = file.fileName().toLower();
    showCounters();
    // allItemsArr has its own copy of the indexes and would still list the replaced row without
    // this rebuild.
    selectedCategories();
    loadFileList1();
}

void G::elimina_img2()
{
    if (!sceltaFile())
        return;
    QPointer<G> self(this);
    new Popup_si_annulla(host(), DeleteQuestion, [self] {
        if (self)
            ErrorGuard::run("popup_allega_stagione_131::cancella_immagine_galleria2",
                            [&] { self->cancella_immagine_galleria2(); });
    });
}

void G::cancella_immagine_galleria2()
{
    // The choice is read again after the answer, because it is the state at this moment that
    // decides which file is deleted.
    const std::optional<QFileInfo> file = sceltaFile();
    if (!file)
        return;
    // The file goes first: if that fails, the row, the choice and the preview stay as they were.
    if (!QFile::remove(file->absoluteFilePath())) {
        App::timer_popup(host(), DeleteError, App::TIMER_DEFAULT_MS);
        return;
    }
    // The index is saved before the choice is reset, as it is still needed to find the category.
    // The row itself stays in righe: after deleting row 4, rows 5 and 6 keep their numbers.
    const int gone = scelta_item;
    clearPreview();
    scelta_item = -1;
    itemsByFolder[righe[size_t(gone)].categoria].removeAll(gone);
    showCounters();
    selectedCategories();
    loadFileList1();
    App::timer_popup(host(), Deleted, App::TIMER_DEFAULT_MS);
}

void G::image_condividi_action2()
{
    const std::optional<QFileInfo> file = sceltaFile();
    // Nothing is shared while the picture is still loading or could not be decoded, since the
    // loaded image is what gets handed over.
    if (!file || m_picture.isNull())
        return;
    App::share(host(), m_picture, file->fileName());
}

// Empties the visible list and puts the field in place of the button. The toggles keep their state
// for cerca_stop().
void G::cerca_start()
{
    touch_list->removeListItems();
    cerca_btn->hide();
    cerca_input->clear();
    cerca_input->show();
    chiudi_cerca_btn->show();
    cerca_input->setFocus();
}

void G::search_galleria(const QString &typed)
{
    const QString text = typed.toLower();
    if (text != typed) {
        // setText() moves the cursor to the end, so its position is put back; otherwise a capital
        // typed in the middle of a word would throw the coach to the end.
        const int cursor = cerca_input->cursorPosition();
        cerca_input->setText(text);
        cerca_input->setCursorPosition(cursor);
    }
    // An empty field lists nothing. The search walks itemsByFolder instead of righe, which keeps
    // deleted and replaced rows out, and finds the text anywhere in the name.
    allItemsArr.clear();
    if (!text.isEmpty()) {
        // Every category, on or off.
        for (const QList<int> &rows : itemsByFolder)
            for (int i : rows)
                if (righe[size_t(i)].nomeMinuscolo.contains(text))
                    allItemsArr.append(i);
    }
    loadFileList1();
}

// Drops the results and lists the switched-on categories again, or nothing if all are off.
void G::cerca_stop()
{
    selectedCategories();
    loadFileList1();
    cerca_input->hide();
    chiudi_cerca_btn->hide();
    cerca_btn->show();
}

void G::galleria_to_home()
{
    if (m_back)
        m_back();
}

// The handlers that act on the chosen picture ask here first. No choice gives an empty result, and
// the file is returned as a copy, so later changes to its row do not affect it.
std::optional<QFileInfo> G::sceltaFile() const
{
    if (scelta_item < 0 || size_t(scelta_item) >= righe.size())
        return std::nullopt;
    return righe[size_t(scelta_item)].file;
}

// Names come in list order, because loadFileList1() sorts allItemsArr itself. Rows without a
// widget are included.
QStringList G::listedNames() const
{
    QStringList out;
    for (int i : allItemsArr)
        out << righe[size_t(i)].file.fileName();
    return out;
}

// Looks among the rows the list holds as widgets, so null can also mean that a listed picture has
// no row built.
FileGUI *G::rowOf(const QString &fileName) const
{
    for (TouchListItem *item : touch_list->items()) {
        auto *r = qobject_cast<FileGUI *>(item);
        if (r && r->getFile().fileName() == fileName)
            return r;
    }
    return nullptr;
}

// Popups and messages go to the container, or to this screen if none was given or it has been
// destroyed. The cast is needed because a const method has to return a widget others can change.
QWidget *G::host() const
{
    return m_popupContainer ? m_popupContainer.data() : const_cast<G *>(this);
}
