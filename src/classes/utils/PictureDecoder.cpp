#include "PictureDecoder.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImageReader>

namespace {
// Qt's JPEG reader fills the missing rows of a cut-off file with grey and calls it a success. A
// whole file ends its last scan with the end-of-image marker; markers cannot occur inside the
// entropy-coded data, so the last start-of-scan must be followed by one.
bool jpegIsComplete(const QByteArray &bytes)
{
    const qsizetype scan = bytes.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
    return scan >= 0 && bytes.indexOf(QByteArrayView("\xFF\xD9", 2), scan + 2) >= 0;
}

bool within(QSize size, const PictureDecoder::Bounds &bounds)
{
    return size.width() <= bounds.maxSide && size.height() <= bounds.maxSide &&
           qint64(size.width()) * size.height() <= bounds.maxPixels;
}

// No compressed picture worth reading is larger than its pixels at 4 bytes each.
bool tooManyBytes(qint64 size, const PictureDecoder::Bounds &bounds)
{
    return size > bounds.maxPixels * 4 + 65536;
}

QImage decode(const QByteArray &bytes, const QString &what, const PictureDecoder::Bounds &bounds)
{
    if (tooManyBytes(bytes.size(), bounds)) {
        qDebug().noquote() << "picture: too many bytes:" << what;
        return QImage();
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(PictureDecoder::AllocationLimitMb);
    const QByteArray format = reader.format();
    if (format.isEmpty()) {
        qDebug().noquote() << "picture: not a picture:" << what;
        return QImage();
    }
    const QSize declared = reader.size();
    if (declared.isValid() && !within(declared, bounds)) {
        qDebug().noquote() << "picture: too large:" << what << declared;
        return QImage();
    }
    if ((format == "jpeg" || format == "jpg") && !jpegIsComplete(bytes)) {
        qDebug().noquote() << "picture: incomplete JPEG:" << what;
        return QImage();
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        qDebug().noquote() << "picture: cannot decode" << what << reader.errorString();
        return QImage();
    }
    // A format that declares no size is held to the bounds once decoded.
    if (!within(image.size(), bounds)) {
        qDebug().noquote() << "picture: too large:" << what << image.size();
        return QImage();
    }
    return image;
}
} // namespace

QImage PictureDecoder::fromFile(const QString &path, const Bounds &bounds)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "picture: cannot open" << path << file.errorString();
        return QImage();
    }
    if (tooManyBytes(file.size(), bounds)) {
        qDebug().noquote() << "picture: file too large:" << path;
        return QImage();
    }
    return decode(file.readAll(), path, bounds);
}

QImage PictureDecoder::fromBytes(const QByteArray &bytes, const Bounds &bounds)
{
    return decode(bytes, QStringLiteral("%1 bytes").arg(bytes.size()), bounds);
}
