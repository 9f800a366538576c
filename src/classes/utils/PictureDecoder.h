#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes the pictures that the coach brings in (JPEG, PNG, GIF and whatever else Qt reads), by
// their content rather than their extension. Anything that is not a whole picture gives a null
// image: unreadable or truncated data, and pictures whose declared size is beyond the caller's bounds
// (at most what AllocationLimitMb holds). Photos come upright (their orientation tag is applied).
class PictureDecoder
{
public:
    PictureDecoder() = delete;

    // Room for a 64-megapixel photo at 4 bytes a pixel.
    static constexpr int AllocationLimitMb = 256;

    // The largest picture a caller takes: on each side and in pixels.
    struct Bounds
    {
        int maxSide;
        qint64 maxPixels;
    };
    // Any picture the coach brings in (a camera's photo to be cropped): up to the allocation limit.
    static constexpr Bounds ANY_PICTURE{1 << 16, qint64(AllocationLimitMb) * 1024 * 1024 / 4};
    // The coach photo, the team photo and the logo are files the application wrote itself from a crop
    // window of its 1280 x 800 stage; a file under those names may have come with someone else's
    // folder, and one beyond twice the stage is refused before it is decoded.
    static constexpr Bounds SAVED_PHOTO{2 * 1280, qint64(2) * 1280 * 800};

    static QImage fromFile(const QString &path, const Bounds &bounds = ANY_PICTURE);
    static QImage fromBytes(const QByteArray &bytes, const Bounds &bounds = ANY_PICTURE);
};
