#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// A named assignment of a match (captain, vice-captain, an offensive or a defensive task) with the
// players it is given to, as a "#@" id list: squad player ids, and outside players as their call-up
// id followed by "E". The match editor builds them with id -1; DaoPartita stores a match's
// assignments by rewriting all of them.
class Consegna
{
public:
    Consegna() = default;
    Consegna(int id_consegna, int id_partita, const QString &nome, const QString &giocatori, unsigned tipo);

    int getId_Consegna() const { return m_idConsegna; }
    int getId_Partita() const { return m_idPartita; }
    QString getNome() const { return m_nome; }
    QString getGiocatori() const { return m_giocatori; }
    unsigned getTipo() const { return m_tipo; }

    // The entries of the id list; the empty text gives one empty entry.
    QStringList getGiocatoriArray() const;
    // Joins the entries with "#@"; empty entries (empty rows of the tab) give none.
    void setGiocatoriArray(const QStringList &ids);

private:
    int m_idConsegna = -1;
    int m_idPartita = -1;
    QString m_nome;
    QString m_giocatori;
    unsigned m_tipo = 0;
};

Q_DECLARE_METATYPE(Consegna)
