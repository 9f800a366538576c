#pragma once

#include "screens/Screen.h"

#include <QList>
#include <QPointer>

class QComboBox;
class QDate;
class QLineEdit;
class QPushButton;
class popup_categoria;

// `stagionemodifica` 2, the creation form: club, category (through the category chooser) and start
// year. The new season becomes the current one and its squad editor opens; with a template chosen
// on the season choice, the form starts from the template's club and category.
class CreaStagioneScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString MSG_CAMPI = QStringLiteral("Compila tutti i campi per poter creare la stagione");
    static inline const QString MSG_ERRORE = QStringLiteral("Errore imprevisto durante il salvataggio della stagione");
    static constexpr int ANNI_OFFERTI = 5;

    explicit CreaStagioneScreen(DocumentClass &window);
    ~CreaStagioneScreen() override;

    void setUp(int position) override;

    void show_popup_categoria();
    void ok_scelta_categoria();
    void annulla_crea_nuova_stagione();
    void crea_nuova_stagione();

    // The start years offered on that day: its calendar year and the four before it, latest first.
    static QList<int> anniOfferti(const QDate &oggi);

    QLineEdit *campoSocieta;
    QPushButton *campoCategoria;
    QComboBox *anni_stagione_cb;
    QPushButton *canc_crea_stag_btn;
    QPushButton *crea_stag_btn;
    QPointer<popup_categoria> categoria_popup;

private:
    void prefill();
    void showCategoria(const QString &nome);
};
