#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

class ElidingLabel;
class QLabel;

// The bench list of the formation report pages: rows 12 to 22, each a number `maglia_panc_tf_<row>`,
// a name `num<row>_tf` and a background `sotto<row>`, the highest number on top. Rows without a
// player are hidden whole.
class PanchinaCondividi : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FIRST_ROW = 12;
    static constexpr int LAST_ROW = 22;
    static constexpr int ROWS = LAST_ROW - FIRST_ROW + 1;

    explicit PanchinaCondividi(QWidget *parent);

    // The bench as (shirt number, display name), in any order.
    void riempi(QList<std::pair<int, QString>> coppie);
    void setTemplate(int look);

    QLabel *maglia(int row) const;
    ElidingLabel *nome(int row) const;
    QWidget *sotto(int row) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Riga
    {
        QWidget *sotto;
        QLabel *maglia;
        ElidingLabel *nome;
    };
    const Riga *riga(int row) const;
    void layoutRows();

    QLabel *m_caption;
    QList<Riga> m_righe;
};
