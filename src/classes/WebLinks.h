#pragma once

#include <QString>
#include <QUrl>

// The outside web addresses that the links menu and the questionnaire page open in the device's
// browser: the maker's site, social page, contact form, video channel, privacy page and the
// questionnaire form, and the support address. They are settings of the build, kept here and nowhere else: each default
// below gives way to a definition of the same name passed to the compiler
// (-DORVALDA_URL_SITO="https://..."). Class-level only.
class WebLinks
{
public:
    WebLinks() = delete;

    static QUrl sito();
    static QUrl facebook();
    // The contact form is a web page; nothing here writes an e-mail.
    static QUrl contatti();
    static QUrl youtube();
    static QUrl privacy();
    static QUrl questionario();
    // The e-mail address that the boards' load failure message asks the coach to write to.
    static QString supporto();
};
