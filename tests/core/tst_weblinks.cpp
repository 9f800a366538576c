#include "WebLinks.h"

#include <QSet>
#include <QTest>

class TestWebLinks : public QObject
{
    Q_OBJECT

private slots:
    // Each link opens a page of its own in the browser: a whole web address, never the same as another's.
    void sixDistinctWebAddresses()
    {
        const QList<QUrl> links{WebLinks::sito(),    WebLinks::facebook(), WebLinks::contatti(),
                                WebLinks::youtube(), WebLinks::privacy(),  WebLinks::questionario()};
        QSet<QUrl> seen;
        for (const QUrl &url : links) {
            QVERIFY2(url.isValid() && !url.isRelative(), qPrintable(url.toString()));
            QVERIFY2(url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"),
                     qPrintable(url.toString()));
            QVERIFY2(!url.host().isEmpty(), qPrintable(url.toString()));
            seen.insert(url);
        }
        QCOMPARE(seen.size(), links.size());
    }
};

QTEST_GUILESS_MAIN(TestWebLinks)
#include "tst_weblinks.moc"
