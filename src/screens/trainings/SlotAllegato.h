#pragma once

#include <QImage>
#include <QWidget>

class QAbstractButton;
class QPushButton;

// One picture slot of the phases sheets (`alleg_pri_1_1` .. `alleg_pri_4_3`, `alleg_ava_1_1` ..
// `alleg_ava_6_3`): the picture area `back_mc`, its background drawn here with the thumbnail above
// it, and the remove and share buttons `canc_mc` and `cond_mc`, shown exactly while the slot's cell
// holds a picture. The name gives the cell: its third and fourth parts less 1 are the grid's row and
// cell. The tab wires the three taps and hands the slot its thumbnail.
class SlotAllegato : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 160;
    static constexpr int HEIGHT = 100;

    SlotAllegato(const QString &name, QWidget *parent = nullptr);

    int row() const { return m_row; }
    int cell() const { return m_cell; }

    void setFilled(bool filled);
    bool isFilled() const { return m_filled; }
    // The thumbnail, fitted by the loader and centred here; a null picture takes it away.
    void setThumbnail(const QImage &picture);
    QImage thumbnail() const { return m_thumbnail; }
    // Where the thumbnail lies in the slot, empty without one.
    QRect thumbnailRect() const;

    // A new load of the slot's thumbnail: only the latest one may deliver it.
    int nextLoad() { return ++m_load; }
    bool isLatest(int load) const { return load == m_load; }

    QAbstractButton *back_mc;
    QPushButton *canc_mc;
    QPushButton *cond_mc;

private:
    int m_row = 0;
    int m_cell = 0;
    bool m_filled = false;
    int m_load = 0;
    QImage m_thumbnail;
};
