#pragma once

#include "drawing/TokenBoardController.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QStringList>

// The formations board's controller: the token board tools, with the formation selector and the
// preset formations of both teams for five, seven, nine and eleven players a side.
class Popup_lavagna_moduli : public TokenBoardController
{
    Q_OBJECT
public:
    using Moduli = QHash<QString, QList<QPointF>>;

    // The reference point of a moved token or ball stays within these, in work-area coordinates.
    static inline const QRectF campo_moduli_bounds = QRectF(40, 33, 1052, 650);

    // The keys of each panel in their order, the first being the panel's default.
    static const QStringList &keys(int players);
    // The panel (selector look) of a count: 1 for 11, 2 for 9, 3 for 7, 4 for 5.
    static int panelOf(int players);

    explicit Popup_lavagna_moduli(QWidget *overlay);

    void setup(BoardMainScreen *stage, QLineEdit *modulo_titolo_tf, QPlainTextEdit *modulo_descrizione_tf,
               ClipItem *area_lavoro_moduli, ClipItem *area_lineecampo, ClipItem *area_sfondo, ClipItem *btn_tools,
               ClipItem *popup_tools, ClipItem *btn_config, ClipItem *selettore_moduli);

    Moduli MODULI_ROSSO;
    Moduli MODULI_BLU;
    ClipItem *selected_rosso = nullptr;
    ClipItem *selected_blu = nullptr;

    void init_moduli_11();
    void init_moduli_9();
    void init_moduli_7();
    void init_moduli_5();
    void schiera_casa(const QString &key, ClipItem *button);
    void schiera_ospiti(const QString &key, ClipItem *button);

    ClipItem *selettore() const { return m_selettore; }
    ClipItem *formationButton(const QString &name) const { return m_buttons.value(name); }
    ClipItem *rosso(int k) const { return m_rossi.value(k - 1); }
    ClipItem *blu(int k) const { return m_blu.value(k - 1); }

protected:
    void boardStep() override;
    bool moveOnStage() const override { return false; }
    QPointF confine(const QPointF &position) const override;
    bool pressPiece(QGraphicsItem *item) override;

private:
    void initPanel(int players);
    void schiera(const Moduli &moduli, const QList<ClipItem *> &team, ClipItem *&selected, const QString &key,
                 ClipItem *button);

    ClipItem *m_selettore = nullptr;
    QList<ClipItem *> m_rossi;
    QList<ClipItem *> m_blu;
    QHash<QString, ClipItem *> m_buttons;
    // The handler of each formation button of the panel shown; a panel set up again replaces them.
    QHash<ClipItem *, std::function<void()>> m_wired;
};
