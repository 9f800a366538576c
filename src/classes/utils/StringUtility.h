#pragma once

#include <QString>

// Text helpers shared by the data access and the screens. A "character" here is what the coach sees as one
// letter (a grapheme: "È" typed as E plus a combining accent is one, a letter outside the 16-bit range is
// one), never a byte or a half of a surrogate pair.
class StringUtility
{
public:
    StringUtility() = delete;

    // Without the white space (blanks, tabs, line breaks) at both ends.
    static QString trim(const QString &text);
    // First character in upper case, all the others in lower case.
    static QString up1st(const QString &text);
    // "Rossi M." : surname through up1st, then, for a non-empty name, a blank and its first `lettere`
    // characters (after up1st), then a point only when the name is longer than that.
    static QString getCognomeNomePunto(const QString &cognome, const QString &nome, int lettere = 1);
    // Every ".jpeg" removed when the name ends with ".jpeg", else every ".jpg" when it ends with ".jpg";
    // letter case counts.
    static QString cutJpgExtens(const QString &name);
    // The number in the text with its first comma read as the decimal point; blanks around it are ignored,
    // an empty or blank text reads 0, anything else that is no number gives NaN.
    static double getFloat(const QString &text);

    // The first `count` characters of the text (all of it when shorter).
    static QString firstChars(const QString &text, int count);
    // The number of characters in the text.
    static int charCount(const QString &text);
};
