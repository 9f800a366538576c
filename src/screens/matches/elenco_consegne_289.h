#pragma once

#include "entity/Consegna.h"

#include <QList>
#include <QWidget>

class ConsegnaGUI;
class HeaderConsegne;
class QLabel;
class QPushButton;

// The assignments tab's column: the captain and vice-captain fields with their delete buttons, the
// offensive header at a fixed place, then the stacked part (offensive blocks, the defensive header
// `header_consegne_difensive`, defensive blocks), each element 7 points below the one before. It
// keeps the captain's and the vice-captain's ids in stored form, empty meaning none.
class elenco_consegne_289 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int GAP = 7;
    static constexpr int FIELD_HEIGHT = 56;

    explicit elenco_consegne_289(int width, QWidget *parent = nullptr);

    // With the external flag an "E" is appended unless it is there.
    void set_id_capitano(const QString &id, bool esterno = false);
    QString get_id_capitano() const { return m_capitano; }
    void set_id_vicecapitano(const QString &id, bool esterno = false);
    QString get_id_vicecapitano() const { return m_vicecapitano; }

    // The blocks in column order, and the ones of each place.
    QList<ConsegnaGUI *> blocchi() const;
    // The stacked part top down, the headers included.
    const QList<QWidget *> &elementi() const { return m_elementi; }
    // An offensive block goes just above the defensive header, a defensive one at the end.
    void aggiungi(ConsegnaGUI *blocco);
    void togli(ConsegnaGUI *blocco);
    // Places the stacked part and sizes the column to its end.
    void riordina();

    // What the column holds, typed by place: blocks above the defensive header offensive, below it
    // defensive; then the captain and the vice-captain when there is one.
    QList<Consegna> get_consegne(int idPartita) const;

    QPushButton *capitano_tf;
    QPushButton *canc_capitano_btn;
    QPushButton *vicecapitano_tf;
    QPushButton *canc_vicecapitano_btn;
    HeaderConsegne *header_consegne_offensive;
    HeaderConsegne *header_consegne_difensive;

private:
    QString m_capitano;
    QString m_vicecapitano;
    QList<QWidget *> m_elementi;
};
