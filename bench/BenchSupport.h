#pragma once

// What the benchmark programs share: a platform whose folders live under one root, and the line
// that prints a series of timings.
#include "Platform.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

class BenchPlatform : public Platform
{
public:
    explicit BenchPlatform(const QString &root) : m_root(root) {}
    QString documentsFolder() const override { return QDir(m_root).filePath(QStringLiteral("Documents")); }
    QString dataFolder() const override { return QDir(m_root).filePath(QStringLiteral("data")); }

private:
    QString m_root;
};

// Mean, median and maximum of the timings in milliseconds.
inline void report(const char *what, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    std::printf("%-44s runs %4zu  mean %7.3f ms  median %7.3f ms  max %7.3f ms\n", what, ms.size(), sum / ms.size(),
                ms[ms.size() / 2], ms.back());
}

inline double medianOf(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A figure beside its floor, both measured in every run of this process one right after the other:
// their medians, and the median of the run-by-run ratios (so that a slow moment of the machine
// weighs on both sides of a ratio alike). `target` is the ratio the figure must stay within, 0 for none.
inline double reportPaired(const char *what, const std::vector<double> &figure, const std::vector<double> &floor,
                           double target)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < figure.size() && i < floor.size(); ++i)
        ratios.push_back(floor[i] > 0 ? figure[i] / floor[i] : 0);
    const double ratio = medianOf(ratios);
    std::printf("%-44s %8.2f ms  floor %8.2f ms  ratio %6.2f x", what, medianOf(figure), medianOf(floor), ratio);
    if (target > 0)
        std::printf("  (target %.1f x: %s)", target, ratio <= target ? "met" : "NOT met");
    std::printf("\n");
    return ratio;
}
