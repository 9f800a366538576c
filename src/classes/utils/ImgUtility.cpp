#include "ImgUtility.h"

#include "CompressedText.h"
#include "SerializationError.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
bool withinPhotoBounds(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= ImgUtility::PHOTO_MAX_SIDE && height <= ImgUtility::PHOTO_MAX_SIDE &&
           width * height <= ImgUtility::PHOTO_MAX_PIXELS;
}

// The longest Base64 text a photo within the bounds can take: its raw bytes barely shrink at worst,
// and line breaks in the text are tolerated, so twice the Base64 of the raw bytes is ample.
constexpr qsizetype MaxPhotoText = (4 + ImgUtility::PHOTO_MAX_PIXELS * 4) / 3 * 4 * 2 + 1024;
} // namespace

QString ImgUtility::BmpDataToString(const QImage &picture)
{
    if (picture.isNull() || !withinPhotoBounds(picture.width(), picture.height()))
        return QString(QLatin1String(""));
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        return QString(QLatin1String(""));
    const qsizetype size = 4 + qsizetype(argb.width()) * argb.height() * 4;
    QByteArray raw(size, Qt::Uninitialized);
    uchar *out = reinterpret_cast<uchar *>(raw.data());
    qToBigEndian(quint32(argb.width()), out);
    out += 4;
    // A QRgb is 0xAARRGGBB, so its big-endian bytes are the stored alpha, red, green, blue.
    for (int y = 0; y < argb.height(); ++y) {
        qToBigEndian<quint32>(argb.constScanLine(y), argb.width(), out);
        out += qsizetype(argb.width()) * 4;
    }
    try {
        return CompressedText::encode(raw);
    } catch (const SerializationError &) {
        return QString(QLatin1String(""));
    }
}

QImage ImgUtility::StringToBmpData(const QString &text)
{
    if (text.isEmpty() || text.size() > MaxPhotoText)
        return QImage();
    QByteArray raw;
    try {
        const QByteArray compressed = CompressedText::fromBase64(text);
        // The width comes first: it fixes how many rows the bounds allow, and so how far to inflate.
        const QByteArray head = CompressedText::inflateHead(compressed, 4);
        const quint32 width = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(head.constData()));
        if (width == 0 || width > quint32(PHOTO_MAX_SIDE))
            return QImage();
        const qint64 rows = std::min<qint64>(PHOTO_MAX_SIDE, PHOTO_MAX_PIXELS / width);
        const qint64 rowBytes = qint64(width) * 4;
        // A last row short of its pixels is dropped, so it may be there too.
        raw = CompressedText::inflate(compressed, qsizetype(4 + rows * rowBytes + rowBytes - 1));
    } catch (const SerializationError &) {
        return QImage();
    }
    const uchar *in = reinterpret_cast<const uchar *>(raw.constData());
    const quint32 width = qFromBigEndian<quint32>(in);
    const qint64 height = (qint64(raw.size()) - 4) / 4 / width;
    if (!withinPhotoBounds(width, height))
        return QImage();
    QImage picture(int(width), int(height), QImage::Format_ARGB32);
    if (picture.isNull())
        return QImage();
    picture.fill(0);
    in += 4;
    for (int y = 0; y < picture.height(); ++y) {
        qFromBigEndian<quint32>(in, picture.width(), picture.scanLine(y));
        in += qsizetype(picture.width()) * 4;
    }
    return picture;
}

QImage ImgUtility::resize(const QImage &picture, double scale)
{
    if (picture.isNull() || !(scale > 0) || !std::isfinite(scale))
        return QImage();
    const double w = std::floor(picture.width() * scale);
    const double h = std::floor(picture.height() * scale);
    if (w < 1 || h < 1 || w > std::numeric_limits<int>::max() || h > std::numeric_limits<int>::max())
        return QImage();
    QImage result(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return QImage();
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    painter.drawImage(0, 0, picture);
    painter.end();
    return result;
}

void ImgUtility::adapt(QRectF &object, double boxWidth, double boxHeight)
{
    if (!(object.width() > 0) || !(object.height() > 0) || !(boxHeight > 0))
        return;
    const double r = object.width() / object.height();
    if (r > boxWidth / boxHeight)
        object.setSize(QSizeF(boxWidth, boxWidth / r));
    else
        object.setSize(QSizeF(boxHeight * r, boxHeight));
}

void ImgUtility::centre(QRectF &object, double boxWidth, double boxHeight)
{
    object.translate((boxWidth - object.width()) / 2, (boxHeight - object.height()) / 2);
}
