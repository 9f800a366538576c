/*
 * Lists the pictures of ten folders and previews the chosen one; in gallery mode its bar also acts
 * on the file. The toggles or the search fill lavImgsArr, loadFileList sorts it into rows, and a
 * tapped row starts a load that ends in showPreview. scelta_item points at a row and is dropped
 * when the rows go, while scelta_allegato holds the file the buttons work on. After a change on
 * disk, reload_files reads the folders again. The gallery buttons do nothing until
 * init_buttons_frame2 has connected them.
 */
#include "Popup_allega_esercizio.h"

#include "App.h"
#include "FolderToggle.h"
#include "Popup_rinomina_lavagna.h"
#include "Popup_salva_caricato.h"
#include "gui/FileGUI.h"
#include "gui/TouchList.h"
#include "popup_cambiacartella.h"
#include "popup_infoimmagine.h"
#include "styles/OrvaldaStyle.h"
#include "tools/MyCameraRoll.h"
#include "tools/Popup_si_annulla.h"
#include "utils/ErrorGuard.h"
#include "utils/FileManager.h"
#include "utils/PictureMove.h"
#include "utils/Snapshot.h"
#include "utils/StringUtility.h"
#include "widgets/FullscreenCover.h"
#include "widgets/GallerySortBar.h"
#include "widgets/PictureLoader.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {
const QString NoBoards =
    QStringLiteral("Non è possibile allegare immagini dalla Lavagna Tattica e dalla Lavagna Moduli");
const QString LoadError = QStringLiteral("Errore durante il caricamento dell'immagine");
const QString DeleteQuestion = QStringLiteral("L'immagine selezionata sarà eliminata. Vuoi continuare?");
const QString Deleted = QStringLiteral("Immagine eliminata");
const QString DeleteError = QStringLiteral("Errore durante l'eliminazione dell'immagine");

constexpr int StageWidth = OrvaldaStyle::STAGE_WIDTH;
constexpr int StageHeight = OrvaldaStyle::STAGE_HEIGHT;
constexpr int Pad = 8;
constexpr int ToggleWidth = 168;
constexpr int ToggleHeight = 46;
constexpr int ToggleGap = 6;
// The list takes the right edge and lies over the preview's last 80 points: the two sizes are wider
// than the stage together. Pictures are centred, so only the widest lose their edge under it.
constexpr int ListLeft = StageWidth - Popup_allega_esercizio::LIST_WIDTH;
constexpr int ListTop = StageHeight - Popup_allega_esercizio::LIST_HEIGHT - Pad;
constexpr int PreviewTop = ListTop;
constexpr int BarTop = PreviewTop + Popup_allega_esercizio::PREVIEW_HEIGHT + Pad;
// Takes what is left under the preview, which works out as LIST_HEIGHT - PREVIEW_HEIGHT - 8, so
// the list must stay taller than the preview by more than 8 for the bar to have any height.
constexpr int BarHeight = StageHeight - Pad - BarTop;

// The texts are converted from Latin-1 when the controls are built, so they should stay plain
// ASCII; an accented letter in a UTF-8 source would come out as two characters.
struct Folder
{
    const char *toggle;
    const char *counter;
    const char *label;
    QList<QFileInfo> (*files)();
};

// The ten folders in listing order, with their controls.
const std::array<Folder, Popup_allega_esercizio::FOLDERS> &folders()
{
    // A row's index is also its Key and its place in toggles, counters, num_tf and foldSelect, so
    // reordering the rows means changing the Key values with them.
    static const std::array<Folder, Popup_allega_esercizio::FOLDERS> table{{
        {"img_mod_btn", "cont_m", "Moduli", &FileManager::getLavagnaModuliFiles},
        {"img_tat_btn", "cont_t", "Tattica", &FileManager::getLavagnaTatticaFiles},
        {"img_alt_btn", "cont_s", "Altro", &FileManager::getLavagnaEserciziFiles},
        {"img_ris_btn", "cont_s_ris", "Riscaldamento", &FileManager::getLavagnaEserciziRISFiles},
        {"img_tec_btn", "cont_s_tec", "Tecnica", &FileManager::getLavagnaEserciziTECFiles},
        {"img_sit_btn", "cont_s_sit", "Situazione", &FileManager::getLavagnaEserciziSITFiles},
        {"img_pos_btn", "cont_s_pos", "Possesso palla", &FileManager::getLavagnaEserciziPOSFiles},
        {"img_gio_btn", "cont_s_gio", "Gioco a tema", &FileManager::getLavagnaEserciziGIOFiles},
        {"img_con_btn", "cont_s_con", "Condizionale", &FileManager::getLavagnaEserciziCONFiles},
        {"Img_pal_btn", "cont_s_pal", "Palle inattive", &FileManager::getLavagnaEserciziPALFiles},
    }};
    return table;
}

// The two board folders can be browsed in the gallery, but their pictures cannot be attached,
// which is why both the toggles and the search ask this.
bool isBoard(int key)
{
    return key == Popup_allega_esercizio::M || key == Popup_allega_esercizio::T;
}

QPushButton *barButton(const char *name, const QString &text, OrvaldaStyle::Variant variant, QWidget *parent)
{
    QPushButton *b = OrvaldaStyle::button(QString::fromLatin1(name), text, variant, parent);
    b->setFont(OrvaldaStyle::sansFont(18, true));
    return b;
}
} // namespace

Popup_allega_esercizio::Popup_allega_esercizio(bool attach, QWidget *parent)
    : QWidget(parent), m_attach(attach), m_loader(new PictureLoader(QSize(PREVIEW_WIDTH, PREVIEW_HEIGHT), this))
{
    setObjectName(QStringLiteral("galleria_eserc"));
    setGeometry(0, 0, StageWidth, StageHeight);
    setAutoFillBackground(true);

    anteprima_esercizio_mc = new QLabel(this);
    anteprima_esercizio_mc->setObjectName(QStringLiteral("anteprima_esercizio_mc"));
    anteprima_esercizio_mc->setGeometry(0, PreviewTop, PREVIEW_WIDTH, PREVIEW_HEIGHT);
    anteprima_esercizio_mc->setAlignment(Qt::AlignCenter);

    for (int k = 0; k < FOLDERS; ++k) {
        const Folder &f = folders().at(k);
        QPushButton *t = OrvaldaStyle::button(QString::fromLatin1(f.toggle), QString::fromLatin1(f.label),
                                              OrvaldaStyle::Variant::Option, this);
        t->setProperty("cartella", true);
        // Five toggles to a row: k = 7 falls in column 2 of row 1, at x = 8 + 2 * 174 = 356 and y
        // = 8 + 52 = 60.
        t->setGeometry(Pad + (k % 5) * (ToggleWidth + ToggleGap), Pad + (k / 5) * (ToggleHeight + ToggleGap),
                       ToggleWidth, ToggleHeight);
        toggles[k] = t;
        auto *c = new QWidget(t);
        c->setObjectName(QString::fromLatin1(f.counter));
        c->setGeometry(ToggleWidth - 34, 2, 32, 22);
        // The badge lies on top of the toggle, so it lets taps through; otherwise a tap on the
        // number would not switch the folder.
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *n = new QLabel(c);
        n->setObjectName(QStringLiteral("num_tf"));
        n->setGeometry(c->rect());
        n->setAlignment(Qt::AlignCenter);
        n->setFont(OrvaldaStyle::sansFont(13, true));
        n->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 11px;")
                             .arg(OrvaldaStyle::cssColor(OrvaldaStyle::Color::Dark),
                                  OrvaldaStyle::cssColor(OrvaldaStyle::Color::TextOnDark)));
        c->hide();
        counters[k] = c;
        num_tf[k] = n;
        setToggleLook(k, false);
        // k is captured by value, since the loop variable is gone by the time a click arrives.
        connect(t, &QPushButton::clicked, this,
                [this, k] { ErrorGuard::run("Popup_allega_esercizio::reload_files", [&] { reload_files(Key(k)); }); });
    }

    galleria_cerca_mc = new QWidget(this);
    galleria_cerca_mc->setObjectName(QStringLiteral("galleria_cerca_mc"));
    galleria_cerca_mc->setGeometry(ListLeft + Pad / 2, Pad, LIST_WIDTH - Pad, ToggleHeight);
    cerca_btn = barButton("cerca_btn", QStringLiteral("Cerca"), OrvaldaStyle::Variant::Primary, galleria_cerca_mc);
    // The search button fills the whole strip, and the field and its X share that same strip, so
    // either the button or the pair is visible at one time.
    cerca_btn->setGeometry(galleria_cerca_mc->rect());
    cerca_input = new QLineEdit(galleria_cerca_mc);
    cerca_input->setObjectName(QStringLiteral("cerca_input"));
    cerca_input->setPlaceholderText(QStringLiteral("Nome dell'immagine"));
    cerca_input->setGeometry(0, 0, LIST_WIDTH - Pad - ToggleHeight - ToggleGap, ToggleHeight);
    chiudi_cerca_btn =
        barButton("chiudi_cerca_btn", QStringLiteral("X"), OrvaldaStyle::Variant::Neutral, galleria_cerca_mc);
    chiudi_cerca_btn->setGeometry(LIST_WIDTH - Pad - ToggleHeight, 0, ToggleHeight, ToggleHeight);
    // Hidden explicitly, because children that are not would appear when the gallery is shown.
    cerca_input->hide();
    chiudi_cerca_btn->hide();
    connect(cerca_btn, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("Popup_allega_esercizio::openSearch", [&] { openSearch(); }); });
    connect(chiudi_cerca_btn, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("Popup_allega_esercizio::closeSearch", [&] { closeSearch(); }); });
    // textEdited reports only what the user types, not setText or clear, so searchChanged can
    // rewrite the field without calling itself again.
    connect(cerca_input, &QLineEdit::textEdited, this, [this](const QString &text) {
        ErrorGuard::run("Popup_allega_esercizio::searchChanged", [&] { searchChanged(text); });
    });

    sort_bar = new GallerySortBar(this);
    sort_bar->move(ListLeft + (LIST_WIDTH - sort_bar->width()) / 2, Pad + ToggleHeight + ToggleGap);
    // Sorting works on lavImgsArr as it stands, so a change of order applies to search results as
    // well as to folders and does not read the disk.
    connect(sort_bar, &GallerySortBar::changed, this,
            [this] { ErrorGuard::run("Popup_allega_esercizio::loadFileList", [&] { loadFileList(); }); });

    touch_list = new TouchList(LIST_WIDTH, LIST_HEIGHT, this);
    touch_list->setObjectName(QStringLiteral("gallery_list"));
    touch_list->move(ListLeft, ListTop);
    connect(touch_list, &TouchList::itemSelected, this, [this](TouchListItem *item) {
        ErrorGuard::run("Popup_allega_esercizio::handleItemSelected", [&] { handleItemSelected(item); });
    });
    connect(m_loader, &PictureLoader::loaded, this, [this](bool read, const QImage &picture, const QImage &preview) {
        ErrorGuard::run("Popup_allega_esercizio::showPreview", [&] { showPreview(read, picture, preview); });
    });

    galleria_buttons_sw = new QStackedWidget(this);
    galleria_buttons_sw->setObjectName(QStringLiteral("galleria_buttons_sw"));
    galleria_buttons_sw->setGeometry(Pad, BarTop, ListLeft - 2 * Pad, BarHeight);
    auto *page1 = new QWidget;
    ok_allega_btn = barButton("ok_allega_btn", QStringLiteral("Allega"), OrvaldaStyle::Variant::Confirm, page1);
    annulla_allega_btn =
        barButton("annulla_allega_btn", QStringLiteral("Annulla"), OrvaldaStyle::Variant::Neutral, page1);
    ok_allega_btn->setGeometry(0, 0, 220, BarHeight);
    annulla_allega_btn->setGeometry(232, 0, 220, BarHeight);
    auto *page2 = new QWidget;
    struct ButtonRow
    {
        QPushButton **button;
        const char *name;
        const char *text;
        OrvaldaStyle::Variant variant;
        int width;
    };
    // The order here is the order on screen, and x grows by each width plus 6; the eight widths
    // add up to 790, and with seven gaps the row takes 832 points.
    const ButtonRow page2Buttons[] = {
        {&fullscreen_btn, "fullscreen_btn", "Schermo intero", OrvaldaStyle::Variant::Primary, 134},
        {&infofile_btn, "infofile_btn", "Info", OrvaldaStyle::Variant::Primary, 72},
        {&rinomina_galleria, "rinomina_galleria", "Rinomina", OrvaldaStyle::Variant::Primary, 104},
        {&movefile_btn, "movefile_btn", "Sposta", OrvaldaStyle::Variant::Primary, 88},
        {&carica_btn, "carica_btn", "Carica", OrvaldaStyle::Variant::Primary, 88},
        {&elimina_img_btn, "elimina_img_btn", "Elimina", OrvaldaStyle::Variant::Danger, 92},
        {&image_condividi, "image_condividi", "Condividi", OrvaldaStyle::Variant::Primary, 108},
        {&Back_galleria, "Back_galleria", "Indietro", OrvaldaStyle::Variant::Neutral, 104},
    };
    int x = 0;
    for (const ButtonRow &s : page2Buttons) {
        *s.button = barButton(s.name, QString::fromUtf8(s.text), s.variant, page2);
        (*s.button)->setGeometry(x, 0, s.width, BarHeight);
        x += s.width + 6;
    }
    galleria_buttons_sw->addWidget(page1);
    galleria_buttons_sw->addWidget(page2);
    // The attach page is the starting page; init_buttons_frame2 switches to the gallery page.
    galleria_buttons_sw->setCurrentIndex(0);

    touch_list->raise();
    // Comes last because it writes to the badges, the sort bar and the list, which must all exist
    // by now.
    reload_files();
}

Popup_allega_esercizio::~Popup_allega_esercizio()
{
    // The information and move popups lie in the main window's popup layer; they go with the visit.
    delete m_info.data();
    // A popup that was never opened leaves a null pointer, and deleting null does nothing.
    delete m_move.data();
}

QSize Popup_allega_esercizio::fitInside(QSize picture, QSize box)
{
    return FullscreenCover::fitInside(picture, box);
}

QList<QFileInfo> Popup_allega_esercizio::folderFiles(int key)
{
    return folders().at(key).files();
}

bool Popup_allega_esercizio::searchOpen() const
{
    // isVisibleTo tells whether the field itself is hidden, whatever the state of the gallery
    // around it; isVisible would say no while the gallery is not on screen.
    return cerca_input->isVisibleTo(galleria_cerca_mc);
}

void Popup_allega_esercizio::setToggleLook(int key, bool on)
{
    FolderToggle::setLook(toggles.at(key), on);
}

void Popup_allega_esercizio::showCounters(const std::array<int, FOLDERS> &counts)
{
    for (int k = 0; k < FOLDERS; ++k) {
        num_tf[k]->setText(QString::number(counts[k]));
        // An empty folder shows no badge rather than a 0.
        counters[k]->setVisible(counts[k] > 0);
    }
}

// Flips one folder and rebuilds the list, leaving the other toggles as they are. When attaching, a
// board folder is refused before its state changes, so its toggle stays off and only the message
// appears.
void Popup_allega_esercizio::reload_files(Key key)
{
    if (m_attach && isBoard(key)) {
        App::timer_popup(messageHost(), NoBoards, 2000);
        return;
    }
    foldSelect[key] = !foldSelect[key];
    setToggleLook(key, foldSelect[key]);
    reload_files();
}

// Reads all ten folders, even those switched off, because every badge shows its folder's count;
// only the files of the selected folders reach the list.
void Popup_allega_esercizio::reload_files()
{
    lavImgsArr.clear();
    std::array<int, FOLDERS> counts{};
    for (int k = 0; k < FOLDERS; ++k) {
        const QList<QFileInfo> files = folderFiles(k);
        counts[k] = int(files.size());
        if (foldSelect[k])
            lavImgsArr.append(files);
    }
    showCounters(counts);
    loadFileList();
}

void Popup_allega_esercizio::loadFileList()
{
    sort_bar->sort(lavImgsArr);
    // The pointer is dropped before setRows replaces the rows, as it would otherwise refer to a
    // row that is gone. scelta_allegato and the preview stay, so sorting or switching a folder
    // does not lose the chosen file.
    scelta_item = nullptr;
    // The row factory gets its own copy of the list, so the positions it is asked for still match
    // even after lavImgsArr has been cleared or refilled.
    const QList<QFileInfo> files = lavImgsArr;
    touch_list->setRows(int(files.size()), FileGUI::ROW_HEIGHT,
                        [files](int position) -> TouchListItem * { return new FileGUI(files.at(position)); });
}

void Popup_allega_esercizio::handleItemSelected(TouchListItem *item)
{
    auto *row = qobject_cast<FileGUI *>(item);
    if (!row)
        return;
    // Tapping the row that is already chosen skips the unselect and loads the picture again.
    if (scelta_item && scelta_item != row)
        scelta_item->unselect();
    row->select();
    scelta_item = row;
    scelta_allegato = row->getFile();
    // Must come before the load: it cancels the loader, so in the other order it would drop the
    // new request. With false it empties the preview but keeps the choice just made.
    clear_img(false);

    // Read and decoded away from the screen; a later choice drops what this one would deliver.
    m_loader->load(scelta_allegato->absoluteFilePath());
}

// Receives the loader's answer for the last choice. A failed read shows a message and leaves the
// preview empty, as handleItemSelected has already cleared it; a null picture is ignored without a
// message.
void Popup_allega_esercizio::showPreview(bool read, const QImage &picture, const QImage &preview)
{
    if (!read) {
        App::timer_popup(messageHost(), LoadError, 2000);
        return;
    }
    if (picture.isNull())
        return;
    // Until this is set, fullscreen and condividi do nothing, so a tap made during the load has no
    // effect.
    m_picture = picture;
    m_preview = preview;
    anteprima_esercizio_mc->setPixmap(QPixmap::fromImage(m_preview));
}

// Stops a pending load and empties the preview in either case; with true it also gives up the
// choice, after which the bar's buttons find no file to act on.
void Popup_allega_esercizio::clear_img(bool flag)
{
    m_loader->cancel();
    m_picture = QImage();
    m_preview = QImage();
    anteprima_esercizio_mc->clear();
    if (!flag)
        return;
    if (scelta_item)
        scelta_item->unselect();
    scelta_item = nullptr;
    scelta_allegato.reset();
}

// Starts with an empty list, which fills as the user types. The folder toggles keep their state,
// ready for closeSearch.
void Popup_allega_esercizio::openSearch()
{
    touch_list->removeListItems();
    scelta_item = nullptr;
    cerca_btn->hide();
    cerca_input->clear();
    cerca_input->show();
    chiudi_cerca_btn->show();
    cerca_input->setFocus();
}

void Popup_allega_esercizio::searchChanged(const QString &typed)
{
    const QString text = typed.toLower();
    if (text != typed) {
        // setText moves the cursor to the end, so its place is saved and put back; a capital typed
        // in the middle of a word would otherwise send the next letter to the end.
        const int cursor = cerca_input->cursorPosition();
        cerca_input->setText(text);
        cerca_input->setCursorPosition(cursor);
    }
    lavImgsArr.clear();
    // An empty field leaves the list empty and the badges as they were, instead of matching every
    // file.
    if (!text.isEmpty()) {
        std::array<int, FOLDERS> counts{};
        for (int k = 0; k < FOLDERS; ++k) {
            const QList<QFileInfo> files = folderFiles(k);
            counts[k] = int(files.size());
            // When attaching, the boards are still counted for their badges, but their files stay
            // out of the results.
            if (m_attach && isBoard(k))
                continue;
            for (const QFileInfo &f : files)
                if (f.fileName().toLower().contains(text))
                    lavImgsArr.append(f);
        }
        showCounters(counts);
    }
    loadFileList();
}

void Popup_allega_esercizio::closeSearch()
{
    cerca_input->hide();
    chiudi_cerca_btn->hide();
    cerca_btn->show();
    // Drops the results and goes back to the folders whose toggles are on.
    reload_files();
}

// Turns the widget into the full gallery: it keeps the layer for popups and messages, shows the
// second page and connects its buttons. Call it once for each gallery, since a second call would
// connect everything again and each click would then act twice.
void Popup_allega_esercizio::init_buttons_frame2(QWidget *popupContainer, std::function<void()> back)
{
    m_popupContainer = popupContainer;
    galleria_buttons_sw->setCurrentIndex(1);
    // Wraps a member function in a click handler that runs through ErrorGuard under the given
    // name, which saves repeating the same lambda for each button.
    auto guard = [this](const char *where, void (Popup_allega_esercizio::*handler)()) {
        return [this, where, handler] { ErrorGuard::run(where, [&] { (this->*handler)(); }); };
    };
    connect(fullscreen_btn, &QPushButton::clicked, this, guard("fullscreen", &Popup_allega_esercizio::fullscreen));
    connect(infofile_btn, &QPushButton::clicked, this, guard("infofile", &Popup_allega_esercizio::infofile));
    connect(elimina_img_btn, &QPushButton::clicked, this, guard("elimina", &Popup_allega_esercizio::elimina));
    connect(image_condividi, &QPushButton::clicked, this, guard("condividi", &Popup_allega_esercizio::condividi));
    connect(rinomina_galleria, &QPushButton::clicked, this, [this] {
        // Without a chosen file no signal is sent, so the rename and move handlers can rely on a
        // file being there.
        if (scelta_allegato)
            emit renameRequested(*scelta_allegato);
    });
    connect(movefile_btn, &QPushButton::clicked, this, [this] {
        if (scelta_allegato)
            emit moveRequested(*scelta_allegato);
    });
    connect(carica_btn, &QPushButton::clicked, this, &Popup_allega_esercizio::uploadRequested);
    // The gallery listens to its own signals, so the request made by the button and the popup that
    // answers it stay separate steps.
    connect(this, &Popup_allega_esercizio::renameRequested, this, [this](const QFileInfo &file) {
        ErrorGuard::run("Popup_allega_esercizio::open_popup_rinomina", [&] { open_popup_rinomina(file); });
    });
    connect(this, &Popup_allega_esercizio::moveRequested, this, [this](const QFileInfo &file) {
        ErrorGuard::run("Popup_allega_esercizio::show_popup_move_lavagna_file",
                        [&] { show_popup_move_lavagna_file(file); });
    });
    connect(this, &Popup_allega_esercizio::uploadRequested, this,
            [this] { ErrorGuard::run("Popup_allega_esercizio::carica", [&] { carica(); }); });
    connect(Back_galleria, &QPushButton::clicked, this, [back] { ErrorGuard::run("Back_galleria", back); });
}

void Popup_allega_esercizio::renamed(const QFileInfo &file)
{
    // The choice follows the file to its new name, so the next action finds it on disk; the
    // preview stays, as the picture is the same.
    scelta_allegato = file;
    reload_files();
}

void Popup_allega_esercizio::fullscreen()
{
    // While m_cover is set a cover is already up, and a second tap does not stack another.
    if (!scelta_allegato || m_picture.isNull() || m_cover)
        return;
    m_cover = new FullscreenCover(m_picture, Qt::AlignCenter, this);
    m_cover->show();
    m_cover->raise();
}

void Popup_allega_esercizio::infofile()
{
    if (!scelta_allegato)
        return;
    QWidget *container = m_popupContainer ? m_popupContainer.data() : window();
    // Built at the first request and used again afterwards; set_info gives it the current file
    // each time.
    if (!m_info)
        m_info = new popup_infoimmagine(container);
    m_info->showOver(container);
    m_info->set_info(*scelta_allegato);
}

void Popup_allega_esercizio::elimina()
{
    if (!scelta_allegato)
        return;
    QWidget *container = m_popupContainer ? m_popupContainer.data() : window();
    // The question lies in the container, not in the gallery, so it can outlive this object; the
    // guarded pointer turns a late answer into nothing.
    QPointer<Popup_allega_esercizio> self(this);
    new Popup_si_annulla(container, DeleteQuestion, [self] {
        if (self)
            ErrorGuard::run("Popup_allega_esercizio::eliminaConfermato", [&] { self->eliminaConfermato(); });
    });
}

void Popup_allega_esercizio::eliminaConfermato()
{
    // Checked again because the choice may have been given up between the question and the answer.
    if (!scelta_allegato)
        return;
    // If the file cannot be removed, the list, the preview and the choice stay as they are.
    if (!QFile::remove(scelta_allegato->absoluteFilePath())) {
        App::timer_popup(messageHost(), DeleteError, 2000);
        return;
    }
    clear_img();
    reload_files();
    App::timer_popup(messageHost(), Deleted, 2000);
}

void Popup_allega_esercizio::condividi()
{
    if (!scelta_allegato || m_picture.isNull())
        return;
    // Passes on the picture as loaded, not the reduced preview, under the name of its file.
    App::share(messageHost(), m_picture, scelta_allegato->fileName());
}

namespace {
bool liesIn(const QFileInfo &file, const QString &folder)
{
    // Canonical paths resolve links and "..", so two spellings of one folder compare as equal:
    // "/a/x/../b" and "/a/b" are the same when both exist.
    return QFileInfo(file.absolutePath()).canonicalFilePath() == QFileInfo(folder).canonicalFilePath();
}
} // namespace

void Popup_allega_esercizio::open_popup_rinomina(const QFileInfo &file)
{
    QWidget *container = m_popupContainer ? m_popupContainer.data() : window();
    QPointer<Popup_allega_esercizio> self(this);
    // Here too the popup may outlast the gallery, so the new name is delivered only if the gallery
    // is still there.
    auto *popup = new Popup_rinomina_lavagna(file, [self](const QFileInfo &renamed) {
        if (self)
            ErrorGuard::run("Popup_allega_esercizio::renamed", [&] { self->renamed(renamed); });
    });
    popup->addTo(container);
}

// Pictures of the two boards stay where they are, each refusal with its own message. The file
// given here serves only for that check; move_to takes the one chosen at the moment a folder is
// tapped.
void Popup_allega_esercizio::show_popup_move_lavagna_file(const QFileInfo &file)
{
    if (liesIn(file, FileManager::getLavagnaModuliFolder())) {
        App::timer_popup(messageHost(), MSG_NO_MODULI, 2000);
        return;
    }
    if (liesIn(file, FileManager::getLavagnaTatticaFolder())) {
        App::timer_popup(messageHost(), MSG_NO_TATTICA, 2000);
        return;
    }
    QWidget *container = m_popupContainer ? m_popupContainer.data() : window();
    // The targets are connected only when the popup is created, so opening it again does not add a
    // second move_to to each button.
    if (!m_move) {
        m_move = new popup_cambiacartella(container);
        for (int i = 0; i < popup_cambiacartella::TARGETS; ++i)
            connect(m_move->targets[i], &QPushButton::clicked, this, [this, i] {
                ErrorGuard::run("Popup_allega_esercizio::move_to", [&] { move_to(popup_cambiacartella::folderOf(i)); });
            });
    }
    m_move->showOver(container);
}

void Popup_allega_esercizio::move_to(const QString &folder)
{
    // The popup closes whatever the outcome, so each message appears without it.
    if (m_move)
        m_move->chiudi();
    if (!scelta_allegato)
        return;
    const QFileInfo file = *scelta_allegato;
    // Moving a picture to the folder it is already in ends quietly; without this test the next one
    // would find the picture itself and report the name as taken.
    if (liesIn(file, folder))
        return;
    // The name is compared without its extension, and a picture already there under it stops the
    // move before anything on disk changes.
    if (Snapshot::exists(folder, StringUtility::cutJpgExtens(file.fileName()))) {
        App::timer_popup(messageHost(), MSG_GIA_PRESENTE, 2000);
        return;
    }
    const QString target = QDir(folder).filePath(file.fileName());
    if (!PictureMove::moveWithAttachments(file, target, false)) {
        App::timer_popup(messageHost(), Popup_rinomina_lavagna::MSG_ERRORE, 2000);
        return;
    }
    // Reached only after a successful move: the old path no longer exists, so the preview is
    // emptied before the folders are read again.
    clear_img();
    reload_files();
}

void Popup_allega_esercizio::carica()
{
    // The picker is created at the first upload and kept for later ones.
    if (!m_cameraRoll) {
        QPointer<Popup_allega_esercizio> self(this);
        m_cameraRoll = new MyCameraRoll(
            [self](const QImage &picture) {
                // The picture arrives some time after the request, when the gallery may be gone;
                // the save popup's own callback checks once more for the same reason.
                if (!self)
                    return;
                QWidget *stage = self->m_popupContainer ? self->m_popupContainer.data() : self->window();
                auto *popup = new Popup_salva_caricato(stage, picture, [self] {
                    if (self)
                        ErrorGuard::run("Popup_allega_esercizio::reload_files", [&] { self->reload_files(); });
                });
                popup->addTo(stage);
            },
            this);
    }
    m_cameraRoll->browseImage();
}

QObject *Popup_allega_esercizio::messageHost() const
{
    // Messages go to the popup layer when there is one and to the gallery itself otherwise. The
    // const_cast is needed because the method is const while its callers want a plain QObject
    // pointer.
    return m_popupContainer ? static_cast<QObject *>(m_popupContainer.data())
                            : static_cast<QObject *>(const_cast<Popup_allega_esercizio *>(this));
}
