#pragma once

#include "entity/Giocatore.h"
#include "gui/TouchListItem.h"
#include "utils/MyDict.h"

class IndicatoreValutazione;
class QLabel;

// A row of the evaluation list: the player's surname and name, how far the evaluation has come (the
// percent and its gauge) and two looks, normal and selected. The whole row is one tap target. The
// percent is worked out against the structure the list gives, or the player's own kind's one.
class ValutazioneLineGui : public TouchListItem
{
    Q_OBJECT
public:
    static constexpr int ROW_WIDTH = 680;
    static constexpr int ROW_HEIGHT = 78;

    explicit ValutazioneLineGui(const Giocatore &giocatore, const std::optional<MyDict> &struttura = std::nullopt,
                                QWidget *parent = nullptr);

    Giocatore getGiocatore() const { return m_giocatore; }
    void setGiocatore(const Giocatore &giocatore, const std::optional<MyDict> &struttura = std::nullopt);

    void select();
    void unselect();
    bool isSelected() const { return m_selected; }
    int percentuale() const { return m_percent; }

    QLabel *label_tf;
    QLabel *perc_tf;
    IndicatoreValutazione *perc_mc;

private:
    void setLook(bool selected);

    Giocatore m_giocatore;
    int m_percent = 0;
    bool m_selected = false;
};
