#pragma once

#include "GiocatoreConsegna.h"
#include "popup_consegne.h"

#include <QFrame>
#include <QList>
#include <QPointer>

class QPushButton;
class TitolariPartita;

// One assignment of the assignments tab: its name field (a tap asks for a new name), its delete
// button and one to five rows of starters, with its own picker of the starters not yet in it. The
// offensive flag only chooses the name popup's page; the column decides the kind by place.
class ConsegnaGUI : public QFrame
{
    Q_OBJECT
public:
    static constexpr int MAX_GIOCATORI = 5;
    static constexpr int PADDING = 10;
    static constexpr int GAP = 8;

    // The ids in stored form; none gives one empty row, ids past the fifth are left out.
    ConsegnaGUI(const TitolariPartita &titolari, QWidget *popupLayer, const QString &nome, const QStringList &ids,
                bool offensiva, int width, QWidget *parent);
    ~ConsegnaGUI() override;

    bool isOffensiva() const { return m_offensiva; }
    QString nome() const { return m_nome; }
    void setNome(const QString &nome);
    // The ids of the rows that name someone, in row order, joined with "#@".
    QString get_giocatori_assegnati_str() const;

    void mostra_elenco_convocati(GiocatoreConsegna *riga);
    void dai_consegna(const QString &id);
    void addGiocatore();
    void delGiocatore(GiocatoreConsegna *riga);

    const QList<GiocatoreConsegna *> &righe() const { return m_righe; }
    popup_consegne *picker() const { return m_picker; }

    QPushButton *nome_consegna;
    QPushButton *del_consegna_btn;

signals:
    void modificata();
    // The block's height changed: the column restacks.
    void ridimensionata();
    void rinomina();
    void elimina();

private:
    GiocatoreConsegna *nuovaRiga();
    void impagina();

    const TitolariPartita &m_titolari;
    QWidget *m_popupLayer;
    QString m_nome;
    bool m_offensiva;
    QList<GiocatoreConsegna *> m_righe;
    QPointer<GiocatoreConsegna> m_rigaAperta;
    QPointer<popup_consegne> m_picker;
};
