#pragma once

#include "entity/Allenamento.h"
#include "screens/ReportPage.h"

#include <optional>

class ElidingLabel;
class QLabel;

// One of the training report's pages (`allenamentocondividi` 1, page 1, and 2, any attachment
// page): the report-page base with the training's own heading (number, weekday and date, time,
// place, assistant), the base name of its pictures and the way back into the editor, to the tab
// that opened the report. The pages show the session's training: its phases and attendance as last
// saved, its attachment grid as held, so pictures not yet saved on the phases tab show too. Without a
// training the heading stays empty and the page shows the season's heading alone.
class AllenamentoCondividiPage : public ReportPage
{
    Q_OBJECT
public:
    // Below the training's heading, where the pages lay out their own content.
    static constexpr int PAGE_TOP = 150;

    // Page 1, or 2 for the attachment pages.
    AllenamentoCondividiPage(DocumentClass &window, int screen);

    // ceil(pictures / 4) + 1.
    static int pageCount(int pictures);
    // The editor's tab the back button returns to, from the recorded one (1 when missing or unknown).
    static int backTab(const QVariant &recorded);

    QLabel *nall;
    QLabel *tdata;
    QLabel *tora;
    ElidingLabel *tluogo;
    ElidingLabel *tcollab;
    // The page shown and the page count.
    QLabel *all_cond_next_X;
    QLabel *all_cond_next_Y;

protected:
    void fill(int position) final;
    // The page's own content, once the training's heading is filled.
    virtual void fillPagina() = 0;
    QString snapshotBase() const override;
    QList<std::pair<QString, int>> backRoute() const override;
    void templateChanged(int look) override;
    virtual void templatePagina(int look) { Q_UNUSED(look); }

    // The session's training, or nothing.
    std::optional<Allenamento> &allenamento() { return m_allenamento; }
    const std::optional<Allenamento> &allenamento() const { return m_allenamento; }
    void showPage(int page, int count);

private:
    std::optional<Allenamento> m_allenamento;
    QList<QLabel *> m_captions;
    QLabel *m_pageCaption;
};
