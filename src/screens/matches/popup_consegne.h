#pragma once

#include "PopupCard.h"

#include <QImage>

class QLabel;
class QListWidget;
class QPushButton;

// The assignments tab's player picker: the match's starters not yet holding what it hands out, as
// tiles (photo or silhouette beside the label), kept sorted by label. Each entry carries the
// player's id in stored form (a squad id, or an outside call-up's id followed by "E"). Made by the
// tab for the captain and the vice-captain and by every assignment block for its rows.
class popup_consegne : public PopupCard
{
    Q_OBJECT
public:
    explicit popup_consegne(QWidget *container);

    void setTitolo(const QString &titolo);
    // Puts the entry in its place by label (plain, case-sensitive order); an id already listed is
    // not listed twice.
    void inserisci(const QString &id, const QString &label, const QImage &picture);
    // Takes the entry out; false when it was not listed.
    bool togli(const QString &id);
    bool contiene(const QString &id) const;
    int count() const;
    // The entries' ids top down.
    QStringList ids() const;
    // Shows the picker with nothing selected.
    void mostra();

    QLabel *nome_consegna_tf;
    QListWidget *elenco_tl;
    QPushButton *chiudi_popup_convocati_btn;

signals:
    // The coach tapped the entry of this id.
    void scelto(const QString &id);
};
