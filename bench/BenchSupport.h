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
