#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QFrame;
class QPushButton;

// The mark picker of the evaluation form: eighteen tiles, "s.v." and the marks 2 to 10 by halves, and
// cancel, which closes it. It wires nothing else: the form wires the tiles. Made once for a visit of
// the form, opened over the stage for each mark and hidden again.
class Popup_voto : public QWidget
{
    Q_OBJECT
public:
    // Each tile's name and the mark text it stands for, in order.
    static const QList<QPair<QString, QString>> &voti_opts();

    explicit Popup_voto(QWidget *parent = nullptr);

    QList<QPushButton *> opzioni() const { return m_opzioni; }
    QPushButton *opzione(const QString &name) const;
    QPushButton *annulla_btn() const { return m_annulla; }

    void apri(QWidget *container);
    void chiudi();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QFrame *m_sfondo;
    QList<QPushButton *> m_opzioni;
    QPushButton *m_annulla;
};
