/*
 * Turns JSON resources into ContentPage values. load() takes the file's object from a cache that
 * parses on first use, picks the page by its key and fills the sections in display order. Missing
 * or wrongly typed fields become empty values or defaults, so a page can be partly filled without
 * an error.
 */
#include "ContentPage.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {
QJsonObject parseFile(const QString &file)
{
    QFile in(QStringLiteral(":/content/%1.json").arg(file));
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "no content file" << in.fileName();
        return QJsonObject();
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
    // Valid JSON whose top level is an array is refused here too, since pages are looked up by
    // key.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning().noquote() << "content file" << in.fileName() << "does not parse:" << error.errorString() << "at"
                             << error.offset;
        return QJsonObject();
    }
    return doc.object();
}

// The files are resources and never change during a run: each is parsed once.
QJsonObject readFile(const QString &file)
{
    // A file that failed is kept as an empty object as well, so its warning appears once and it is
    // not tried again during the run.
    static QHash<QString, QJsonObject> parsed;
    auto it = parsed.constFind(file);
    if (it == parsed.constEnd())
        it = parsed.insert(file, parseFile(file));
    return *it;
}

QStringList strings(const QJsonValue &value)
{
    // A value that is not an array gives an empty list; an entry that is not a string still takes
    // its place, as an empty string.
    QStringList list;
    for (const QJsonValue &v : value.toArray())
        list.append(v.toString());
    return list;
}
// The cards of an object and their columns; the heading is the caller's.
ContentSection section(const QJsonObject &o)
{
    ContentSection s;
    // Without a usable number there are 2 columns; others are held to 1 to 4, so 0 becomes 1 and 9
    // becomes 4. The view divides by this value, so it must not be zero.
    s.colonne = qBound(1, o.value(QLatin1String("colonne")).toInt(2), 4);
    for (const QJsonValue &v : o.value(QLatin1String("schede")).toArray()) {
        const QJsonObject c = v.toObject();
        s.schede.append({c.value(QLatin1String("titolo")).toString(), c.value(QLatin1String("dati")).toString(),
                         c.value(QLatin1String("testo")).toString(), c.value(QLatin1String("variante")).toString()});
    }
    return s;
}
} // namespace

ContentPage ContentPage::load(const QString &file, const QString &name)
{
    ContentPage page;
    const QJsonObject all = readFile(file);
    if (!all.contains(name)) {
        // A missing or broken file comes back empty and has already been reported, so only a file
        // with content is said to lack the page.
        if (!all.isEmpty())
            qWarning().noquote() << "no page" << name << "in content file" << file;
        return page;
    }
    const QJsonObject o = all.value(name).toObject();
    page.titolo = o.value(QLatin1String("titolo")).toString();
    page.sottotitolo = o.value(QLatin1String("sottotitolo")).toString();
    page.testo = o.value(QLatin1String("testo")).toString();
    page.obiettivi = strings(o.value(QLatin1String("obiettivi")));
    const ContentSection own = section(o);
    // The page's own section is added only if it has cards, whereas those listed under "sezioni"
    // are kept even without any.
    if (!own.schede.isEmpty())
        page.sezioni.append(own);
    for (const QJsonValue &v : o.value(QLatin1String("sezioni")).toArray()) {
        ContentSection headed = section(v.toObject());
        headed.titolo = v.toObject().value(QLatin1String("titolo")).toString();
        page.sezioni.append(headed);
    }
    return page;
}

QList<ContentCard> ContentPage::schede() const
{
    QList<ContentCard> all;
    for (const ContentSection &s : sezioni)
        all += s.schede;
    return all;
}
