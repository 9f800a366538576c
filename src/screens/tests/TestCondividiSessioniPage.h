#pragma once

#include "TestCondividiPage.h"
#include "utils/MyDict.h"

#include <QList>
#include <QVariantList>

class ElidingLabel;
class ProveTeste;
class test_ses_statoforma;

// `test_condividi_sessioni` 1, the ranking of one test session (the session the sessions screen's row
// left under `sessione_test`): every player of the squad with his vote in each kind and his mean
// vote, the best mean first and the players without votes last, on forty rows in two columns.
class TestCondividiSessioniPage : public TestCondividiPage
{
    Q_OBJECT
public:
    static constexpr int ROWS = 40;

    // One player's line of the ranking: his label and the session's five values (the four
    // kinds' measure-and-vote pairs, then the mean, -1 without votes).
    struct Voce
    {
        QString giocatore;
        QVariantList valori;
        double media = -1;
    };

    explicit TestCondividiSessioniPage(DocumentClass &window);

    // The ranking's order: the higher mean first.
    static bool sortTestResult(const Voce &a, const Voce &b);
    // The text of one kind's vote: empty without a measure, Symbols::SENZA_VOTO without a scale.
    static QString testoVoto(const QVariant &coppia);
    // The squad's lines against the session's results, in ranking order (ties keep squad order).
    static QList<Voce> classifica(const QList<Giocatore> &giocatori, const MyDict &risultati);

    void init_voti_sessione(const MyDict &risultati);

    ElidingLabel *nome_sessione_tf;
    QList<test_ses_statoforma *> righe;
    ProveTeste *teste;
    ProveTeste *teste2;

protected:
    void fillPagina() override;
    QString snapshotBase() const override;
    QString snapshotCustom() const override;
    void templateChanged(int look) override;

private:
    int m_idSessione = -1;
    QString m_nomeSessione;
    QLabel *m_caption;
};
