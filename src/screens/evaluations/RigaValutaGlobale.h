#pragma once

#include <QColor>
#include <QWidget>

class ElidingLabel;
class test_5star_144;

// One row of the squad ranking: the player's surname and name, and his mean mark on the vote clip.
class RigaValutaGlobale : public QWidget
{
    Q_OBJECT
public:
    RigaValutaGlobale(const QString &name, QWidget *parent);

    ElidingLabel *nome_calciatore_tf;
    test_5star_144 *voto_medio;

    void setTemplate(int look, bool odd);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor m_band;
    QColor m_rule;
};
