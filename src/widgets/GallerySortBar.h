#pragma once

#include <QAbstractButton>
#include <QFileInfo>
#include <QList>
#include <QWidget>

// A two-look button of the sort bar: look 1 when not in force, look 2 when in force.
class SortLookButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Art
    {
        Text,      // a key: its label
        Direction, // the direction: an arrow down (look 2) or up (look 1)
    };
    SortLookButton(const QString &name, const QString &label, Art art, QWidget *parent);

    int look() const { return m_look; }
    void setLook(int look);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Art m_art;
    int m_look = 1;
};

// The sort bar of the picture galleries and the one ordering rule behind it: a name key, a date key
// and a direction toggle over the sort state of one gallery visit (key NOME or DATA, a flag). Pressing
// the key in force changes nothing; any other press changes the state and the looks and sends
// changed(), on which the gallery lists its current set again. The flag on means A to Z for names and
// newest first for dates. Used by the exercise gallery and the season gallery.
class GallerySortBar : public QWidget
{
    Q_OBJECT
public:
    static inline const QString NOME = QStringLiteral("NOME");
    static inline const QString DATA = QStringLiteral("DATA");

    explicit GallerySortBar(QWidget *parent = nullptr);

    QString key() const { return m_key; }
    bool flag() const { return m_flag; }

    void sort_by_nome();
    void sort_by_data();
    void sort_order_change();

    // Orders the files by the state in force.
    void sort(QList<QFileInfo> &files) const;
    // True when a goes before b.
    static bool compare_nome(const QFileInfo &a, const QFileInfo &b, bool flag);
    static bool compare_data(const QFileInfo &a, const QFileInfo &b, bool flag);

    SortLookButton *gal_sort_nome() const { return m_nome; }
    SortLookButton *gal_sort_data() const { return m_data; }
    SortLookButton *gal_sort_direz() const { return m_direz; }

signals:
    void changed();

private:
    void showState();

    QString m_key = NOME;
    bool m_flag = true;
    SortLookButton *m_nome;
    SortLookButton *m_data;
    SortLookButton *m_direz;
};
