#pragma once

#include "screens/ReportPage.h"
#include "utils/DatePicker.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class DateField;
class QLabel;
class QPushButton;
class ReportTable;
class pulsante_statisti;

// The frame of the statistics screens: a report page (heading, template switch, snapshot, back to
// the statistics menu) with what the tables share: two date fields that open the season's date
// picker (a tap beside it closes it, changing nothing), sort buttons on the column heads of which one is marked, and
// the rule that a re-query shows new figures only when all of its queries succeeded.
//
// Adding a table:
//  1. Derive from StatisticsPage, passing the page's button names and its layout piece
//     (layout_statistiche1..6); build the table, its sort buttons (addSortButton) and, where the
//     table has them, its date fields (addDateField), direction toggle (ordinamento_324) and
//     match-type switch (stati_switch_325) in the constructor.
//  2. Implement fillStatistics(): reset the controls to their entry state, write the start day and
//     today with setDay(), run the first queries inside runQueries() and show them. The back button
//     is already wired, so a query that fails at entry leaves empty rows, the message and a way out.
//  3. Implement requery(): the queries for the range in the date fields (and the switch's type),
//     inside runQueries(); return false when they failed, leaving the rows as they were. A failed
//     date pick puts the field's previous text back; the screen puts back its own switch, toggle
//     and mark (what the rows were computed for).
//  4. Sort in memory when a sort button or the toggle is tapped; mark the button with selectBtn().
//  5. Tables that page keep PAGE_ROWS rows a page: pageCount() and pageOf() cut the list; addPager()
//     makes the counter and its two buttons, restartPages() goes to page 1 of a new count and the
//     buttons call showPage() (never a query). addFigure() makes a captioned summary figure, and
//     addSortHead() a sort button with its marked head beneath it, placed by placeSortHead().
//  6. Put the class on its position in StatisticsScenes.cpp.
class StatisticsPage : public ReportPage
{
    Q_OBJECT
public:
    static constexpr int PAGE_ROWS = 25;
    // A field's day at set-up, and after a pick.
    static inline const QString DAY_FORMAT = QStringLiteral("dd/MM/yyyy");
    static inline const QString PICKED_FORMAT = QStringLiteral("d/M/yyyy");
    static inline const QString MSG_ERRORE = QStringLiteral("Errore imprevisto");

    // The date picker and its backdrop while they are shown, and the field that opened them.
    DatePicker *cal() const { return m_cal; }
    QWidget *sfondo() const { return m_sfondo; }
    DateField *selected_date() const { return m_selectedDate; }
    // The marked sort button.
    pulsante_statisti *selectedBtnStat() const { return m_selected; }

    // A field's day at 00:00, from "05/03/2024" or "5/3/2024"; invalid when the text is no date.
    static QDateTime dayOf(const QString &text);
    static int pageCount(int rows) { return qMax(1, (rows + PAGE_ROWS - 1) / PAGE_ROWS); }
    template <typename T> static QList<T> pageOf(const QList<T> &rows, int page)
    {
        return rows.mid((page - 1) * PAGE_ROWS, PAGE_ROWS);
    }

    // The page shown, from 1, and the pages of the rows counted last.
    int page() const { return m_page; }
    int pages() const { return pageCount(m_rowCount); }
    void pagePrev();
    void pageNext();
    // The page counter and its buttons, on the pages that have them (else null).
    QLabel *pag_attuale_tf = nullptr;
    QLabel *pag_tot_tf = nullptr;
    QPushButton *pag_prev_btn = nullptr;
    QPushButton *pag_next_btn = nullptr;

    // The tap on a date field and the pick on the picker.
    void showCal(DateField *field);
    void dataSelezionata();

protected:
    StatisticsPage(DocumentClass &window, const Names &names);

    void fill(int position) final;
    QList<std::pair<QString, int>> backRoute() const override;
    void templateChanged(int look) override;

    virtual void fillStatistics(int position) = 0;
    virtual bool requery() = 0;
    // The page's own colours after the frame's (the date captions and fields).
    virtual void templatePagina(int look) { Q_UNUSED(look); }

    DateField *addDateField(const QString &name, const QString &caption, const QRect &where);
    static void setDay(DateField *field, const QDateTime &day);
    pulsante_statisti *addSortButton(const QString &name, const QString &title);
    // Marks the button (the one marked before shows again); nullptr clears the mark.
    void selectBtn(pulsante_statisti *button);
    // Runs the queries; on a database error shows the message and returns false.
    bool runQueries(const std::function<void()> &queries);
    const QList<pulsante_statisti *> &sortButtons() const { return m_sortButtons; }

    // The page counter ("pag_attuale_tf" of "pag_tot_tf") between its two buttons.
    void addPager(const QRect &where);
    // Page 1 of rows counted afresh, the counter written.
    void restartPages(int rows);
    void setPageCounter();
    // Writes the rows of page() into the table.
    virtual void showPage() {}
    // A summary figure: its caption on the left, the value's label (returned) on the right.
    QLabel *addFigure(const QString &name, const QString &caption, const QRect &where);
    // A sort button and the marked look of its head; placeSortHead() lays both over the head.
    pulsante_statisti *addSortHead(const QString &name, const QString &title);
    void placeSortHead(pulsante_statisti *button, const QRect &box, int px);
    // Writes the texts of a row of a table, clearing the cells past the texts.
    static void writeRow(ReportTable *table, int row, const QStringList &texts);
    // The marked heads' look in the current template; each mark keeps its type size in "px".
    void styleMarks(const QList<QLabel *> &marks) const;

private:
    void makePicker();
    void closePicker();
    void styleMarks();

    QList<DateField *> m_dateFields;
    QList<QLabel *> m_dateCaptions;
    QList<pulsante_statisti *> m_sortButtons;
    QPointer<DatePicker> m_cal;
    QPointer<QWidget> m_sfondo;
    DateField *m_selectedDate = nullptr;
    pulsante_statisti *m_selected = nullptr;
    QList<QLabel *> m_figureCaptions;
    QList<QLabel *> m_figures;
    QList<QLabel *> m_pagerTexts;
    QList<QLabel *> m_marks;
    int m_page = 1;
    int m_rowCount = 0;
};
