/*
 * Stateless text helpers for names, picture file names and typed numbers. Prefixes and lengths are
 * measured with Qt's grapheme finder, so a cut never falls inside a letter made of several UTF-16
 * units. The name helpers build on this: getCognomeNomePunto capitalises through up1st, cuts with
 * firstChars and decides on the point with charCount.
 */
#include "StringUtility.h"

#include <QTextBoundaryFinder>

#include <limits>

namespace {
// Length in UTF-16 units of the first `count` graphemes.
qsizetype prefixLength(const QString &text, int count)
{
    if (count <= 0 || text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        // The finder answers -1 once it is past the end, so a text shorter than the count yields
        // its whole length.
        if (next < 0)
            return text.size();
        end = next;
    }
    return end;
}
} // namespace

QString StringUtility::trim(const QString &text)
{
    return text.trimmed();
}

QString StringUtility::up1st(const QString &text)
{
    const qsizetype first = prefixLength(text, 1);
    return text.left(first).toUpper() + text.mid(first).toLower();
}

QString StringUtility::getCognomeNomePunto(const QString &cognome, const QString &nome, int lettere)
{
    QString result = up1st(cognome);
    const QString name = up1st(nome);
    if (name.isEmpty())
        return result;
    result += QLatin1Char(' ') + firstChars(name, lettere);
    // With 1 letter "rossi" and "marco" give "Rossi M."; with 5 nothing is cut and the result is
    // "Rossi Marco".
    if (charCount(name) > lettere)
        result += QLatin1Char('.');
    return result;
}

QString StringUtility::cutJpgExtens(const QString &name)
{
    static const QString jpeg = QStringLiteral(".jpeg");
    static const QString jpg = QStringLiteral(".jpg");
    QString result = name;
    if (name.endsWith(jpeg, Qt::CaseSensitive))
        return result.remove(jpeg, Qt::CaseSensitive);
    // The ending only decides whether to cut; remove then takes out each occurrence, so
    // "a.jpg.b.jpg" becomes "a.b".
    if (name.endsWith(jpg, Qt::CaseSensitive))
        return result.remove(jpg, Qt::CaseSensitive);
    return result;
}

double StringUtility::getFloat(const QString &text)
{
    QString t = text;
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    // "1,5" reads as 1.5, while "1.234,5" turns into "1.234.5" and ends as NaN.
    if (comma >= 0)
        t[comma] = QLatin1Char('.');
    t = t.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? d : std::numeric_limits<double>::quiet_NaN();
}

QString StringUtility::firstChars(const QString &text, int count)
{
    return text.left(prefixLength(text, count));
}

int StringUtility::charCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    while (finder.toNextBoundary() >= 0)
        ++n;
    return n;
}
