/*
 * Keeps a season's test settings and sessions in step with the database and turns measures into
 * votes. The setters of the four trials write through DaoTest first and touch the fields only
 * after success. Both vote readers, by session and by player, fetch raw measures and pass them to
 * calcola_voto(), which combines the trial's bounds with the vote limits taken from the
 * configuration.
 */
#include "Test.h"

#include "Symbols.h"
#include "dao/DaoConfig.h"
#include "dao/DaoTest.h"
#include "utils/MathUtility.h"

#include <QLocale>

// The position in this list is also the position of the trial's field in a row of measures, so a
// new order would pair measures with the wrong bounds.
const QStringList Test::PROVE = {QStringLiteral("VEL"), QStringLiteral("RV"), QStringLiteral("PA"),
                                 QStringLiteral("FOR")};

Test::Test(int id, int id_stag, int vel_lungh, double vel_min, double vel_max, double rv_lungh, int rv_ripet,
           double rv_min, double rv_max, int pa_time, int pa_min, int pa_max, int for_steps, double for_min,
           double for_max, const QList<Sessione> &sessioni)
    : m_id(id), m_id_stag(id_stag), m_vel_lungh(vel_lungh), m_vel_min(vel_min), m_vel_max(vel_max),
      m_rv_lungh(rv_lungh), m_rv_ripet(rv_ripet), m_rv_min(rv_min), m_rv_max(rv_max), m_pa_time(pa_time),
      m_pa_min(pa_min), m_pa_max(pa_max), m_for_steps(for_steps), m_for_min(for_min), m_for_max(for_max),
      m_sessioni(sessioni)
{
    // The vote limits are not passed in with the test's values. They are read once here, so a
    // later configuration change made elsewhere does not reach this object.
    m_test_voto_min = DaoConfig::get_config(KEY_VOTO_MIN, nullptr, VOTO_MIN_DEFAULT).toInt();
    m_test_voto_max = DaoConfig::get_config(KEY_VOTO_MAX, nullptr, VOTO_MAX_DEFAULT).toInt();
}

int Test::setAndSaveVel(int lungh, double min, double max)
{
    // The row is addressed by the season's id, not the test's. On failure the fields still hold
    // the previous settings.
    if (DaoTest::updateTestVel(m_id_stag, lungh, min, max) != 0)
        return -1;
    m_vel_lungh = lungh;
    m_vel_min = min;
    m_vel_max = max;
    return 0;
}

int Test::setAndSaveRV(double lungh, int ripet, double min, double max)
{
    if (DaoTest::updateTestRV(m_id_stag, lungh, ripet, min, max) != 0)
        return -1;
    m_rv_lungh = lungh;
    m_rv_ripet = ripet;
    m_rv_min = min;
    m_rv_max = max;
    return 0;
}

// The time is in seconds, since get_misura_prova() divides it by 60 to show minutes.
int Test::setAndSavePA(int time, int min, int max)
{
    if (DaoTest::updateTestPA(m_id_stag, time, min, max) != 0)
        return -1;
    m_pa_time = time;
    m_pa_min = min;
    m_pa_max = max;
    return 0;
}

int Test::setAndSaveFor(int steps, double min, double max)
{
    if (DaoTest::updateTestFor(m_id_stag, steps, min, max) != 0)
        return -1;
    m_for_steps = steps;
    m_for_min = min;
    m_for_max = max;
    return 0;
}

int Test::add_sessione(const QString &name)
{
    const int id = DaoTest::add_sessione(m_id, name);
    Sessione s;
    s.nome = name;
    s.id = id;
    m_sessioni.append(s);
    return id;
}

void Test::rinomina_sessione(int idSessione, const QString &name)
{
    DaoTest::rinomina_sessione(idSessione, name);
    for (Sessione &s : m_sessioni) {
        if (s.id == idSessione) {
            s.nome = name;
            break;
        }
    }
}

int Test::elimina_sessione(int idSessione)
{
    if (DaoTest::eliminaSessioneById(idSessione) != 0)
        return -1;
    // Done only after the database has dropped the session, so a failed deletion leaves it in the
    // list.
    m_sessioni.removeIf([idSessione](const Sessione &s) { return s.id == idSessione; });
    return 0;
}

int Test::set_and_save_voti(int idSessione, const QString &codice, const QMap<int, double> &voti)
{
    // Saving returns the session's new counts, which replace the ones in memory without another
    // read.
    const auto counts = DaoTest::save_voti(idSessione, codice, voti);
    if (!counts)
        return -1;
    for (Sessione &s : m_sessioni) {
        if (s.id == idSessione)
            s.conteggi = *counts;
    }
    return 0;
}

// The vote lies on a straight line between two measures. For the first two trials a lower measure
// is better, so the minimum gives 10; for the other two the maximum does. With VEL bounds 4 and 6,
// a measure of 4.5 gives 10 * (4.5 - 6) / (4 - 6) = 7.5.
QVariant Test::calcola_voto(const QString &codice, const QString &misura) const
{
    double per10 = 0; // the measure that gives 10
    double per0 = 0;  // the measure that gives 0
    switch (DaoTest::get_voto_index(codice)) {
    case 0:
        per10 = m_vel_min;
        per0 = m_vel_max;
        break;
    case 1:
        per10 = m_rv_min;
        per0 = m_rv_max;
        break;
    case 2:
        per10 = m_pa_max;
        per0 = m_pa_min;
        break;
    case 3:
        per10 = m_for_max;
        per0 = m_for_min;
        break;
    default:
        return Symbols::SENZA_VOTO;
    }
    bool ok = false;
    const double m = misura.toDouble(&ok);
    // Equal bounds leave the scale without width: there is no vote to give.
    if (!ok || per10 == per0)
        return Symbols::SENZA_VOTO;
    double voto = 10.0 * (m - per0) / (per10 - per0);
    // A measure beyond the bounds falls outside 0 to 10 and is brought back to the configured
    // limits here.
    if (voto < m_test_voto_min)
        voto = m_test_voto_min;
    if (voto > m_test_voto_max)
        voto = m_test_voto_max;
    return voto;
}

// Each player gets one (measure, vote) pair per trial in the order of PROVE, followed by the mean
// as a fifth element.
MyDict Test::get_voti_sessione(int idSessione) const
{
    MyDict result;
    const MyDict misure = DaoTest::getVotiSessione(idSessione);
    for (int idGiocatore : misure.intKeysSorted()) {
        const QStringList fields = misure.get(idGiocatore).toStringList();
        QVariantList entry;
        double sum = 0;
        int n = 0;
        for (int i = 0; i < PROVE.size(); ++i) {
            // A row with too few fields reads as empty here instead of failing.
            const QString field = fields.value(i);
            if (field.isEmpty()) {
                // The explicit QVariant keeps the pair as one element; appending the bare list
                // would add its two values separately.
                entry.append(QVariant(QVariantList{-1, -1}));
                continue;
            }
            const QVariant voto = calcola_voto(PROVE.at(i), field);
            // Only a vote of type double enters the mean, so calcola_voto() has to return real
            // votes as doubles.
            if (voto.typeId() == QMetaType::Double) {
                sum += voto.toDouble();
                ++n;
                entry.append(QVariant(QVariantList{field, MathUtility::round(voto.toDouble(), 1)}));
            } else {
                entry.append(QVariant(QVariantList{field, voto}));
            }
        }
        // The mean uses the unrounded votes and skips missing trials: 7.5 and 6 alone give 6.75.
        // With no vote at all it is -1.
        entry.append(n > 0 ? sum / n : -1.0);
        result.set(idGiocatore, entry);
    }
    return result;
}

Test::VotiGiocatore Test::get_voti_giocatore(int idGiocatore) const
{
    VotiGiocatore result;
    result.misure = DaoTest::getVotiGiocatore(m_id, idGiocatore);
    QStringList latest(PROVE.size());
    // Sessions run by ascending id and a later measure overwrites an earlier one, while an empty
    // field keeps it. The votes may thus mix sessions: VEL from session 3 and RV from session 5.
    for (int idSessione : result.misure.intKeysSorted()) {
        const QStringList fields = result.misure.get(idSessione).toStringList();
        for (int i = 0; i < PROVE.size(); ++i) {
            if (!fields.value(i).isEmpty())
                latest[i] = fields.value(i);
        }
    }
    for (int i = 0; i < PROVE.size(); ++i)
        result.voti.append(latest.at(i).isEmpty() ? QVariant(-1.0) : calcola_voto(PROVE.at(i), latest.at(i)));
    return result;
}

QString Test::get_titolo_prova(const QString &codice)
{
    switch (DaoTest::get_voto_index(codice)) {
    case 0:
        return QStringLiteral("Velocità");
    case 1:
        return QStringLiteral("Resistenza alla velocità");
    case 2:
        return QStringLiteral("Potenza aerobica");
    case 3:
        return QStringLiteral("Forza");
    default:
        return QString();
    }
}

QString Test::get_misura_prova(const QString &codice) const
{
    switch (DaoTest::get_voto_index(codice)) {
    case 0:
        return numberText(m_vel_lungh) + QStringLiteral(" metri");
    case 1:
        return numberText(m_rv_ripet) + QStringLiteral(" x ") + numberText(m_rv_lungh) + QStringLiteral(" metri");
    case 2:
        // Dividing by 60.0 keeps the fraction: 90 gives "1.5 minuti", 720 gives "12 minuti".
        return numberText(m_pa_time / 60.0) + QStringLiteral(" minuti");
    case 3:
        return numberText(m_for_steps) + QStringLiteral(" stacchi");
    default:
        return QString();
    }
}

void Test::set_test_voto_min(const QString &value)
{
    // The field changes along with the configuration, so the next votes computed by this object
    // already use the new limit.
    m_test_voto_min = value.toInt();
    DaoConfig::set_config(KEY_VOTO_MIN, value);
}

void Test::set_test_voto_max(const QString &value)
{
    m_test_voto_max = value.toInt();
    DaoConfig::set_config(KEY_VOTO_MAX, value);
}

QString Test::numberText(double value)
{
    // The shortest exact form without exponent: 30.0 gives "30" and 12.5 gives "12.5".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
