#pragma once

#include "TestCondividiPage.h"
#include "utils/MyDict.h"

#include <QList>

class ElidingLabel;
class ProveTeste;
class test_ses_misura;

// `test_condividi_misurazioni` 1, the measures of one test session (the session of the measurement
// entry, under `ses_prova`): every player of the squad in squad order with his measure of each kind,
// on forty rows in two columns, each column under the kinds' heading with their set-up.
class TestCondividiMisurazioniPage : public TestCondividiPage
{
    Q_OBJECT
public:
    static constexpr int ROWS = 40;

    explicit TestCondividiMisurazioniPage(DocumentClass &window);

    // A stored measure as the page shows it: a plain number with a point; empty without one.
    static QString testoMisura(const QVariant &coppia);

    void init_misurazioni_sessione(const MyDict &risultati);

    ElidingLabel *nome_sessione_tf;
    QList<test_ses_misura *> righe;
    ProveTeste *teste;
    ProveTeste *teste2;

protected:
    void fillPagina() override;
    QString snapshotBase() const override;
    QString snapshotCustom() const override;
    void templateChanged(int look) override;

private:
    QString m_nomeSessione;
    QLabel *m_caption;
};
