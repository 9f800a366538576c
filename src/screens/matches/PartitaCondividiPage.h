#pragma once

#include "entity/Partita.h"
#include "screens/ReportPage.h"

class ElidingLabel;
class QLabel;

// One of the five report pages of a saved match (`partitacondividi` 1 to 5): the report-page base
// with the match's own heading (type, number in the season, weekday and date, kick-off, place, the
// two teams), the base name of its pictures (the match's file name and the page's suffix) and the
// way back, through the editor's header tab to the tab the page belongs to. The pages show the
// session's match as saved, never the editor's unsaved changes.
class PartitaCondividiPage : public ReportPage
{
    Q_OBJECT
public:
    static constexpr int PAGES = 5;
    // Below the match's heading, where the pages lay out their own content.
    static constexpr int PAGE_TOP = 200;

    PartitaCondividiPage(DocumentClass &window, int page);

    int page() const { return m_page; }
    // The editor's tab that the back button returns to.
    static int backTab(int page);
    static QString suffix(int page);

    QLabel *tpartita;
    QLabel *npart;
    QLabel *tdata;
    QLabel *tora;
    ElidingLabel *tluogo;
    ElidingLabel *squadra1;
    ElidingLabel *squadra2;

protected:
    void fill(int position) final;
    // The page's own content, once the match's heading is filled.
    virtual void fillPagina() = 0;
    QString snapshotBase() const override;
    QList<std::pair<QString, int>> backRoute() const override;
    void templateChanged(int look) override;
    // Called after the match's heading has taken the template's colours.
    virtual void templatePagina(int look) { Q_UNUSED(look); }
    // Moves the two teams from their line under the heading into a column, one above the other, for
    // a page that wants the whole height below the heading; returns the column's first free y.
    int impilaSquadre(const QRect &column);

    const Partita &partita() const { return m_partita; }

private:
    int m_page;
    Partita m_partita;
    QLabel *m_versus;
    QLabel *m_numCaption;
};
