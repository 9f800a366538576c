#pragma once

#include "entity/Test.h"
#include "screens/Screen.h"

#include <QPointer>

class ManPower;
class PopupCalcolatriceTest;
class QLabel;
class QPushButton;

// `test` 2 to 5, the set-up of one test kind each (VEL, RV, PA, FOR): the kind's fixed quantity on a
// stepped slider and the measure bounds that turn measures into votes, typed on one keypad that
// the four positions share. Saving writes the kind's set-up into the season's test record, and the
// record goes back into the session; back leads to the tests menu of the home screen.
class TestParametriScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString SALVATA = QStringLiteral("La configurazione della prova è stata salvata correttamente");
    static inline const QString ERRORE_IMPREVISTO = QStringLiteral("Errore imprevisto");
    static constexpr int TRACK_WIDTH = 1000;

    explicit TestParametriScreen(DocumentClass &window);
    ~TestParametriScreen() override;

    void positionShown(int position) override;
    void setUp(int position) override;

    // The position's slider.
    ManPower *manpower(int position) const;

    void vel_select_test_params(QAbstractButton *area);
    void rv_select_test_params(QAbstractButton *area);
    void pa_select_test_params(QAbstractButton *area);
    void for_select_test_params(QAbstractButton *area);

    void salva_vel();
    void salva_rv();
    void salva_pa();
    void salva_for();

    const Test &test() const { return m_test; }

    QLabel *vel_min_tf;
    QLabel *vel_max_tf;
    QLabel *rv_min_tf;
    QLabel *rv_max_tf;
    QLabel *rv_ripet_tf;
    QLabel *pa_min_tf;
    QLabel *pa_max_tf;
    QLabel *for_min_tf;
    QLabel *for_max_tf;
    QPushButton *vel_min_mc;
    QPushButton *vel_max_mc;
    QPushButton *rv_min_mc;
    QPushButton *rv_max_mc;
    QPushButton *rv_ripet_mc;
    QPushButton *pa_min_mc;
    QPushButton *pa_max_mc;
    QPushButton *for_min_mc;
    QPushButton *for_max_mc;
    QPushButton *salva_vel_btn;
    QPushButton *salva_rv_btn;
    QPushButton *salva_pa_btn;
    QPushButton *salva_for_btn;
    QPushButton *esc_test1;
    QPushButton *esc_test2;
    QPushButton *esc_test3;
    QPushButton *esc_test4;

    // The keypad of the run, made on the first tap of a field.
    QPointer<PopupCalcolatriceTest> calcTest;

private:
    struct Pagina
    {
        QWidget *pagina = nullptr;
        ManPower *manpower = nullptr;
    };

    Pagina buildPagina(int index);
    QPushButton *campo(QWidget *parent, const char *name, const QString &caption, QLabel **field);
    void select(QAbstractButton *area, bool commaAllowed);
    // What every save ends with: the record into the session and the message, or the error box.
    void esito(int result);
    void esci();

    static QString reale(double value);

    Pagina m_pagine[4];
    Test m_test;
};
