/*
 * Builds a player's labels and file base names from surname and name, works out how much of the
 * evaluation is filled in, and fetches the photo on request. The evaluation structure comes from
 * App, or from Symbols when the stored one cannot be decoded, and the player's marks are counted
 * against it. A photo held in memory wins over the database, which is asked only when the player
 * is flagged as having one there.
 */
#include "Giocatore.h"

#include "dao/DaoGiocatore.h"

#include "App.h"
#include "Symbols.h"
#include "utils/SerializationError.h"
#include "utils/StringUtility.h"

#include <QDebug>
#include <QRegularExpression>

const QString Giocatore::PORTIERE = QStringLiteral("Portiere");

// The photo-in-database flag stays false here, so only the picture passed in counts until
// setFotoInDatabase is called.
Giocatore::Giocatore(int id_giocatore, int id_stagione, const QString &nome, const QString &cognome, int anno,
                     const QString &ruolo, const QString &telefono, int attivo, const QImage &foto,
                     const std::optional<MyDict> &valutazione, const QString &valutazioneFree)
    : m_id_giocatore(id_giocatore), m_id_stagione(id_stagione), m_nome(nome), m_cognome(cognome), m_anno(anno),
      m_ruolo(ruolo), m_telefono(telefono), m_attivo(attivo), m_foto(foto),
      m_valutazione(valutazione.value_or(MyDict())), m_valutazioneFree(valutazioneFree)
{
}

QString Giocatore::getTelefono() const
{
    // Turns a null text into an empty one that is not null, a difference Qt keeps.
    return m_telefono.isNull() ? QString(QLatin1String("")) : m_telefono;
}

QString Giocatore::getCognomeNome() const
{
    return m_cognome + QLatin1Char(' ') + m_nome;
}

QString Giocatore::getCognNomPuntato() const
{
    return StringUtility::getCognomeNomePunto(m_cognome, m_nome);
}

QString Giocatore::getCognNomCompact() const
{
    // A slash or backslash in a name would turn the snapshot name into a path out of the season folder.
    static const QRegularExpression dropped(QStringLiteral("[\\s/\\\\]"));
    QString compact = m_cognome + m_nome;
    return compact.remove(dropped);
}

QString Giocatore::getFilenameStatPresenze(const QString &suffix) const
{
    return QStringLiteral("Scheda_") + getCognNomCompact() + suffix;
}

QString Giocatore::getFilenameValutazione() const
{
    return QStringLiteral("Voti_") + getCognNomCompact();
}

MyDict Giocatore::strutturaValutazione(bool portiere)
{
    try {
        return portiere ? App::getValutazioniPortiere() : App::getValutazioni();
    } catch (const SerializationError &e) {
        qDebug() << "stored evaluation structure not readable, the built-in one is used:" << e.what();
        return portiere ? Symbols::VALUTAZIONI_PORTIERE() : Symbols::VALUTAZIONI();
    }
}

MyDict Giocatore::getStrutturaValutazione() const
{
    return strutturaValutazione(isPortiere());
}

int Giocatore::getStatoValutazione() const
{
    return getStatoValutazione(getStrutturaValutazione());
}

int Giocatore::getStatoValutazione(const MyDict &struttura) const
{
    int total = 0;
    int filled = 0;
    for (const int key : struttura.intKeysSorted()) {
        const QString category = QString::number(key);
        const QVariantList marks = m_valutazione.get(category).toList();
        // Category 0 has two fixed entries, whatever the structure says about it, and a 0 there
        // means not filled in.
        if (key == 0) {
            total += 2;
            for (int i = 0; i < 2; ++i) {
                if (i < marks.size() && marks.at(i).toDouble() != 0)
                    ++filled;
            }
            continue;
        }
        // The second element of a category's entry lists its items; without it the category adds
        // nothing to the total.
        const QVariantList entry = struttura.get(category).toList();
        const qsizetype items = entry.size() > 1 ? entry.at(1).toList().size() : 0;
        total += int(items);
        // Marks beyond the structure's items are ignored and missing ones stay unfilled, so the
        // share cannot pass 100.
        for (qsizetype i = 0; i < items && i < marks.size(); ++i) {
            const QVariant &mark = marks.at(i);
            bool isNumber = false;
            const double value = mark.toDouble(&isNumber);
            if (isNumber && mark.typeId() != QMetaType::QString && value != -1)
                ++filled;
        }
    }
    // Rounded down: with one of the two entries of category 0 set and marks 6, -1, "7", 0 for five
    // items, 3 of 7 are filled, which gives 42. An empty structure gives 0 instead of a division
    // by zero.
    return total > 0 ? (100 * filled) / total : 0;
}

QImage Giocatore::getFoto() const
{
    if (!m_foto.isNull() || !m_fotoInDatabase || m_id_giocatore < 0)
        return m_foto;
    return DaoGiocatore::getFotoGiocatore(m_id_giocatore);
}

bool Giocatore::hasFoto() const
{
    if (!m_foto.isNull() || !m_fotoInDatabase || m_id_giocatore < 0)
        return !m_foto.isNull();
    return DaoGiocatore::haFoto(m_id_giocatore);
}

Giocatore Giocatore::clone() const
{
    // The photo-in-database flag is not carried over either, so the copy reports no photo although
    // it keeps the id.
    return Giocatore(m_id_giocatore, m_id_stagione, m_nome, m_cognome, m_anno, m_ruolo, m_telefono, m_attivo);
}
