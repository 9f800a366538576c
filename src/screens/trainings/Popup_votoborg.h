#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class FittingLabel;
class QFrame;
class QPushButton;

// The Borg tab's rating picker, above the whole window: ten tiles `borg_1` .. `borg_10` for the
// ratings, `borg_none` for no rating (0), and `esci_popup_borg_btn`, which only closes it. A value
// closes the picker first and then goes to the callback it was made with. Made by the tab on the
// first tap after each entry, and opened again for every later cell.
class Popup_votoborg : public QWidget
{
    Q_OBJECT
public:
    using Callback = std::function<void(int)>;

    explicit Popup_votoborg(Callback scelto, QWidget *parent = nullptr);

    // The tile of a rating 1 to 10, or borg_none for 0.
    QPushButton *borg(int voto) const;
    QPushButton *borg_none() const { return m_none; }
    QPushButton *esci_popup_borg_btn() const { return m_esci; }
    // Whose rating is being chosen.
    FittingLabel *nome_tf() const { return m_nome; }

    // Over the whole container, for the player named.
    void apri(QWidget *container, const QString &nome);
    void chiudi();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void scegli(int voto);

    Callback m_scelto;
    QFrame *m_sfondo;
    FittingLabel *m_nome;
    QList<QPushButton *> m_voti;
    QPushButton *m_none;
    QPushButton *m_esci;
};
