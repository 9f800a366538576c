#pragma once

#include <QList>
#include <QWidget>

class ElidingLabel;
class QLabel;

// One row of the session measurements page: the player and one measure of each kind, on a band of
// the page's template (every other row tinted). The ranking page's row adds the mean's clip.
class test_ses_misura : public QWidget
{
    Q_OBJECT
public:
    // The widths of the columns: player, then VEL, RV, PA, FOR.
    static constexpr int PLAYER_WIDTH = 180;
    static constexpr int KIND_WIDTH = 72;

    test_ses_misura(const QString &name, QWidget *parent);

    ElidingLabel *giocatore_tf;
    QLabel *vel_tf;
    QLabel *rv_tf;
    QLabel *pa_tf;
    QLabel *for_tf;

    // The four kind fields in kind order.
    QList<QLabel *> campi() const { return {vel_tf, rv_tf, pa_tf, for_tf}; }
    // Empties every text (a row beyond the squad).
    virtual void svuota();
    // The template's colours; odd rows take the template's band.
    virtual void setTemplate(int look, bool odd);
    void setKindWidth(int width);
    int kindWidth() const { return m_kindWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Lays the fields out; the ranking row leaves the room after them to its clip.
    virtual void place();

private:
    int m_kindWidth = KIND_WIDTH;
    QColor m_band;
    QColor m_rule;
};
