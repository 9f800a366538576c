/*
 * Turns build-time text macros into the values the rest of the program asks for: web addresses
 * come back as QUrl and the support address as plain QString. Nothing is stored or shared; a call
 * builds its value from the macro chosen when this code was compiled.
 */
#include "WebLinks.h"

#ifndef ORVALDA_URL_SITO
#define ORVALDA_URL_SITO "https://orvalda.example.org/"
#endif
#ifndef ORVALDA_URL_FACEBOOK
#define ORVALDA_URL_FACEBOOK "https://social.example.org/orvalda"
#endif
#ifndef ORVALDA_URL_CONTATTI
#define ORVALDA_URL_CONTATTI "https://orvalda.example.org/contatti"
#endif
#ifndef ORVALDA_URL_YOUTUBE
#define ORVALDA_URL_YOUTUBE "https://video.example.org/orvalda"
#endif
#ifndef ORVALDA_URL_PRIVACY
#define ORVALDA_URL_PRIVACY "https://orvalda.example.org/privacy"
#endif
#ifndef ORVALDA_SUPPORT_EMAIL
#define ORVALDA_SUPPORT_EMAIL "supporto@orvalda.example.org"
#endif
#ifndef ORVALDA_URL_QUESTIONARIO
#define ORVALDA_URL_QUESTIONARIO "https://orvalda.example.org/questionario"
#endif

QUrl WebLinks::sito()
{
    // QStringLiteral takes a string literal, not a runtime value, so a definition passed to the
    // compiler must arrive with its quotes.
    return QUrl(QStringLiteral(ORVALDA_URL_SITO));
}

QUrl WebLinks::facebook()
{
    return QUrl(QStringLiteral(ORVALDA_URL_FACEBOOK));
}

QUrl WebLinks::contatti()
{
    return QUrl(QStringLiteral(ORVALDA_URL_CONTATTI));
}

QUrl WebLinks::youtube()
{
    return QUrl(QStringLiteral(ORVALDA_URL_YOUTUBE));
}

QUrl WebLinks::privacy()
{
    return QUrl(QStringLiteral(ORVALDA_URL_PRIVACY));
}

QUrl WebLinks::questionario()
{
    return QUrl(QStringLiteral(ORVALDA_URL_QUESTIONARIO));
}

QString WebLinks::supporto()
{
    return QStringLiteral(ORVALDA_SUPPORT_EMAIL);
}
