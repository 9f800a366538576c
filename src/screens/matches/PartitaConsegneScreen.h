#pragma once

#include "TitolariPartita.h"
#include "entity/Consegna.h"
#include "popup_consegne.h"
#include "popup_elenco_consegna.h"
#include "screens/EditorTab.h"

#include <QPointer>

class ConsegnaGUI;
class QPushButton;
class ScrollPane;
class elenco_consegne_289;

// `partitacrea` 4, the match editor's assignments tab: the captain and the vice-captain, and up to
// twelve offensive and twelve defensive named blocks of one to five starters each, in a scrolled
// column. Every entry rebuilds the column from the stored assignments (or from a copy of another
// match's, handed through the session); its save rewrites all of them at once.
class PartitaConsegneScreen : public EditorTab
{
    Q_OBJECT
public:
    static constexpr int MAX_CONSEGNE = 12;

    explicit PartitaConsegneScreen(DocumentClass &window);
    ~PartitaConsegneScreen() override;

    void setUp(int position) override;
    int saveStep() override;

    int salva_partita_f4() { return saveStep(); }
    void salva_partita_diretta_f4() { salvaSoltanto(); }
    void esci_partita_f4() { esci(); }
    void salva_ed_esci_partita_f4() { salvaEdEsci(); }
    void esci_da_creapartita_f4() { lascia(); }
    void condividi_partita_f4() { condividi(); }

    void add_consegna_off();
    void add_consegna_dif();
    void del_consegna(ConsegnaGUI *blocco);
    void mostra_popup_rinomina_consegna(ConsegnaGUI *blocco);
    void ok_rinomina_cons();
    void annulla_rinomina_cons();
    // 0 the captain's field, 1 the vice-captain's.
    void mostra_elenco_convocati1(int k);
    void dai_consegna(const QString &id);
    void canc_cap_vicecap(int k);
    void carica_ultime_cons();
    void riordina();
    QString get_nome_from_id(const QString &id) const { return m_titolari.nome(id); }

    int count_cons_off = 0;
    int count_cons_dif = 0;
    QPointer<ConsegnaGUI> consegna_appena_create;

    ScrollPane *Pane_consegne;
    elenco_consegne_289 *elenco_consegne_mc = nullptr;
    QPushButton *new_consegna_off_btn;
    QPushButton *new_consegna_dif_btn;
    QPushButton *carica_ultime_cons_btn;
    QPushButton *salva_partita_f4_btn;
    QPushButton *esci_partita_f4_btn;
    QPushButton *condividi_partita_f4_btn;

    popup_consegne *popupCapitano() const { return m_popupCapitano; }
    popup_elenco_consegna *popupNome() const { return m_popupNome; }

private:
    void aggiungiBlocco(const Consegna &c, bool offensiva);
    ConsegnaGUI *nuovoBlocco(const QString &nome, const QStringList &ids, bool offensiva);
    void nuovaConsegna(bool offensiva);
    QPushButton *campo(int k) const;
    QPushButton *cancella(int k) const;
    QString holder(int k) const;
    void setHolder(int k, const QString &id);

    TitolariPartita m_titolari;
    int m_campoAperto = -1;
    QPointer<ConsegnaGUI> m_rinominata;
    QPointer<popup_consegne> m_popupCapitano;
    QPointer<popup_elenco_consegna> m_popupNome;
};
