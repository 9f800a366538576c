#include "ImgUtility.h"

#include "CompressedText.h"
#include "SerializationError.h"

#include <QPainter>
#include <QtEndian>

#include <cmath>
#include <limits>

QString ImgUtility::BmpDataToString(const QImage &picture)
{
    if (picture.isNull())
        return QString(QLatin1String(""));
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const qint64 size = 4 + qint64(argb.width()) * argb.height() * 4;
    if (argb.isNull() || size > std::numeric_limits<qsizetype>::max())
        return QString(QLatin1String(""));
    QByteArray raw(qsizetype(size), Qt::Uninitialized);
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
    if (text.isEmpty())
        return QImage();
    QByteArray raw;
    try {
        raw = CompressedText::decode(text);
    } catch (const SerializationError &) {
        return QImage();
    }
    if (raw.size() < 4)
        return QImage();
    const uchar *in = reinterpret_cast<const uchar *>(raw.constData());
    const quint32 width = qFromBigEndian<quint32>(in);
    if (width == 0)
        return QImage();
    const qint64 height = (qint64(raw.size()) - 4) / 4 / width;
    if (height == 0 || width > quint32(std::numeric_limits<int>::max()) || height > std::numeric_limits<int>::max())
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
