#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

// Player photos as text for the database, and the scaling and placing of pictures in report frames.
// Photo text: the width as 4 big-endian bytes, then every pixel row by row as alpha, red, green, blue
// (not premultiplied), the whole buffer as one zlib stream written in Base64. The height is not stored.
// No picture is a null QImage and the empty text. Class-level only; nothing here raises.
class ImgUtility
{
public:
    ImgUtility() = delete;

    // Photo texts come in with restored and mailed backups, so their size is whatever the sender
    // chose, and every squad read decodes all of them. The application writes nothing bigger than
    // its largest photo frame, 525 x 700 (and halves that before storing it); a photo text is held to
    // twice that frame, on each side and in pixels, and one beyond it is no photo.
    static constexpr int PHOTO_MAX_SIDE = 2 * 700;
    static constexpr qint64 PHOTO_MAX_PIXELS = 2 * 525 * 700;

    // The empty text for a null picture or on any failure (a picture beyond the photo bounds, which
    // could never be read back, included).
    static QString BmpDataToString(const QImage &picture);
    // A picture in Format_ARGB32, or a null QImage for the empty text, any text that is no photo text
    // and any photo beyond the bounds. Inflates no more than the bounds allow for the stored width.
    static QImage StringToBmpData(const QString &text);

    // A new picture with an alpha channel, each side multiplied by the scale with its fraction dropped,
    // the source drawn into it smoothed; null when a side comes to 0.
    static QImage resize(const QImage &picture, double scale = 0.5);

    // Sizes the object's rectangle to fit inside the box, keeping its proportions (it enlarges as well
    // as shrinks); its position stays. An object without area is left as it is.
    static void adapt(QRectF &object, double boxWidth, double boxHeight);
    // Moves the object by half the free width and half the free height; callers place it at the box's
    // origin first.
    static void centre(QRectF &object, double boxWidth, double boxHeight);
};
