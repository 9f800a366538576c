/*
 * Remembers where each token of the two teams stood at setup and sends tokens back there.
 * dropped() returns a single token that landed outside the home box, clearBoard() returns them
 * all, and both find the target through startOf(), which works from the object's name. setup() has
 * to run first, since it fills the teams and their start positions.
 */
#include "Popup_lavagna_tattica.h"

#include "drawing/ClipItem.h"

Popup_lavagna_tattica::Popup_lavagna_tattica(QWidget *overlay) : TokenBoardController(overlay)
{
    setObjectName(QStringLiteral("pp_lav_tat"));
}

void Popup_lavagna_tattica::setup(BoardMainScreen *stage, QLineEdit *tattica_titolo_tf,
                                  QPlainTextEdit *tattica_descrizione_tf, ClipItem *area_lavoro_tattica,
                                  ClipItem *area_lineecampo, ClipItem *area_sfondo, ClipItem *btn_tools,
                                  ClipItem *popup_tools, ClipItem *btn_config, const QList<ClipItem *> &rossi,
                                  const QList<ClipItem *> &blu)
{
    m_rossi = rossi;
    m_blu = blu;
    // Null entries go before the loops below, which dereference every token.
    m_rossi.removeAll(nullptr);
    m_blu.removeAll(nullptr);
    // Step 7 records where the layout put every token: its start position for
    // good.
    for (ClipItem *token : std::as_const(m_rossi))
        rossi_start.append(token->pos());
    for (ClipItem *token : std::as_const(m_blu))
        blu_start.append(token->pos());
    setupCommon(stage, tattica_titolo_tf, tattica_descrizione_tf, area_lavoro_tattica, area_lineecampo, area_sfondo,
                btn_tools, popup_tools, btn_config, m_rossi + m_blu);
    endSetup();
}

void Popup_lavagna_tattica::hide_show_giocatori()
{
    for (const QList<ClipItem *> *team : {&m_rossi, &m_blu}) {
        // The first five of each team stay visible whatever the count: with numero_giocatori at 7,
        // tokens 1 to 7 show and 8 to 11 hide; at 3, five still show.
        for (int k = 1; k <= team->size(); ++k)
            team->at(k - 1)->setVisible(k <= 5 || k <= numero_giocatori);
    }
}

// Returns false and leaves *start untouched for a name that is no token's. With eleven starts,
// "tr7" gives rossi_start[6], while "tr0", "tr12" and "tr" alone are refused.
bool Popup_lavagna_tattica::startOf(const QString &name, QPointF *start) const
{
    const QList<QPointF> *starts = nullptr;
    if (name.startsWith(QLatin1String("tr")))
        starts = &rossi_start;
    else if (name.startsWith(QLatin1String("tb")))
        starts = &blu_start;
    bool number = false;
    const int k = name.mid(2).toInt(&number);
    if (!starts || !number || k < 1 || k > starts->size())
        return false;
    *start = starts->at(k - 1);
    return true;
}

void Popup_lavagna_tattica::dropped(QGraphicsObject *object)
{
    // The ball stays wherever it is dropped, even outside the home box.
    if (!object || object == ball())
        return;
    const QPointF at = object->pos();
    // Strict comparisons keep the edges inside: x = 1160 stays, x = 1161 counts as out.
    const bool out = at.x() < HOME_LEFT || at.x() > HOME_RIGHT || at.y() < HOME_TOP || at.y() > HOME_BOTTOM;
    QPointF start;
    if (out && startOf(object->objectName(), &start))
        tweens()->tweenPos(object, start, tweenMs());
}

void Popup_lavagna_tattica::clearBoard()
{
    // Hidden tokens are sent back too, so one shown again later appears at its start.
    for (const QList<ClipItem *> *team : {&m_rossi, &m_blu}) {
        for (ClipItem *token : *team) {
            QPointF start;
            if (startOf(token->objectName(), &start))
                tweens()->tweenPos(token, start, tweenMs());
        }
    }
}
