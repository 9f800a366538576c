#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class ValutVoce;

// One category block of the evaluation structure editors: the category's name, its delete button and
// its item rows stacked under the name. The screen that makes it gives it three callbacks: restack the
// column the block lies in, ask whether the structure may take one more item ("voce") or category
// ("cat"), and mark the structure modified. The block lays out its own rows and resizes itself to them;
// the screen stacks the blocks.
class ValutazioneGUI : public QFrame
{
    Q_OBJECT
public:
    using Restack = std::function<void()>;
    using MayEnlarge = std::function<bool(const QString &kind)>;
    using MarkModified = std::function<void()>;

    static inline const QString VOCE = QStringLiteral("voce");
    static inline const QString CAT = QStringLiteral("cat");

    static constexpr int WIDTH = 1130;
    static constexpr int PADDING = 18;
    static constexpr int NAME_WIDTH = 820;
    static constexpr int NAME_HEIGHT = 54;
    // The place of the first row, and the gap between rows.
    static constexpr int ROW_X = 58;
    static constexpr int ROW_Y = PADDING + NAME_HEIGHT + 14;
    static constexpr int ROW_GAP = 8;

    // No item list gives a single empty item. Each item after the first is appended with addVoce, so
    // each passes the limit test against the blocks already in the column.
    ValutazioneGUI(Restack restack, const QString &categoria, const std::optional<QStringList> &voci,
                   MayEnlarge mayEnlarge, MarkModified markModified, QWidget *parent = nullptr);

    QLineEdit *nome_categorai_tf;
    QPushButton *del_categoria_btn;

    // Appends an item row with the name, when the limit allows.
    void addVoce(const QString &nome = QString());
    // The texts of the item names, in row order, empty ones included.
    QStringList get_voci_valutazione_array() const;
    int get_numero_voci() const;
    QList<ValutVoce *> voci() const { return m_voci; }
    QString categoria() const;

    // The add button of the last row: an empty item, and the structure is modified even when the limit
    // refused it.
    void addVoceVuota();
    // Deletes the row; the only row of a block is emptied instead.
    void delVoce(ValutVoce *voce);
    // Takes the block out of its column at once; it is deleted when the press is over.
    void delete_categoria();

    // The key of the category in the stored structure this block shows, or -1 for a category added since.
    int origine = -1;

private:
    ValutVoce *newRow(const QString &nome);
    void layoutRows();

    Restack m_restack;
    MayEnlarge m_mayEnlarge;
    MarkModified m_markModified;
    QList<ValutVoce *> m_voci;
};
