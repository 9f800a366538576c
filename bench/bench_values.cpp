// Prints how long the stored value forms take: an evaluation structure with 30 marks through
// serialize/deserialize, and the photo text of a 525 x 700 photo both ways.
#include "Symbols.h"
#include "utils/ImgUtility.h"
#include "utils/MyDict.h"
#include "utils/SerializationUtils.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {
// Marks as a player's form leaves them: height and weight, then one mark per item, 30 values in all.
MyDict marks()
{
    MyDict d;
    d.set(QStringLiteral("0"), QVariantList{178, 71});
    // 4 + 7 + 7 + 10 = 28 marks, which with height and weight make the 30 values. The lists are
    // stored under "1" to "4", after the "0" above.
    const int perCategory[] = {4, 7, 7, 10};
    double mark = 2.0;
    for (int c = 0; c < 4; ++c) {
        QVariantList values;
        for (int i = 0; i < perCategory[c]; ++i) {
            values.append(mark);
            // Half steps from 2.0 to 10.0, then from 2.0 again, which is a cycle of 17 values. The
            // mark runs on across the categories: the second starts at 4.0, and the fourth, after
            // 18 marks, at 2.5.
            mark = mark >= 10 ? 2.0 : mark + 0.5;
        }
        d.set(QString::number(c + 1), values);
    }
    return d;
}

// Something like a face photo for zlib: smooth gradients, shapes and sensor noise.
QImage photo()
{
    QImage img(525, 700, QImage::Format_ARGB32);
    // A fixed seed gives the same noise, and so the same photo, at each run. The unsigned
    // arithmetic below wraps at 32 bits, which the generator relies on.
    quint32 seed = 12345;
    for (int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top two bits give 0 to 3, so the noise is -2 to 1. The high bits are taken
            // because the low bits of such a generator repeat after short periods.
            const int noise = int(seed >> 30) - 2;
            // qBound keeps each channel in a byte's range: at x = 0 with noise -2 the red would be
            // -2 and becomes 0. qRgb sets the alpha to 255.
            line[x] = qRgb(qBound(0, x * 255 / 525 + noise, 255), qBound(0, y * 255 / 700 + noise, 255),
                           qBound(0, 128 + noise, 255));
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor::fromHsv((i * 37) % 360, 180, 200, 160));
        p.drawEllipse(QPointF((i * 53) % 525, (i * 97) % 700), 30 + i, 20 + i);
    }
    return img;
}

// Times the whole batch with one clock and divides, so that reading the clock weighs little on
// short calls. 2000 runs in 50 ms give 50,000,000 / 1000 / 2000 = 25 us. runs must be above zero.
template <typename F> double microsPerRun(int runs, F f)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i)
        f();
    return double(t.nsecsElapsed()) / 1000.0 / runs;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);

    const MyDict structure = Symbols::VALUTAZIONI();
    const MyDict m = marks();
    const QString structureText = SerializationUtils::serialize(structure);
    const QString marksText = SerializationUtils::serialize(m);
    const int runs = 2000;
    const double structureUs = microsPerRun(runs, [&] {
        const QString s = SerializationUtils::serialize(structure);
        const MyDict back = MyDict::fromVariant(SerializationUtils::deserialize(s));
        // A round trip that loses entries stops the bench, so that its time is never printed. The
        // entry counts are compared, not the values.
        if (back.size() != structure.size())
            std::abort();
    });
    const double marksUs = microsPerRun(runs, [&] {
        const QString s = SerializationUtils::serialize(m);
        const MyDict back = MyDict::fromVariant(SerializationUtils::deserialize(s));
        if (back.size() != m.size())
            std::abort();
    });
    std::printf("evaluation structure (%d chars): serialize + deserialize %.1f us\n", int(structureText.size()),
                structureUs);
    std::printf("marks, 30 values (%d chars): serialize + deserialize %.1f us\n", int(marksText.size()), marksUs);

    const QImage picture = photo();
    QString text;
    const int photoRuns = 20;
    // The text of the last encoding stays in text and is what the decoding below reads, so the
    // order of the two matters.
    const double encodeUs = microsPerRun(photoRuns, [&] { text = ImgUtility::BmpDataToString(picture); });
    QImage back;
    const double decodeUs = microsPerRun(photoRuns, [&] { back = ImgUtility::StringToBmpData(text); });
    // The photo has to come back pixel for pixel; this is compared once, after the timing.
    if (back != picture)
        std::abort();
    std::printf("photo text 525x700 (%d chars): encode %.2f ms, decode %.2f ms\n", int(text.size()), encodeUs / 1000.0,
                decodeUs / 1000.0);
    return 0;
}
