#pragma once

#include "entity/Stagione.h"
#include "popup_infoimmagine.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class FileGUI;
class FullscreenCover;
class GallerySortBar;
class PictureLoader;
class QLabel;
class QLineEdit;
class QPushButton;
class TouchList;
class TouchListItem;

// The season gallery: the pictures that the report pages saved into the open season's folder, filed
// in twelve categories by the beginning of their names. The folder is read once, when the gallery is
// made (once per visit of its screen); toggles, search and sort only regroup and reorder those rows,
// and rename and delete change them in place. The chosen picture stays chosen, with its preview, while
// the list changes around it; the buttons act on it even when its row is not listed.
class popup_allega_stagione_131 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PREVIEW_WIDTH = 960;
    static constexpr int PREVIEW_HEIGHT = 600;
    static constexpr int LIST_WIDTH = 400;
    static constexpr int LIST_HEIGHT = 680;
    static constexpr int CATEGORIES = 12;

    static inline const QString MSG_ILLEGGIBILE = QStringLiteral("Impossibile leggere le immagini della stagione");

    // The categories in the order their rules are tried.
    enum Key
    {
        PART_CONV,
        PART_FORM,
        PART_CONS,
        PART_RIS,
        ALLEN,
        STAT_STAG,
        STAT_ALLEN,
        STAT_PART,
        STAT_GIOC,
        ROSA,
        VALUT_GEN,
        VALUT_ATL
    };

    // The category of a file name (extension included, letter case counting); none for the names that
    // no report page gives, the team photo and the logo among them.
    static std::optional<Key> categoria(const QString &fileName);

    // Popups and timed messages go into the container; back runs the way home.
    popup_allega_stagione_131(QWidget *popupContainer, std::function<void()> back, QWidget *parent = nullptr);
    ~popup_allega_stagione_131() override;

    // One picture of the visit.
    struct Riga
    {
        QFileInfo file;
        QDateTime creato;
        QString nomeMinuscolo;
        Key categoria;
    };

    std::optional<Stagione> stag;
    std::vector<Riga> righe;
    // Indexes into righe, by category.
    std::array<QList<int>, CATEGORIES> itemsByFolder;
    std::array<bool, CATEGORIES> foldSelect1{};
    // The rows listed, indexes into righe in the order shown.
    QList<int> allItemsArr;
    // The chosen row, an index into righe, or -1.
    int scelta_item = -1;

    void switch_category(Key key);
    void handlelistItemSelected1(TouchListItem *item);
    void show_popup_info_file();
    void fullscreen_img2();
    void close_fullscreen();
    void open_popup_rinomina2();
    void rinomina_function(const QFileInfo &file);
    void elimina_img2();
    void cancella_immagine_galleria2();
    void image_condividi_action2();
    void cerca_start();
    void search_galleria(const QString &text);
    void cerca_stop();
    void galleria_to_home();
    void loadFileList1();

    std::optional<QFileInfo> sceltaFile() const;
    QStringList listedNames() const;
    QImage previewImage() const { return m_preview; }
    FullscreenCover *fullscreenCover() const;
    popup_infoimmagine *infoPopup() const { return m_info; }
    // The row of the file among the rows made now, or null.
    FileGUI *rowOf(const QString &fileName) const;

    std::array<QPushButton *, CATEGORIES> toggles{};
    std::array<QWidget *, CATEGORIES> counters{};
    std::array<QLabel *, CATEGORIES> num_tf{};
    QLabel *anteprima_img_mc;
    QWidget *galleria_cerca_mc;
    QPushButton *cerca_btn;
    QLineEdit *cerca_input;
    QPushButton *chiudi_cerca_btn;
    GallerySortBar *gal_sort_by;
    TouchList *touch_list;
    QPushButton *fullscreen_btn;
    QPushButton *infofile_btn;
    QPushButton *rinomina_galleria;
    QPushButton *elimina_img_btn;
    QPushButton *image_condividi;
    QPushButton *Back_galleria;

private:
    void reload_filesystem();
    void showCounters();
    void setToggleLook(int key, bool on);
    // The working set made of the rows of the categories switched on.
    void selectedCategories();
    void sortRows(QList<int> &rows) const;
    void clearPreview();
    void showPreview(bool read, const QImage &picture, const QImage &preview);
    QWidget *host() const;

    QPointer<QWidget> m_popupContainer;
    std::function<void()> m_back;
    QImage m_picture;
    QImage m_preview;
    PictureLoader *m_loader;
    QPointer<FullscreenCover> m_cover;
    QPointer<popup_infoimmagine> m_info;
};
