#pragma once

#include "entity/Test.h"
#include "screens/Screen.h"
#include "utils/MyDict.h"

#include <QList>
#include <QPointer>

class ElidingLabel;
class QLabel;
class QPushButton;
class ScrollPane;
class voto_test;

// `test_inserisci` 1, the measures of one test kind in one session (ses_prova) for every player of
// the season, withdrawn ones included: a row per player, focused by a tap, and the screen's own
// keypad that edits the focused row. Saving merges the typed values into the session's stored
// measures in one transaction and takes the new counts into the season's test record; leaving
// saves nothing.
class TestInserisciScreen : public Screen
{
    Q_OBJECT
public:
    static constexpr int MAX_LEN = 5;
    static inline const QString SALVATI = QStringLiteral("Voti salvati con successo");
    static inline const QString ERRORE = QStringLiteral("ERRORE");

    explicit TestInserisciScreen(DocumentClass &window);

    void setUp(int position) override;

    void init_voti_test();
    void focus_voto(voto_test *riga);
    void init_calcolatrice();
    // A key by its name: C0 to C9, C_virgola, C_cancella.
    void press(const QString &tasto);
    void save_voti_test();
    void goto_misurazioni();
    void goto_sessioni();

    // The rows in the order they stand, top first.
    QList<voto_test *> righe() const;
    const Test &test() const { return m_test; }

    QLabel *nome_sessione_tf;
    QLabel *titolo_prova_tf;
    QLabel *misura_prova_tf;
    ScrollPane *Pane_test;
    QWidget *test_list_mc;
    QList<QPushButton *> tasti_cifra; // C0 to C9
    QPushButton *C_virgola;
    QPushButton *C_cancella;
    QPushButton *test_salva_btn;
    QPushButton *test_misurazioni;
    QPushButton *test1_esci;

    int ses_id = -1;
    QString tipo_prova;
    MyDict voti_sessione;
    QPointer<voto_test> voto_target;

private:
    Test m_test;
};
