#pragma once

#include <QWidget>

class QPushButton;

// One row of an assignment block: the player's name field (a tap opens the block's picker), the add
// button (shown on the block's last row only) and the delete button. It keeps the player's id in
// stored form, empty when the row names nobody.
class GiocatoreConsegna : public QWidget
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 50;

    GiocatoreConsegna(int width, QWidget *parent);

    // Takes the id; with the external flag an "E" is appended unless it is there.
    void set_id_gioc(const QString &id, bool esterno = false);
    QString get_id_gioc() const { return m_id; }
    // The name shown (cut to the field when long), and the row emptied.
    void setNome(const QString &nome);
    QString nome() const { return m_nome; }
    void svuota();

    QPushButton *nomeGiocTf;
    QPushButton *addGiocBtn;
    QPushButton *delGiocBtn;

private:
    QString m_id;
    QString m_nome;
};
