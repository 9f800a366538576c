#pragma once

#include "utils/MyDict.h"

#include <QMap>
#include <QString>

// The codes the database stores (categories, levels, bib colours, reasons for absence and for not
// calling up, assignment types, match types), the texts shown for some of them, the default
// evaluation structures and a few limits and ratios. Class-level only; the screens, the data access
// and the board modules all read them here.
//
// Codes are plain ints, signed or not, so that they compare with database columns without casts.
// The tables are built once, on first use, and handed out as shared constants.
class Symbols
{
public:
    Symbols() = delete;

    // Season categories (stagione.id_categoria). CAT_CUSTOM has no row in NOME_CAT or LIVELLO_CAT:
    // its name and level are the ones stored with the season.
    static constexpr int CAT_CUSTOM = 0;
    static constexpr int CAT_PICCOLI_AMICI = 1;
    static constexpr int CAT_PULCINI = 2;
    static constexpr int CAT_ESORDIENTI = 3;
    static constexpr int CAT_GIOVANISSIMI = 4;
    static constexpr int CAT_ALLIEVI = 5;
    static constexpr int CAT_JUNIORES = 6;
    static constexpr int CAT_AMATORIALI = 7;
    static constexpr int CAT_TERZA_CAT = 8;
    static constexpr int CAT_SECONDA_CAT = 9;
    static constexpr int CAT_PRIMA_CAT = 10;
    static constexpr int CAT_PROMOZIONE = 11;
    static constexpr int CAT_ECCELLENZA = 12;
    static constexpr int CAT_SERIE_D = 13;
    static constexpr int CAT_LEGA_PRO = 14;
    static constexpr int CAT_SERIE_B = 15;
    static constexpr int CAT_SERIE_A = 16;

    // Category id -> shown name, and category id -> level.
    static const QMap<int, QString> &NOME_CAT();
    static const QMap<int, int> &LIVELLO_CAT();

    // Season levels (stagione.livello).
    static constexpr int LIVELLO_PRINC = 0;
    static constexpr int LIVELLO_INTER = 1;
    static constexpr int LIVELLO_AVANZ = 2;
    // Level -> its name.
    static const QMap<int, QString> &NOME_LIVELLO();

    // Bib colour of a present player (presenze_allenamento.casacca), as the attendance editor names them.
    static constexpr int CASACCA_NO = 0;
    static constexpr int CASACCA_ROSSA = 1;
    static constexpr int CASACCA_BLU = 2;
    static constexpr int CASACCA_GIALLA = 3;
    static constexpr int CASACCO_ARANCIO = 4;
    // The same codes as the training report and the data access's default name them.
    static constexpr int DEFAULT = 0;
    static constexpr int RED = 1;
    static constexpr int BLUE = 2;
    static constexpr int GREEN = 3;
    static constexpr int ORANGE = 4;

    // Reasons for a training absence, kept in the same casacca column.
    static constexpr int MOTIVO_IN = -1;
    static constexpr int MOTIVO_PF = -2;
    static constexpr int MOTIVO_SL = -3;
    static constexpr int MOTIVO_G = -4;
    static constexpr int MOTIVO_NG = -5;
    static constexpr int MOTIVO_X = 0;
    // The one-letter tag of an absence reason for the monthly calendar; the empty text for any other code.
    static QString STR_MOTIVO(int code);

    // Reasons for not calling a player up (convocati.pos0_21); -1 and above mean called up.
    static constexpr int MOTIVONC_X = -2;
    static constexpr int MOTIVONC_IM = -3;
    static constexpr int MOTIVONC_ST = -4;
    static constexpr int MOTIVONC_A = -5;
    static constexpr int MOTIVONC_MD = -6;
    static constexpr int MOTIVONC_ND = -7;
    // Their short labels, from MOTIVONC_X (the empty text) to MOTIVONC_ND.
    static const QMap<int, QString> &MOTIVI();

    // Assignment types (consegna.tipo).
    static constexpr int CONS_CAP = 0;
    static constexpr int CONS_VICECAP = 1;
    static constexpr int CONS_OFF = 2;
    static constexpr int CONS_DIF = 3;

    // Match types (partita.tipo); PAR_TUTTE is only the statistics' filter value for every type.
    static constexpr int PAR_TUTTE = -1;
    static constexpr int PAR_AMICHEVOLE = 0;
    static constexpr int PAR_CAMPIONATO = 1;
    static constexpr int PAR_TORNEO = 2;
    static const QMap<int, QString> &NOME_PAR();

    // Weekday names keyed by the weekday number, 0 being Sunday (QDate::dayOfWeek() % 7).
    static const QMap<int, QString> &DAYS();

    // The default evaluation structures, used while the configuration holds none of its own.
    // Keys "0" to "4"; each value is a QVariantList {category name (QString), item names (QVariantList
    // of QString)}. Key "0", the physical category, is the same in both.
    static const MyDict &VALUTAZIONI();
    static const MyDict &VALUTAZIONI_PORTIERE();

    // Most categories plus items of an evaluation structure (category "0" not counted).
    static constexpr int LIMIT_VALUTAZIONI = 30;
    static constexpr int MAX_SESSIONI_TEST = 9;
    static inline const QString SENZA_VOTO = QStringLiteral("s.v.");
    // Input restriction of the picture-name fields: every character except the slash.
    static inline const QString RESTRICT_INPUT = QStringLiteral("^/");

    // A player's small photo in the player picker and the assignment rows, in points.
    static constexpr int FOTO_SMALL_WIDTH = 69;
    static constexpr int FOTO_SMALL_HEIGHT = 92;

    // Crop ratios, height divided by width.
    static constexpr double FACCIA_RATIO = 4.0 / 3.0;
    static constexpr double SQUADRA_RATIO = 735.0 / 995.0;
    static constexpr double LAVAGNA_RATIO = 712.0 / 1128.0;

    // The boards' colours, as 24-bit RGB numbers: the exercise board's two text and line colours and
    // the seven of the colour chooser.
    static constexpr int COLOR_BIANCO = 0xFFFFFF;
    static constexpr int COLOR_NERO = 0x000000;
    static constexpr int COLOR_ROSSO = 0xFF0000;
    static constexpr int COLOR_ARANCIO = 0xFFA500;
    static constexpr int COLOR_BLU = 0x0000FF;
    static constexpr int COLOR_GIALLO = 0xFFFF00;
    static constexpr int COLOR_VERDE = 0x00CC00;
};
