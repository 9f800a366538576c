#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The category chooser of the season creation form: nineteen choice buttons (the sixteen standard
// categories and three custom ones, one for each level, named in the name field), a ball marker on
// the chosen button, OK and cancel. It is ready as soon as it is made, choosing palla_18. The form
// owns it for one visit, opens it over the stage and listens to ok_btn; cancel goes back to the
// choice it had when it was opened.
class popup_categoria : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PALLE = 19;
    // The custom button of the highest level, chosen by a new chooser.
    static constexpr int PALLA_INIZIALE = 18;
    static inline const QString PROMPT = QStringLiteral("nome categoria");

    explicit popup_categoria(QWidget *parent = nullptr);

    unsigned getIdCategoria() const;
    // A custom button's name field text (empty until something is typed); else the standard name.
    QString getNomeCategoria() const;
    int getLivello() const;
    // Custom id 0: the name goes into the field and the custom button of that level is chosen; another
    // id chooses its button. An id or level without a button leaves the choice as it was.
    void setCategoria(unsigned idCategoria, const QString &nome, int livello);

    void seleziona_categoria(int palla);
    // Back to the choice of the last opening, and closed; the name field keeps what was typed.
    void annulla_scelta_categoria();

    // Shows the chooser over the whole container, on top, and keeps the present choice as the one
    // that cancel returns to.
    void apri(QWidget *container);
    void chiudi();

    int palla_selezionata() const { return m_pallaSelezionata; }
    int scelta_attuale() const { return m_sceltaAttuale; }
    bool isCustom(int palla) const;
    const QMap<int, unsigned> &map_palla_cat() const { return m_mapPallaCat; }
    const QMap<int, int> &map_palla_livello() const { return m_mapPallaLivello; }

    QPushButton *pallaButton(int palla) const { return m_palle.value(palla); }
    QWidget *palla() const { return m_marker; }
    QLineEdit *nome_categoria_tf() const { return m_nomeCategoria; }
    QPushButton *ok_btn() const { return m_ok; }
    QPushButton *annulla_btn() const { return m_annulla; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void placeMarker();

    QFrame *m_sfondo;
    QList<QPushButton *> m_palle;
    QWidget *m_marker;
    QLineEdit *m_nomeCategoria;
    QPushButton *m_ok;
    QPushButton *m_annulla;
    QMap<int, unsigned> m_mapPallaCat;
    QMap<int, int> m_mapPallaLivello;
    int m_pallaSelezionata = PALLA_INIZIALE;
    int m_sceltaAttuale = PALLA_INIZIALE;
};
