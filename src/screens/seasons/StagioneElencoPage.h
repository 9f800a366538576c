#pragma once

#include "screens/ReportPage.h"

#include <QList>

class QPushButton;
class QStackedWidget;

// `stagionecondividi` 1, the squad list: every player of the current season, withdrawn ones too, as
// a card with his name, role, year of birth, telephone and photo, on the layout of cards that fits
// the squad's size. It leads to the photo page and back to the squad editor.
class StagioneElencoPage : public ReportPage
{
    Q_OBJECT
public:
    static constexpr int LAYOUTS = 4;

    explicit StagioneElencoPage(DocumentClass &window);

    // The layout (1 to 4) for a squad of that many players, and its number of cards.
    static int layoutFor(int players);
    static int cardsOf(int layout);

    // The layouts of cards; the current index is the layout chosen, less one.
    QStackedWidget *cond_rosa_sw;
    QPushButton *stagione_next;

    void next_page();

protected:
    void fill(int position) override;
    QString snapshotBase() const override;
    QString snapshotCustom() const override;
    QList<std::pair<QString, int>> backRoute() const override;
    void templateChanged(int look) override;
};
