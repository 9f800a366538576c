#pragma once

#include "utils/MyDict.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <array>

// A season's physical-test record: the set-up of the four tests (VEL, RV, PA, FOR), the bounds that
// turn a measure into a vote, the season's test sessions and the vote range of the configuration.
// Built by DaoTest; the test screens keep it in the session under SessionKeys::TEST and change it through its
// set-and-save operations, which write the database first and follow it only on success.
class Test
{
public:
    // One test session: the number of players measured in each test, its name and its id.
    struct Sessione
    {
        std::array<int, 4> conteggi{};
        QString nome;
        int id = -1;
    };

    // What get_voti_giocatore gives: the player's four measure texts by session id, and the vote
    // of each test from its latest session that has a measure.
    struct VotiGiocatore
    {
        MyDict misure;
        QVariantList voti;
    };

    // The test codes in their position order.
    static const QStringList PROVE;
    // The configuration keys of the vote range, and the range when they are absent.
    static inline const QString KEY_VOTO_MIN = QStringLiteral("test_voto_min");
    static inline const QString KEY_VOTO_MAX = QStringLiteral("test_voto_max");
    static inline const QString VOTO_MIN_DEFAULT = QStringLiteral("0");
    static inline const QString VOTO_MAX_DEFAULT = QStringLiteral("10");

    Test() = default;
    // Reads the vote range from the configuration (test_voto_min, test_voto_max; 0 and 10 by default).
    Test(int id, int id_stag, int vel_lungh, double vel_min, double vel_max, double rv_lungh, int rv_ripet,
         double rv_min, double rv_max, int pa_time, int pa_min, int pa_max, int for_steps, double for_min,
         double for_max, const QList<Sessione> &sessioni);

    int getId() const { return m_id; }
    int get_id_stag() const { return m_id_stag; }
    const QList<Sessione> &get_sessioni() const { return m_sessioni; }

    int get_vel_lungh() const { return m_vel_lungh; }
    double get_vel_min() const { return m_vel_min; }
    double get_vel_max() const { return m_vel_max; }
    double get_rv_lungh() const { return m_rv_lungh; }
    int get_rv_ripet() const { return m_rv_ripet; }
    double get_rv_min() const { return m_rv_min; }
    double get_rv_max() const { return m_rv_max; }
    int get_pa_time() const { return m_pa_time; }
    int get_pa_min() const { return m_pa_min; }
    int get_pa_max() const { return m_pa_max; }
    int get_for_steps() const { return m_for_steps; }
    double get_for_min() const { return m_for_min; }
    double get_for_max() const { return m_for_max; }
    int get_test_voto_min() const { return m_test_voto_min; }
    int get_test_voto_max() const { return m_test_voto_max; }

    // Each writes the set-up of one test for the record's season; the fields follow only on 0.
    int setAndSaveVel(int lungh, double min, double max);
    int setAndSaveRV(double lungh, int ripet, double min, double max);
    int setAndSavePA(int time, int min, int max);
    int setAndSaveFor(int steps, double min, double max);

    // The new session's id; the session is appended with zero counts. Database errors reach the caller.
    int add_sessione(const QString &name);
    void rinomina_sessione(int idSessione, const QString &name);
    // 0 when the session was deleted and left the list; -1 when the deletion failed and it stays.
    int elimina_sessione(int idSessione);
    // Saves one test's measures of a session (player id to measure; 0, negative or NaN clears it)
    // and takes the new counts into the session's entry. 0, or -1 with nothing changed.
    int set_and_save_voti(int idSessione, const QString &codice, const QMap<int, double> &voti);

    // Player id to a list of five: for VEL, RV, PA, FOR the pair (measure text, vote rounded to one
    // decimal), or (-1, -1) without a measure; then the mean of the available votes, unrounded, or -1.
    // A test whose two bounds are equal gives no vote: its pair holds Symbols::SENZA_VOTO as the vote,
    // and it is left out of the mean.
    MyDict get_voti_sessione(int idSessione) const;
    VotiGiocatore get_voti_giocatore(int idGiocatore) const;

    // The vote of a measure of one test, clamped to the vote range and unrounded: a double, or the
    // text Symbols::SENZA_VOTO when the test's bounds are equal or the measure is unreadable.
    QVariant calcola_voto(const QString &codice, const QString &misura) const;

    static QString get_titolo_prova(const QString &codice);
    QString get_misura_prova(const QString &codice) const;

    void set_test_voto_min(const QString &value);
    void set_test_voto_max(const QString &value);

    // The text of a measure or a set-up number: shortest decimal form, point separator, no exponent.
    static QString numberText(double value);

private:
    int m_id = -1;
    int m_id_stag = -1;
    int m_vel_lungh = 30;
    double m_vel_min = 3.5;
    double m_vel_max = 4.6;
    double m_rv_lungh = 10;
    int m_rv_ripet = 6;
    double m_rv_min = 18;
    double m_rv_max = 26;
    int m_pa_time = 360;
    int m_pa_min = 1000;
    int m_pa_max = 1500;
    int m_for_steps = 5;
    double m_for_min = 9;
    double m_for_max = 12;
    QList<Sessione> m_sessioni;
    int m_test_voto_min = 0;
    int m_test_voto_max = 10;
};

Q_DECLARE_METATYPE(Test)
