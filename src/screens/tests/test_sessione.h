#pragma once

#include <QWidget>

#include <array>

class DocumentClass;
class ElidingLabel;
class ProvaBadge;
class QPushButton;

// One test session on the sessions screen: its name (a tap renames it), one badge per test kind
// with the number of players measured, the ranking button and the delete button. The row's object
// name is the session id; its actions take the session's name from the label as it reads now.
// The row opens the measurement entry (badges) and the ranking page (share button) itself; the
// screen wires the delete button and listens to nomeToccato for the rename.
class test_sessione : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 1200;
    static constexpr int HEIGHT = 56;
    // Where the badges start and how far apart they stand; the column heads line up with them.
    static constexpr int BADGE_X = 520;
    static constexpr int BADGE_STEP = 108;

    test_sessione(DocumentClass &window, QWidget *parent);

    void setSessione(int idSessione, const QString &nome, const std::array<int, 4> &conteggi);

    int idSessione() const;
    QString nomeSessione() const;

    void apri_prova(int prova);
    void apri_voti_sessione();

    ElidingLabel *etich_ses_tf;
    ProvaBadge *prova_vel_mc;
    ProvaBadge *prova_rv_mc;
    ProvaBadge *prova_pa_mc;
    ProvaBadge *prova_for_mc;
    QPushButton *canc_sessione_btn;
    QPushButton *condiv_ses_btn;

    std::array<ProvaBadge *, 4> badges() const { return {prova_vel_mc, prova_rv_mc, prova_pa_mc, prova_for_mc}; }

signals:
    void nomeToccato();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    DocumentClass &m_doc;
    QWidget *m_nomeArea;
};
