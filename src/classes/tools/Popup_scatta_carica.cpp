/*
 * Lets the coach supply a picture of a fixed shape and keeps the current one in m_picture. The
 * constructor builds three full-stage pages, and showPage() makes one visible at a time. A chosen
 * file goes from the picker through rollImageSelected() into the crop layer, where zoom() and
 * nudge() place it and ok_carica() paints the crop window into an image. A camera shot goes
 * through init_camera() and connectCamera() to a live view that ok_scatta() renders. Both store
 * the image before calling the saved callback, and the camera must be released whenever the take
 * page is left.
 */
#include "Popup_scatta_carica.h"

#include "Platform.h"
#include "PlatformCamera.h"
#include "Symbols.h"
#include "tools/CameraView.h"
#include "tools/CropLayer.h"
#include "tools/MyCameraRoll.h"
#include "tools/PhotoArtFrame.h"
#include "tools/Popup_si_annulla.h"
#include "utils/ErrorGuard.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <stdexcept>

const QString Popup_scatta_carica::DELETE_QUESTION = QStringLiteral("Sei sicuro di voler eliminare l'immagine?");
const QString Popup_scatta_carica::CAMERA_WAITING = QStringLiteral("Collegamento alla fotocamera in corso…");

namespace {
struct KindInfo
{
    const char *name;
    // Divides CROP_HEIGHT to give the crop width, so a ratio of 1.0 gives a window of 700 by 700
    // and a larger ratio gives a narrower one.
    double ratio; // height / width
    int artFrame;
};

// A kind is accepted only if it has a row here. The special path of "lavagna" is chosen elsewhere
// by comparing the name, so renaming that row also means changing init_frame1(), ok_carica() and
// annulla_carica().
const KindInfo Kinds[] = {
    {"faccia", Symbols::FACCIA_RATIO, 1},
    {"squadra", Symbols::SQUADRA_RATIO, 2},
    {"logo", 1.0, 3},
    {"lavagna", Symbols::LAVAGNA_RATIO, 4},
};

constexpr int STAGE_W = OrvaldaStyle::STAGE_WIDTH;
constexpr int STAGE_H = OrvaldaStyle::STAGE_HEIGHT;
// Where the crop window and the camera picture are centred: the middle of the upper 700 points.
constexpr double CENTRE_X = 640;
constexpr double CENTRE_Y = 350;
// The preview's centre, in the left part of the preview card.
const QPointF PreviewOrigin(470, 400);
// Equals CROP_HEIGHT, so the crop window fills the stage from its top edge down to the bar, and
// CENTRE_Y is half of it. These values have to move together.
constexpr int BAR_TOP = 700;
constexpr int BUTTON_H = 64;
} // namespace

Popup_scatta_carica::Popup_scatta_carica(const QString &kind, const QImage &picture, Callback saved, Callback deleted,
                                         QWidget *parent)
    : QWidget(parent), m_kind(kind), m_picture(picture), m_saved(std::move(saved)), m_deleted(std::move(deleted))
{
    const KindInfo *info = nullptr;
    for (const KindInfo &k : Kinds)
        if (kind == QLatin1String(k.name))
            info = &k;
    // Thrown before any page is built, so an unknown kind leaves no half-made widgets, and the
    // divisions by the ratio below always have a value from the table.
    if (!info)
        throw std::invalid_argument("unknown photo kind " + kind.toStdString());
    m_ratio = info->ratio;
    m_artFrame = info->artFrame;
    m_cropWidth = CROP_HEIGHT / m_ratio;

    setObjectName(QStringLiteral("popup_scatta_carica"));
    setGeometry(0, 0, STAGE_W, STAGE_H);
    buildPreviewPage();
    buildLoadPage();
    buildTakePage();
    // Comes last because it touches widgets of the pages built above. For "lavagna" it already
    // opens the picker from inside the constructor.
    init_frame1();
}

Popup_scatta_carica::~Popup_scatta_carica()
{
    // The camera is a member while its view is a child widget, and C++ destroys members before
    // QWidget deletes its children. Without this call the view would outlive the camera whose raw
    // pointer it was given.
    releaseCamera();
}

QSize Popup_scatta_carica::pictureSize() const
{
    // The fraction of the width is cut off, not rounded: a ratio of 0.75 would give 933.33 and so
    // a picture 933 wide. The crop window itself keeps the real width.
    return QSize(int(m_cropWidth), int(CROP_HEIGHT));
}

QSizeF Popup_scatta_carica::previewSize() const
{
    return QSizeF(PREVIEW_HEIGHT / m_ratio, PREVIEW_HEIGHT);
}

QPushButton *Popup_scatta_carica::button(QWidget *page, const char *name, const QString &text,
                                         OrvaldaStyle::Variant variant, const QRect &geometry)
{
    // The geometry is in page coordinates. These equal stage coordinates, because each page starts
    // at the popup's top left corner.
    QPushButton *b = OrvaldaStyle::button(QLatin1String(name), text, variant, page);
    b->setGeometry(geometry);
    return b;
}

void Popup_scatta_carica::buildPreviewPage()
{
    m_previewPage = new QWidget(this);
    m_previewPage->setObjectName(QStringLiteral("pagina_anteprima"));
    m_previewPage->setGeometry(rect());
    m_previewPage->setAttribute(Qt::WA_StyledBackground);
    // The rules are bound to object names, so the backgrounds do not spread to the buttons and
    // other children of the page.
    m_previewPage->setStyleSheet(QStringLiteral("#pagina_anteprima { background: rgba(11, 22, 36, 150); }"
                                                "#sfondo_foto { background: %1; border-radius: 24px; }")
                                     .arg(OrvaldaStyle::color(OrvaldaStyle::Color::Surface).name()));
    auto *card = new QFrame(m_previewPage);
    card->setObjectName(QStringLiteral("sfondo_foto"));
    card->setGeometry(140, 130, 1000, 540);

    const QSizeF preview = previewSize();
    // The widget is 24 points larger than the preview on each side, and the preview starts at (24,
    // 24) inside it. A square preview of 350 points thus gives a widget at (271, 201), 398 points
    // wide and high, with the picture still centred on PreviewOrigin.
    const QRectF around(PreviewOrigin.x() - preview.width() / 2 - 24, PreviewOrigin.y() - preview.height() / 2 - 24,
                        preview.width() + 48, preview.height() + 48);
    m_anteprima = new PhotoArtFrame(PhotoArtFrame::Role::Preview, QRectF(QPointF(24, 24), preview), m_previewPage);
    m_anteprima->setGeometry(around.toAlignedRect());
    m_anteprima->setFrame(m_artFrame);

    const int x = 810, w = 290, gap = 22;
    // Centres the column of four buttons on the preview's height: 4 * 64 + 3 * 22 = 322, half is
    // 161, so it starts at 239 and ends at 561, around 400.
    const int top = int(PreviewOrigin.y()) - (4 * BUTTON_H + 3 * gap) / 2;
    auto *carica = button(m_previewPage, "goto_carica_btn", QStringLiteral("Carica immagine"),
                          OrvaldaStyle::Variant::Primary, QRect(x, top, w, BUTTON_H));
    auto *scatta = button(m_previewPage, "goto_scatta_btn", QStringLiteral("Scatta foto"),
                          OrvaldaStyle::Variant::Primary, QRect(x, top + (BUTTON_H + gap), w, BUTTON_H));
    auto *elimina = button(m_previewPage, "elimina_btn", QStringLiteral("Elimina"), OrvaldaStyle::Variant::Danger,
                           QRect(x, top + 2 * (BUTTON_H + gap), w, BUTTON_H));
    auto *esci = button(m_previewPage, "esci_btn", QStringLiteral("Chiudi"), OrvaldaStyle::Variant::Neutral,
                        QRect(x, top + 3 * (BUTTON_H + gap), w, BUTTON_H));
    connect(carica, &QPushButton::clicked, this, [this] { goto_carica(); });
    connect(scatta, &QPushButton::clicked, this, [this] { goto_scatta(); });
    connect(elimina, &QPushButton::clicked, this, [this] { elimina_foto_request(); });
    connect(esci, &QPushButton::clicked, this, [this] { esci_popup(); });
}

void Popup_scatta_carica::buildLoadPage()
{
    m_loadPage = new QWidget(this);
    m_loadPage->setObjectName(QStringLiteral("pagina_carica"));
    m_loadPage->setGeometry(rect());
    // Sibling widgets stack in the order they are made, so the picture layer has to come before
    // the mask, and the mask before the bar. The layer covers the whole stage, which makes its
    // coordinates stage coordinates, as ok_carica() relies on.
    m_bmpBack = new CropLayer(m_loadPage);
    m_bmpBack->setGeometry(rect());
    const QRectF window(CENTRE_X - m_cropWidth / 2, 0, m_cropWidth, CROP_HEIGHT);
    m_rolledMask = new PhotoArtFrame(PhotoArtFrame::Role::CropMask, window, m_loadPage);
    m_rolledMask->setGeometry(0, 0, STAGE_W, BAR_TOP);

    auto *bar = new QFrame(m_loadPage);
    bar->setObjectName(QStringLiteral("barra_carica"));
    bar->setGeometry(0, BAR_TOP, STAGE_W, STAGE_H - BAR_TOP);
    bar->setStyleSheet(
        QStringLiteral("#barra_carica { background: %1; }").arg(OrvaldaStyle::color(OrvaldaStyle::Color::Dark).name()));

    const int y = BAR_TOP + (STAGE_H - BAR_TOP - BUTTON_H) / 2;
    struct Tool
    {
        const char *name;
        const char *icon;
        std::function<void()> action;
    };
    const Tool tools[] = {
        {"zoom_out", "zoom_out", [this] { zoom(-1); }},
        {"zoom_in", "zoom_in", [this] { zoom(1); }},
        {"logo_left_btn", "left", [this] { nudge(-MOVE_STEP, 0); }},
        {"logo_up_btn", "up", [this] { nudge(0, -MOVE_STEP); }},
        {"logo_down_btn", "down", [this] { nudge(0, MOVE_STEP); }},
        {"logo_right_btn", "right", [this] { nudge(MOVE_STEP, 0); }},
    };
    int x = 28;
    for (const Tool &t : tools) {
        auto *b = button(m_loadPage, t.name, QString(), OrvaldaStyle::Variant::Primary, QRect(x, y, 76, BUTTON_H));
        b->setIcon(PhotoArtFrame::icon(QLatin1String(t.icon)));
        b->setIconSize(QSize(40, 40));
        // The connection keeps its own copy of the action, so the local array may go out of scope
        // when this method returns.
        connect(b, &QPushButton::clicked, this, t.action);
        // The string_view makes this a comparison of text, not of pointers. The wider step leaves
        // a gap of 40 instead of 12 points after the zoom pair, putting the buttons at 28, 116,
        // 232, 320, 408 and 496.
        x += t.name == std::string_view("zoom_in") ? 116 : 88;
    }
    auto *annulla = button(m_loadPage, "annulla_carica_btn", QStringLiteral("Annulla"), OrvaldaStyle::Variant::Neutral,
                           QRect(820, y, 200, BUTTON_H));
    auto *ok = button(m_loadPage, "ok_carica_btn", QStringLiteral("OK"), OrvaldaStyle::Variant::Confirm,
                      QRect(1044, y, 208, BUTTON_H));
    connect(annulla, &QPushButton::clicked, this, [this] { annulla_carica(); });
    connect(ok, &QPushButton::clicked, this, [this] { ok_carica(); });
}

void Popup_scatta_carica::buildTakePage()
{
    m_takePage = new QWidget(this);
    m_takePage->setObjectName(QStringLiteral("pagina_scatta"));
    m_takePage->setGeometry(rect());
    const QRectF window(CENTRE_X - m_cropWidth / 2, 0, m_cropWidth, CROP_HEIGHT);
    m_backCamera = new PhotoArtFrame(PhotoArtFrame::Role::CameraSurround, window, m_takePage);
    m_backCamera->setGeometry(0, 0, STAGE_W, BAR_TOP);

    m_errore = new QLabel(m_takePage);
    m_errore->setObjectName(QStringLiteral("errore_camera_tf"));
    m_errore->setAlignment(Qt::AlignCenter);
    m_errore->setWordWrap(true);
    // Error texts come from the platform and from exceptions, so they are shown literally and
    // never read as markup.
    m_errore->setTextFormat(Qt::PlainText);
    m_errore->setGeometry(int(CENTRE_X) - 320, 200, 640, 300);
    m_errore->setStyleSheet(QStringLiteral("color: white; font-size: 22px;"));
    m_errore->setText(CAMERA_WAITING);

    auto *bar = new QFrame(m_takePage);
    bar->setObjectName(QStringLiteral("barra_scatta"));
    bar->setGeometry(0, BAR_TOP, STAGE_W, STAGE_H - BAR_TOP);
    bar->setStyleSheet(
        QStringLiteral("#barra_scatta { background: %1; }").arg(OrvaldaStyle::color(OrvaldaStyle::Color::Dark).name()));
    const int y = BAR_TOP + (STAGE_H - BAR_TOP - BUTTON_H) / 2;
    auto *annulla = button(m_takePage, "annulla_scatta_btn", QStringLiteral("Annulla"), OrvaldaStyle::Variant::Neutral,
                           QRect(820, y, 200, BUTTON_H));
    auto *ok = button(m_takePage, "ok_scatta_btn", QStringLiteral("Scatta"), OrvaldaStyle::Variant::Confirm,
                      QRect(1044, y, 208, BUTTON_H));
    connect(annulla, &QPushButton::clicked, this, [this] { annulla_scatta(); });
    connect(ok, &QPushButton::clicked, this, [this] { ok_scatta(); });
}

void Popup_scatta_carica::showPage(Page page)
{
    // Also read by the late camera permission answer, which connects only while this still says
    // Take.
    m_page = page;
    m_previewPage->setVisible(page == Page::Preview);
    m_loadPage->setVisible(page == Page::Load);
    m_takePage->setVisible(page == Page::Take);
}

void Popup_scatta_carica::init_frame1()
{
    // A board background has no preview page, so every return to the start leads to the picker
    // again.
    if (m_kind == QLatin1String("lavagna")) {
        goto_carica();
        return;
    }
    showPage(Page::Preview);
    set_anteprima(m_picture);
}

void Popup_scatta_carica::set_anteprima(const QImage &picture)
{
    // Replaces the current picture without calling the saved callback. init_frame1() passes
    // m_picture itself, which is harmless because assigning a QImage to itself changes nothing.
    m_picture = picture;
    m_anteprima->setPreview(picture);
}

void Popup_scatta_carica::goto_carica()
{
    showPage(Page::Load);
    m_rolledMask->setFrame(m_artFrame);
    // Made at the first visit and then reused. The popup is its parent and deletes it.
    if (!m_picker)
        m_picker = new MyCameraRoll([this](const QImage &picture) { rollImageSelected(picture); }, this);
    m_picker->browseImage();
}

void Popup_scatta_carica::rollImageSelected(const QImage &picture)
{
    // An empty result leaves the earlier picture and its proportion in place, and the width test
    // protects the division below.
    if (picture.isNull() || picture.width() <= 0)
        return;
    m_proportion = double(picture.height()) / picture.width();
    double w, h;
    // A landscape picture is fitted to the window's width, any other to its height. In the square
    // window 1600 by 900 becomes 700 by 393.75, leaving bands above and below, while 600 by 1200
    // becomes 350 by 700, leaving bands at the sides.
    if (picture.width() > picture.height()) {
        w = m_cropWidth;
        h = m_cropWidth * m_proportion;
    } else {
        h = CROP_HEIGHT;
        w = CROP_HEIGHT / m_proportion;
    }
    // The vertical centre 400 - 50 is CENTRE_Y written out, so a change to that constant must be
    // made here too.
    m_bmpBack->setPicture(picture, QRectF(CENTRE_X - w / 2, 400 - h / 2 - 50, w, h));
}

void Popup_scatta_carica::zoom(int steps)
{
    if (!m_bmpBack->hasPicture())
        return;
    const QRectF r = m_bmpBack->pictureRect();
    // The step changes the width and the height follows from the proportion, then half of each
    // growth is taken off the position so that the centre stays put. From 700 by 393.75 one step
    // in gives 720 by 405, moved by -10 and -5.625.
    const double w = r.width() + steps * ZOOM_STEP;
    const double h = w * m_proportion;
    m_bmpBack->setPictureRect(QRectF(r.x() - (w - r.width()) / 2, r.y() - (h - r.height()) / 2, w, h));
}

void Popup_scatta_carica::nudge(double dx, double dy)
{
    if (m_bmpBack->hasPicture())
        m_bmpBack->moveHolder(QPointF(dx, dy));
}

void Popup_scatta_carica::ok_carica()
{
    // With no picture placed, OK acts like cancel: nothing is stored and the saved callback is not
    // called.
    if (m_bmpBack->hasPicture()) {
        // What the crop window shows, one pixel per point, white where the picture does not reach.
        QImage shot(pictureSize(), QImage::Format_RGB32);
        shot.fill(Qt::white);
        QPainter painter(&shot);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setClipRect(QRectF(0, 0, m_cropWidth, CROP_HEIGHT));
        // Brings the window's left edge to x = 0 of the image. For a square window that edge is at
        // 640 - 350 = 290, so everything is shifted left by 290.
        painter.translate(-(CENTRE_X - m_cropWidth / 2), 0);
        m_bmpBack->paintContent(painter);
        painter.end();
        // Stored before the callback, because the opener fetches the new picture from inside it.
        // The callback may be empty, and calling an empty std::function would throw.
        m_picture = shot;
        if (m_saved)
            m_saved();
    }
    if (m_kind == QLatin1String("lavagna"))
        esci_popup();
    else
        init_frame1();
}

void Popup_scatta_carica::annulla_carica()
{
    if (m_kind == QLatin1String("lavagna"))
        esci_popup();
    else
        init_frame1();
}

void Popup_scatta_carica::goto_scatta()
{
    showPage(Page::Take);
    // An earlier visit may have left an error in the label or hidden it, so both text and
    // visibility are reset.
    m_errore->setText(CAMERA_WAITING);
    m_errore->show();
    init_camera();
}

void Popup_scatta_carica::init_camera()
{
    Platform &platform = Platform::instance();
    // The step code goes into error messages and cameraStep(), so each one is set before the
    // action it stands for.
    m_step = QStringLiteral("100");
    if (!platform.hasCameraSupport()) {
        show_error(QStringLiteral("Camera non trovata"));
        return;
    }
    try {
        m_step = QStringLiteral("101");
        releaseCamera();
        m_camera = platform.defaultCamera();
        if (m_camera)
            connect(m_camera.get(), &PlatformCamera::errorOccurred, this, [this](const QString &t) { show_error(t); });
        m_step = QStringLiteral("102");
        if (!platform.cameraAccessGranted()) {
            m_step = QStringLiteral("103");
            if (!m_camera) {
                show_error(QStringLiteral("Camera non trovata"));
                return;
            }
            // The answer may arrive after the popup is gone, so it holds a guarded pointer instead
            // of a bare this.
            QPointer<Popup_scatta_carica> self(this);
            auto answer = [self](bool granted) {
                if (!self)
                    return;
                ErrorGuard::run("Popup_scatta_carica: camera access", [&] {
                    if (granted) {
                        self->m_step = QStringLiteral("104");
                        // An answer that comes after the coach left the take page has nothing to show.
                        if (self->m_page == Page::Take)
                            self->connectCamera();
                    } else {
                        self->m_step = QStringLiteral("105");
                        self->show_error(QStringLiteral("Permission denied"));
                    }
                });
            };
            // Set before the request, so a later answer can overwrite it with 104 or 105. Until
            // then the connecting text stays on the page.
            m_step = QStringLiteral("106");
            QString error;
            if (!platform.requestCameraAccess(answer, &error))
                show_error(QStringLiteral("Pending request - ") + error);
            return;
        }
        m_step = QStringLiteral("107");
        connectCamera();
        // Reached even when connectCamera() has caught an error, whose text already carries the
        // inner step. Camera errors arriving later show 108 on this path, but the inner step when
        // access was granted through the request.
        m_step = QStringLiteral("108");
    } catch (const std::exception &e) {
        show_error(QString::fromUtf8(e.what()));
    }
}

void Popup_scatta_carica::connectCamera()
{
    if (!Platform::instance().hasCameraSupport() || !m_camera) {
        show_error(QStringLiteral("Camera non trovata"));
        return;
    }
    try {
        m_step = QStringLiteral("1");
        m_step = QStringLiteral("2");
        m_camera->setCaptureMode(pictureSize(), CAMERA_FPS);
        m_step = QStringLiteral("3");
        // Deleting a null view does nothing, and the QPointer clears itself, so a repeated
        // connection never leaves two views.
        delete m_video;
        m_video = new CameraView(pictureSize(), m_backCamera);
        m_step = QStringLiteral("4");
        m_step = QStringLiteral("5");
        m_video->move(QPoint(int(CENTRE_X) - m_video->width() / 2, int(CENTRE_Y) - m_video->height() / 2));
        m_video->setCamera(m_camera.get());
        m_camera->start();
        m_step = QStringLiteral("6");
        m_backCamera->setFrame(m_artFrame);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        m_video->show();
        m_step = QStringLiteral("7");
        m_errore->hide();
    } catch (const std::exception &e) {
        show_error(QString::fromUtf8(e.what()));
    }
}

// Builds the message from the step and the text: without camera support init_camera() yields
// "(-100: Camera non trovata)".
void Popup_scatta_carica::show_error(const QString &text)
{
    // In place of the connecting text, and of an earlier error: the page says one thing.
    m_errore->setText(QStringLiteral("(-") + m_step + QStringLiteral(": ") + text + QLatin1Char(')'));
    m_errore->show();
    m_errore->raise();
}

void Popup_scatta_carica::ok_scatta()
{
    // Until a view exists, while access is pending or after a failed start, the button does
    // nothing and the page stays.
    if (!m_camera || !m_video)
        return;
    QImage shot(m_video->size(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    // The photo is what the live view shows, at the view's size. Without the window background
    // flag, parts the view does not paint keep the white fill. It has to run before
    // releaseCamera() deletes the view.
    m_video->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    m_picture = shot;
    releaseCamera();
    if (m_saved)
        m_saved();
    init_frame1();
}

void Popup_scatta_carica::annulla_scatta()
{
    releaseCamera();
    init_frame1();
}

// The camera is let go whenever the take page is left, so that it does not stay on behind the
// preview; the next visit sets it up afresh.
void Popup_scatta_carica::releaseCamera()
{
    // The view goes first because it holds a raw pointer to the camera. Both steps accept null, so
    // calling this repeatedly is fine.
    delete m_video;
    m_camera.reset();
}

void Popup_scatta_carica::elimina_foto_request()
{
    if (m_picture.isNull())
        return;
    QPointer<Popup_scatta_carica> self(this);
    (new Popup_si_annulla(this, DELETE_QUESTION))->onSi([self] {
        if (self)
            self->elimina_foto();
    });
}

void Popup_scatta_carica::elimina_foto()
{
    m_anteprima->setPreview(QImage());
    if (m_deleted)
        m_deleted();
    // Cleared after the callback, so the opener can still read the deleted picture from inside it.
    m_picture = QImage();
}

void Popup_scatta_carica::esci_popup()
{
    hide();
}
