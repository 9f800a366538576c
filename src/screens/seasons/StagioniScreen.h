#pragma once

#include "screens/Screen.h"

#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class StagioneLineGui;
class TouchList;
class TouchListItem;

// `home` 6, the seasons panel that the home screen's season bar slides in: every season in a touch
// list, with load (make the selected one current), create (the season choice) and delete (after a
// question). It covers the home screen's content area; the rail and the bar stay usable.
class StagioniScreen : public Screen
{
    Q_OBJECT
public:
    static constexpr int LIST_WIDTH = 680;
    static constexpr int LIST_HEIGHT = 555;

    explicit StagioniScreen(DocumentClass &window);

    void setUp(int position) override;

    void refresh_list_stagioni();
    void handleStagSelected(TouchListItem *item);
    void carica_stagione();
    void crea_stagione();
    void cancella_stagione();

    QFrame *back_stag_list;
    QPushButton *caricastagione_btn;
    QPushButton *creastagione_btn;
    QPushButton *cancellastagione_bnt;
    TouchList *stag_touchl = nullptr;
    // The row last selected, or none.
    QPointer<StagioneLineGui> scelta_stagione;

private:
    void elimina(int id);

    QWidget *m_pannello;
    QLabel *m_vuoto;
};
