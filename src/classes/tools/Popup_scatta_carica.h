#pragma once

#include "styles/OrvaldaStyle.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class CameraView;
class CropLayer;
class MyCameraRoll;
class PhotoArtFrame;
class PlatformCamera;
class QLabel;
class QPushButton;

// The one popup through which the coach gives the application a picture of a fixed shape: a photo
// from the camera, or an existing picture chosen with the picture picker and placed by hand in a
// crop window of that shape. It also shows the current picture and deletes it (after asking).
// It covers the 1280x800 stage from its top left and writes nothing itself: each new picture goes
// to the opener through the saved callback (the opener reads getBitmapData()), a deletion through
// the deleted callback. The opener adds it over its screen (PopupLayer::add) and keeps it; closing
// only hides it, and the next showing finds it as it was left: on the preview page, with its
// picture, its picker and the chosen picture where it was placed.
//
// The kind fixes the shape: "faccia" (a face, 4:3 portrait), "squadra" (a team photo), "logo"
// (square) and "lavagna" (a board background, which never shows the preview page: it opens on the
// load page, and OK or cancel closes it).
class Popup_scatta_carica : public QWidget
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    static constexpr double CROP_HEIGHT = 700;
    static constexpr double PREVIEW_HEIGHT = 350;
    static constexpr double ZOOM_STEP = 20;
    static constexpr double MOVE_STEP = 10;
    static constexpr int CAMERA_FPS = 25;
    static const QString DELETE_QUESTION;
    static const QString CAMERA_WAITING;

    enum class Page
    {
        Preview,
        Load,
        Take
    };

    // Raises std::invalid_argument for a kind that is not one of the four.
    Popup_scatta_carica(const QString &kind, const QImage &picture, Callback saved, Callback deleted,
                        QWidget *parent = nullptr);
    ~Popup_scatta_carica() override;

    // Back to the preview page with the current picture; for "lavagna" straight to the load page.
    void init_frame1();
    void set_anteprima(const QImage &picture);
    QImage getBitmapData() const { return m_picture; }

    QString kind() const { return m_kind; }
    // The crop window's width (real) and the size of every picture handed over.
    double cropWidth() const { return m_cropWidth; }
    QSize pictureSize() const;
    QSizeF previewSize() const;
    int artFrame() const { return m_artFrame; }
    Page page() const { return m_page; }
    CropLayer *cropLayer() const { return m_bmpBack; }
    QString cameraStep() const { return m_step; }

private:
    void buildPreviewPage();
    void buildLoadPage();
    void buildTakePage();
    QPushButton *button(QWidget *page, const char *name, const QString &text, OrvaldaStyle::Variant variant,
                        const QRect &geometry);
    void showPage(Page page);

    void goto_carica();
    void rollImageSelected(const QImage &picture);
    void zoom(int steps);
    // An arrow button: moves the holder by one step.
    void nudge(double dx, double dy);
    void ok_carica();
    void annulla_carica();
    void goto_scatta();
    void init_camera();
    void connectCamera();
    void show_error(const QString &text);
    void ok_scatta();
    void annulla_scatta();
    void releaseCamera();
    void elimina_foto_request();
    void elimina_foto();
    void esci_popup();

    QString m_kind;
    double m_ratio = 1;
    double m_cropWidth = 0;
    int m_artFrame = 1;
    Page m_page = Page::Preview;

    QImage m_picture;
    Callback m_saved;
    Callback m_deleted;

    MyCameraRoll *m_picker = nullptr;
    double m_proportion = 1;

    std::unique_ptr<PlatformCamera> m_camera;
    QPointer<CameraView> m_video;
    QString m_step;

    QWidget *m_previewPage = nullptr;
    QWidget *m_loadPage = nullptr;
    QWidget *m_takePage = nullptr;
    PhotoArtFrame *m_anteprima = nullptr;
    CropLayer *m_bmpBack = nullptr;
    PhotoArtFrame *m_rolledMask = nullptr;
    PhotoArtFrame *m_backCamera = nullptr;
    QLabel *m_errore = nullptr;
};
