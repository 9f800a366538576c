#pragma once

#include <QByteArray>
#include <QImage>

// Baseline JFIF encoding through libjpeg. The picture is flattened on opaque white first, so
// transparent pixels come out white. Quality is clamped to 1..100.
class JpegEncoder
{
public:
    JpegEncoder() = delete;
    // Empty on failure.
    static QByteArray encode(const QImage &picture, int quality);
};
