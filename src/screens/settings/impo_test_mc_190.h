#pragma once

#include "ImpoPanel.h"

#include <QPointer>

class QPushButton;
class popup_0_10;

// Settings page 3: the range every test vote is kept within, a lowest and a highest vote from 0
// to 10, each picked on popup_0_10. The two values are stored together, and the session's test
// record takes them once they are stored.
class impo_test_mc_190 : public ImpoPanel
{
    Q_OBJECT
public:
    static inline const QString NON_AMMISSIBILI = QStringLiteral("I valori inseriti non sono ammissibili");
    static inline const QString SALVATE = QStringLiteral("Impostazioni salvate correttamente");
    static inline const QString ERRORE_IMPREVISTO = QStringLiteral("Errore imprevisto");

    impo_test_mc_190(DocumentClass &window, QWidget *parent);
    ~impo_test_mc_190() override;

    void setUp() override;

    void showo_pp_voto_min();
    void showo_pp_voto_max();
    void init_pp_0_10();
    void select_0_10(int value);
    void test_minmax_salva();

    QPushButton *test_voto_min_tf;
    QPushButton *test_voto_max_tf;
    QPushButton *test_minmax_salva_btn;

    QPointer<popup_0_10> pp_0_10;
    QPointer<QPushButton> selected_0_10;

private:
    void showPicker(QPushButton *field, const QString &titolo);
    // Both keys in one transaction, and the session's record given the range after the commit;
    // false with nothing changed when the store failed.
    bool salvaRange(const QString &min, const QString &max);
};
