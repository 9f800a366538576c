#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes the pictures that the coach brings in (JPEG, PNG, GIF and whatever else Qt reads), by
// their content rather than their extension. Anything that is not a whole picture gives a null
// image: unreadable or truncated data, and pictures whose declared size would need more memory than
// AllocationLimitMb. Photos come upright (their orientation tag is applied).
class PictureDecoder
{
public:
    PictureDecoder() = delete;

    // Room for a 64-megapixel photo at 4 bytes a pixel.
    static constexpr int AllocationLimitMb = 256;

    static QImage fromFile(const QString &path);
    static QImage fromBytes(const QByteArray &bytes);
};
