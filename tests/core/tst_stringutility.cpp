/*
 * Checks the text helpers for names, file names and typed numbers, using tables of inputs and
 * expected results. Each data function feeds the test of the same name, which makes a single call
 * per row and compares. Several rows use accents typed as combining marks or letters outside 16
 * bits, because there a character as read takes more than one QChar and code that counts QChars
 * would go wrong. No state is shared between the rows.
 */
#include "utils/StringUtility.h"

#include <QTest>

#include <cmath>

class TestStringUtility : public QObject
{
    Q_OBJECT

private slots:
    // Only the ends are stripped, of blanks, tabs and line breaks alike; a text of nothing but
    // blanks becomes empty.
    void trim_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks and tabs") << " \t Rossi \t "
                                         << "Rossi";
        QTest::newRow("line breaks") << "\r\nRossi\n"
                                     << "Rossi";
        QTest::newRow("inner blanks stay") << " De Rossi "
                                           << "De Rossi";
        QTest::newRow("blanks only") << "   "
                                     << "";
    }

    void trim()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringUtility::trim(text), expected);
    }

    // The first letter goes to upper case and everything after it to lower case, later words
    // included: "ROSSI" gives "Rossi" and "de rossi" gives "De rossi".
    void up1st_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("upper case word") << "ROSSI"
                                         << "Rossi";
        QTest::newRow("accented first letter") << QStringLiteral("èrica") << QStringLiteral("Èrica");
        QTest::newRow("accented, all capitals") << QStringLiteral("ÈRICA") << QStringLiteral("Èrica");
        // Here the letter and its accent are two QChars. The accent must stay right behind the
        // raised E while the rest is lowered.
        QTest::newRow("accent typed as combining mark")
            << QStringLiteral("e\u0301RICA") << QStringLiteral("E\u0301rica");
        // Each of these letters is a surrogate pair, and changing the case of half a pair does
        // nothing. The first must become U+10400 and the second U+10428, so case has to be mapped
        // on whole code points.
        QTest::newRow("letter beyond 16 bits")
            << QString::fromUcs4(U"\U00010428\U00010400") << QString::fromUcs4(U"\U00010400\U00010428");
        QTest::newRow("only the very first letter") << "de rossi"
                                                    << "De rossi";
    }

    void up1st()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringUtility::up1st(text), expected);
    }

    // The surname is followed by the upper-case initial, with a point only if the name goes on
    // after it: "mario" gives "M." but "M" stays "M". An empty name leaves the surname alone,
    // without a trailing blank.
    void getCognomeNomePunto_data()
    {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("point after a longer name") << "ROSSI"
                                                   << "mario"
                                                   << "Rossi M.";
        QTest::newRow("no point after a one-letter name") << "Rossi"
                                                          << "M"
                                                          << "Rossi M";
        QTest::newRow("no name, no trailing blank") << "rossi"
                                                    << ""
                                                    << "Rossi";
        QTest::newRow("only the very first letter upper") << "de rossi"
                                                          << "gianluca"
                                                          << "De rossi G.";
        QTest::newRow("accented initial") << "bianchi" << QStringLiteral("èrica") << QStringLiteral("Bianchi È.");
        // Two QChars but one letter as read, so there is no point. The next row has more letters
        // after the same initial and does get one.
        QTest::newRow("decomposed one-letter name")
            << "verdi" << QStringLiteral("e\u0301") << QStringLiteral("Verdi E\u0301");
        QTest::newRow("decomposed initial of a longer name")
            << "verdi" << QStringLiteral("e\u0301va") << QStringLiteral("Verdi E\u0301.");
    }

    void getCognomeNomePunto()
    {
        QFETCH(QString, cognome);
        QFETCH(QString, nome);
        QFETCH(QString, expected);
        QCOMPARE(StringUtility::getCognomeNomePunto(cognome, nome), expected);
    }

    // Matching is case-sensitive and looks only at the end of the name. Repeated ".jpg" endings
    // all go, so "a.jpg.jpg" gives "a", yet a ".jpg" uncovered by removing ".jpeg" stays.
    void cutJpgExtens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("snapshot") << "P01_20240305_risultato.jpg"
                                  << "P01_20240305_risultato";
        QTest::newRow("double jpg") << "a.jpg.jpg"
                                    << "a";
        QTest::newRow("upper case kept") << "foto.JPG"
                                         << "foto.JPG";
        QTest::newRow("jpeg") << "b.jpeg"
                              << "b";
        QTest::newRow("jpg inside, other ending") << "a.jpg.png"
                                                  << "a.jpg.png";
        QTest::newRow("jpeg ending removes only jpeg") << "a.jpg.jpeg"
                                                       << "a.jpg";
    }

    void cutJpgExtens()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(StringUtility::cutJpgExtens(name), expected);
    }

    void getFloat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected"); // NaN: not a number expected
        QTest::newRow("decimal comma") << "12,5" << 12.5;
        // With only the first comma turned into a point the text reads "1.2,3", which is no
        // number, so NaN is expected rather than 1.2.
        QTest::newRow("only the first comma") << "1,2,3" << qQNaN();
        // Empty and blank texts count as zero, unlike words, which give NaN.
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blank") << "  " << 0.0;
        QTest::newRow("blanks around") << " 7,25 " << 7.25;
        QTest::newRow("decimal point") << "3.5" << 3.5;
        QTest::newRow("negative") << "-0,5" << -0.5;
        QTest::newRow("words") << "abc" << qQNaN();
    }

    void getFloat()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        const double got = StringUtility::getFloat(text);
        // NaN is not equal even to itself, so rows expecting it are checked with std::isnan; on
        // failure the number actually received is printed.
        if (std::isnan(expected))
            QVERIFY2(std::isnan(got), qPrintable(QString::number(got)));
        else
            QCOMPARE(got, expected);
    }

    // The count is in characters as read, not in bytes or QChars, and a text shorter than the
    // count comes back whole.
    void firstChars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("degree sign is one character") << QStringLiteral("3°Categoria") << 6 << QStringLiteral("3°Cate");
        QTest::newRow("shorter text whole") << "Pulc" << 6 << "Pulc";
        // Two characters are asked for and four QChars come back, since each E carries its own
        // accent; cutting after two QChars would return a single letter.
        QTest::newRow("combining marks stay with their letter")
            << QStringLiteral("E\u0301E\u0301E\u0301") << 2 << QStringLiteral("E\u0301E\u0301");
    }

    void firstChars()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(StringUtility::firstChars(text, count), expected);
    }
};

QTEST_GUILESS_MAIN(TestStringUtility)
#include "tst_stringutility.moc"
