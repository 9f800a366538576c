#pragma once

#include "utils/MyDict.h"

#include <QImage>
#include <QMetaType>
#include <QString>

#include <optional>

// A player of one season's squad: personal data, photo, evaluation marks and the names derived
// from them (list labels and snapshot base names). Made by DaoGiocatore; the evaluation form edits
// the marks and the free text in place before saving them.
class Giocatore
{
public:
    Giocatore() = default;
    // Without marks the player gets an empty dictionary.
    Giocatore(int id_giocatore, int id_stagione, const QString &nome, const QString &cognome, int anno,
              const QString &ruolo, const QString &telefono, int attivo, const QImage &foto = QImage(),
              const std::optional<MyDict> &valutazione = std::nullopt, const QString &valutazioneFree = QString());

    int getId() const { return m_id_giocatore; }
    int getIdStagione() const { return m_id_stagione; }
    QString getNome() const { return m_nome; }
    QString getCognome() const { return m_cognome; }
    int getAnno() const { return m_anno; }
    QString getRuolo() const { return m_ruolo; }
    // The empty text when the player has none.
    QString getTelefono() const;
    int isAttivo() const { return m_attivo; }
    // A null picture when the player has no photo. A player read with his squad carries no photo:
    // the picture is read and decoded at each call, for the screen that shows it to keep while it
    // does, so that no decoded photo lives on in the session's season.
    QImage getFoto() const;
    // Whether the player has a photo, without decoding it.
    bool hasFoto() const;
    // Set by the squad read: the photo, if any, is stored under the player's id.
    void setFotoInDatabase(bool inDatabase) { m_fotoInDatabase = inDatabase; }
    MyDict &getValutazione() { return m_valutazione; }
    const MyDict &getValutazione() const { return m_valutazione; }
    QString getValutazioneFree() const { return m_valutazioneFree; }
    void setValutazioneFree(const QString &text) { m_valutazioneFree = text; }

    // Surname, a blank, name.
    QString getCognomeNome() const;
    // Surname and the name's initial ("Rossi M.").
    QString getCognNomPuntato() const;
    // Surname and name run together, for file names: blanks and path separators are dropped.
    QString getCognNomCompact() const;
    // Snapshot base names: "Scheda_" + compact name + suffix, "Voti_" + compact name.
    QString getFilenameStatPresenze(const QString &suffix) const;
    QString getFilenameValutazione() const;

    // Share (0 to 100) of the entries of the player's evaluation structure that hold a mark.
    int getStatoValutazione() const;
    // The same against a structure the caller has read (screens that list many players read it once).
    int getStatoValutazione(const MyDict &struttura) const;

    // The evaluation structure of the player's kind: the goalkeepers' one for role "Portiere", the other
    // players' one otherwise. A stored structure that does not decode gives the built-in one, as the
    // structure editors show it, so that no evaluation screen is stopped by it.
    MyDict getStrutturaValutazione() const;
    static MyDict strutturaValutazione(bool portiere);
    bool isPortiere() const { return m_ruolo == PORTIERE; }

    // Same personal data, without photo, marks or free text.
    Giocatore clone() const;

    static const QString PORTIERE;

private:
    int m_id_giocatore = -1;
    int m_id_stagione = -1;
    QString m_nome;
    QString m_cognome;
    int m_anno = 0;
    QString m_ruolo;
    QString m_telefono;
    int m_attivo = 1;
    QImage m_foto;
    bool m_fotoInDatabase = false;
    MyDict m_valutazione;
    QString m_valutazioneFree;
};

Q_DECLARE_METATYPE(Giocatore)
