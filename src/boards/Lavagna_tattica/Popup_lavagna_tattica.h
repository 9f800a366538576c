#pragma once

#include "drawing/TokenBoardController.h"

#include <QList>
#include <QPointF>
#include <QRectF>

// The tactics board's controller: the token board tools, with two teams of
// eleven free tokens that lie on the main screen above the work area. A token
// dropped outside the home box goes back to where the board's layout put it; a
// clear sends every token there.
class Popup_lavagna_tattica : public TokenBoardController
{
    Q_OBJECT
public:
    // Main-screen coordinates; a token dropped on the edge stays.
    static constexpr double HOME_LEFT = 110;
    static constexpr double HOME_RIGHT = 1160;
    static constexpr double HOME_TOP = 120;
    static constexpr double HOME_BOTTOM = 752;

    explicit Popup_lavagna_tattica(QWidget *overlay);

    void setup(BoardMainScreen *stage, QLineEdit *tattica_titolo_tf, QPlainTextEdit *tattica_descrizione_tf,
               ClipItem *area_lavoro_tattica, ClipItem *area_lineecampo, ClipItem *area_sfondo, ClipItem *btn_tools,
               ClipItem *popup_tools, ClipItem *btn_config, const QList<ClipItem *> &rossi,
               const QList<ClipItem *> &blu);

    QList<QPointF> rossi_start;
    QList<QPointF> blu_start;

    void hide_show_giocatori();

    ClipItem *rosso(int k) const { return m_rossi.value(k - 1); }
    ClipItem *blu(int k) const { return m_blu.value(k - 1); }

protected:
    void boardStep() override { hide_show_giocatori(); }
    bool moveOnStage() const override { return true; }
    void dropped(QGraphicsObject *object) override;
    void clearBoard() override;

private:
    // The start position of a token, from its name ("tr" red, "tb" blue, then its
    // number).
    bool startOf(const QString &name, QPointF *start) const;

    QList<ClipItem *> m_rossi;
    QList<ClipItem *> m_blu;
};
