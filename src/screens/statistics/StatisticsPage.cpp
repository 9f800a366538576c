/*
 * Builds and runs the common frame of the report tables: day fields that share one calendar, sort
 * heads of which one is marked, a pager and summary figures. The add functions keep each widget in
 * a list, which templateChanged() walks later to recolour it. On entry fill() wires the pager,
 * clears the old mark, makes a new calendar and hands over to fillStatistics(). A tap on a day
 * field leads through showCal() to the calendar, whose pick reaches dataSelezionata() and from
 * there requery(). The pager buttons only move m_page and call showPage().
 */
#include "StatisticsPage.h"

#include "DbError.h"
#include "DocumentClass.h"
#include "screens/SceneNames.h"
#include "tools/Popup_ok.h"
#include "utils/Clock.h"
#include "utils/DatePicker.h"
#include "utils/ErrorGuard.h"
#include "widgets/DateField.h"
#include "widgets/ReportLook.h"
#include "widgets/pulsante_statisti.h"

#include "widgets/ReportTable.h"

#include <QLabel>
#include <QPushButton>

StatisticsPage::StatisticsPage(DocumentClass &window, const Names &names) : ReportPage(window, names) {}

QDateTime StatisticsPage::dayOf(const QString &text)
{
    // Day, month and year are read in that order, so "5/3/2024" is 5 March 2024. A part that is no
    // number becomes 0, which QDate accepts as neither day, month nor year, so "x/3/2024" is
    // invalid as well.
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return QDateTime();
    const QDate day(parts.at(2).toInt(), parts.at(1).toInt(), parts.at(0).toInt());
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
}

void StatisticsPage::setDay(DateField *field, const QDateTime &day)
{
    field->setText(day.toString(DAY_FORMAT));
}

DateField *StatisticsPage::addDateField(const QString &name, const QString &caption, const QRect &where)
{
    auto *label = new QLabel(caption, layoutPiece());
    label->setObjectName(name + QStringLiteral("_caption"));
    label->setGeometry(where.x(), where.y(), where.width(), 26);
    ReportLook::style(label, Qt::black, 17, false);
    m_dateCaptions.append(label);

    auto *field = new DateField(nullptr, layoutPiece());
    field->setObjectName(name);
    field->setOwnPicker(false);
    field->setCalendarIcon(true);
    // The caption keeps the top 26 pixels and a gap of 4 follows, so in a rectangle 80 high the
    // field is 50 high.
    field->setGeometry(where.x(), where.y() + 30, where.width(), where.height() - 30);
    // The fields open the same calendar, so the tap has to carry its field along for showCal() to
    // remember.
    connect(field, &DateField::tapped, this,
            [this, field] { ErrorGuard::run("StatisticsPage::showCal", [this, field] { showCal(field); }); });
    m_dateFields.append(field);
    return field;
}

pulsante_statisti *StatisticsPage::addSortButton(const QString &name, const QString &title)
{
    auto *b = new pulsante_statisti(name, title, layoutPiece());
    m_sortButtons.append(b);
    return b;
}

void StatisticsPage::selectBtn(pulsante_statisti *button)
{
    // The former button is made opaque before the new one turns transparent; marking the same
    // button again therefore goes to 1 and back to 0 and keeps the mark.
    if (m_selected)
        m_selected->setAlpha(1);
    m_selected = button;
    if (m_selected)
        m_selected->setAlpha(0);
}

bool StatisticsPage::runQueries(const std::function<void()> &queries)
{
    // Only a DbError becomes the message and false; other exceptions pass on to the caller. What
    // queries() assigned before the throw stays assigned, so a page that must keep its old rows
    // takes over the new ones only after true.
    try {
        queries();
        return true;
    } catch (const DbError &e) {
        ErrorGuard::report(metaObject()->className(), e.what());
        (new Popup_ok(MSG_ERRORE))->addTo(doc().popupLayer());
        return false;
    }
}

void StatisticsPage::addPager(const QRect &where)
{
    QWidget *piece = layoutPiece();
    const int h = where.height();
    pag_prev_btn = new QPushButton(QStringLiteral("\u25C0"), piece);
    pag_prev_btn->setObjectName(QStringLiteral("pag_prev_btn"));
    pag_prev_btn->setGeometry(where.x(), where.y(), h, h);
    pag_next_btn = new QPushButton(QStringLiteral("\u25B6"), piece);
    pag_next_btn->setObjectName(QStringLiteral("pag_next_btn"));
    // QRect::right() is x + width - 1, hence the added 1: at x 0, width 300 and height 40 the
    // button starts at 260 and ends flush with the rectangle.
    pag_next_btn->setGeometry(where.right() + 1 - h, where.y(), h, h);
    for (QPushButton *b : {pag_prev_btn, pag_next_btn})
        b->setStyleSheet(QStringLiteral("padding: 0px; font-size: 20px;"));
    const int inner = where.width() - 2 * h;
    // The middle text takes what the division leaves over. With 220 pixels between the buttons the
    // outer texts get 73 each and the middle one 74, so no gap remains.
    const int third = inner / 3;
    auto text = [&](const QString &name, const QString &value, int x, int w) {
        auto *l = new QLabel(value, piece);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(x, where.y(), w, h);
        m_pagerTexts.append(l);
        return l;
    };
    pag_attuale_tf = text(QStringLiteral("pag_attuale_tf"), QStringLiteral("1"), where.x() + h, third);
    text(QStringLiteral("pag_di"), QStringLiteral("di"), where.x() + h + third, inner - 2 * third);
    pag_tot_tf = text(QStringLiteral("pag_tot_tf"), QStringLiteral("1"), where.right() + 1 - h - third, third);
}

void StatisticsPage::restartPages(int rows)
{
    // Only the count, the page and the counter change here; drawing the rows is left to the
    // caller.
    m_rowCount = rows;
    m_page = 1;
    setPageCounter();
}

void StatisticsPage::setPageCounter()
{
    if (pag_attuale_tf)
        pag_attuale_tf->setText(QString::number(m_page));
    if (pag_tot_tf)
        pag_tot_tf->setText(QString::number(pages()));
}

void StatisticsPage::pagePrev()
{
    // Page 1 is the lower end, where a tap neither changes the counter nor draws again.
    if (m_page <= 1)
        return;
    --m_page;
    setPageCounter();
    showPage();
}

void StatisticsPage::pageNext()
{
    // With 51 rows pages() is (51 + 24) / 25 = 3, so a tap on page 3 does nothing. Without rows
    // there is still one page.
    if (m_page >= pages())
        return;
    ++m_page;
    setPageCounter();
    showPage();
}

QLabel *StatisticsPage::addFigure(const QString &name, const QString &caption, const QRect &where)
{
    auto *label = new QLabel(caption, layoutPiece());
    label->setObjectName(name + QStringLiteral("_caption"));
    label->setGeometry(where.x(), where.y(), where.width() * 2 / 3, where.height());
    m_figureCaptions.append(label);
    auto *value = new QLabel(QStringLiteral("0"), layoutPiece());
    value->setObjectName(name);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The value gets the rest of the width, not a computed third, so rounding loses no pixel: of
    // 100 the caption has 66 and the value 34.
    value->setGeometry(where.x() + where.width() * 2 / 3, where.y(), where.width() - where.width() * 2 / 3,
                       where.height());
    m_figures.append(value);
    return value;
}

pulsante_statisti *StatisticsPage::addSortHead(const QString &name, const QString &title)
{
    // The marked head lies under the button: the marked button turns transparent over its own.
    auto *mark = new QLabel(title + QStringLiteral(" \u25B8"), layoutPiece());
    mark->setObjectName(name + QStringLiteral("_mark"));
    mark->setAlignment(Qt::AlignCenter);
    // placeSortHead() finds the mark by the button's index in m_sortButtons, so both lists must
    // grow in step. A plain addSortButton() called before a head would shift the pairs.
    m_marks.append(mark);
    return addSortButton(name, title);
}

void StatisticsPage::placeSortHead(pulsante_statisti *button, const QRect &box, int px)
{
    const qsizetype i = m_sortButtons.indexOf(button);
    button->setGeometry(box);
    button->setTextPx(px);
    // indexOf() gives -1 for a button that is not in the list; such a button, or one without a
    // mark, is placed alone.
    if (i >= 0 && i < m_marks.size()) {
        m_marks.at(i)->setGeometry(box);
        m_marks.at(i)->setProperty("px", px);
        m_marks.at(i)->raise();
    }
    // Raised after the mark, so that the opaque button hides it and the transparent one still lies
    // on top for taps.
    button->raise();
    // The style sheet takes its type size from "px", so it is written again once the property is
    // set.
    styleMarks();
}

void StatisticsPage::writeRow(ReportTable *table, int row, const QStringList &texts)
{
    for (int c = 0; c < table->columnCount(); ++c)
        table->cell(row, c)->setText(c < texts.size() ? texts.at(c) : QString());
}

void StatisticsPage::styleMarks()
{
    styleMarks(m_marks);
}

void StatisticsPage::styleMarks(const QList<QLabel *> &marks) const
{
    const ReportLook &l = ReportLook::of(look());
    // The marked head stands out from the others: in the accent, or in the band's colour where the
    // template's accent is the heads' own.
    auto distance = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    };
    // The distance adds the three channel differences, from 0 to 765. Accent (200, 30, 30) against
    // head (30, 60, 120) gives 170 + 30 + 90 = 290, so the accent is used.
    const QColor back = distance(l.accent, l.head) > 120 ? l.accent : l.band;
    // The weights add up to 1000, which keeps the result within 0 to 255. For (255, 200, 0) it is
    // 193, above 140, so the text is black.
    const int luma = (299 * back.red() + 587 * back.green() + 114 * back.blue()) / 1000;
    const QColor ink = luma > 140 ? QColor(Qt::black) : QColor(Qt::white);
    // On an accent background a rule in the accent would vanish, so it takes the text colour
    // there.
    const QColor rule = back == l.accent ? ink : l.accent;
    for (QLabel *mark : marks)
        mark->setStyleSheet(
            QStringLiteral(
                "background: %1; color: %2; border-bottom: 3px solid %3; font-size: %4px; font-weight: bold;")
                .arg(back.name(), ink.name(), rule.name())
                .arg(mark->property("px").toInt()));
}

void StatisticsPage::fill(int position)
{
    if (pag_prev_btn) {
        wire(pag_prev_btn, &StatisticsPage::pagePrev);
        wire(pag_next_btn, &StatisticsPage::pageNext);
    }
    // The frame is reset before fillStatistics() runs, so a button marked there is not cleared
    // again.
    closePicker();
    selectBtn(nullptr);
    makePicker();
    fillStatistics(position);
}

// One picker and one backdrop per visit, children of the screen: they go with it.
void StatisticsPage::makePicker()
{
    // Without date fields both pointers stay null, which closePicker() and showCal() check for.
    if (m_dateFields.isEmpty())
        return;
    // Built anew because the picker receives the season's id in its constructor. Deleting null
    // does nothing on the first visit, and a QPointer clears itself when its object goes.
    delete m_cal;
    delete m_sfondo;
    m_sfondo = new QWidget(this);
    m_sfondo->setObjectName(QStringLiteral("trasparenza"));
    m_sfondo->setAttribute(Qt::WA_StyledBackground);
    m_sfondo->setGeometry(rect());
    m_sfondo->hide();
    m_cal = new DatePicker(stagione().getId(), this, Clock::today());
    m_cal->move(DatePicker::STAGE_X, DatePicker::STAGE_Y);
    m_cal->hide();
    m_cal->closeOnPress(m_sfondo); // a tap beside the calendar closes it, changing nothing
    connect(m_cal, &DatePicker::selected, this,
            [this] { ErrorGuard::run("StatisticsPage::dataSelezionata", [this] { dataSelezionata(); }); });
}

void StatisticsPage::closePicker()
{
    if (m_cal)
        m_cal->hide();
    if (m_sfondo)
        m_sfondo->hide();
}

void StatisticsPage::showCal(DateField *field)
{
    if (!m_cal || !m_sfondo)
        return;
    const QStringList parts = field->text().split(QLatin1Char('/'));
    // Text without three parts leaves the calendar on the day it had.
    if (parts.size() == 3)
        m_cal->setDatum(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
    m_selectedDate = field;
    // The backdrop is raised first and the calendar after it, so taps beside the calendar land on
    // the backdrop.
    m_sfondo->raise();
    m_sfondo->show();
    m_cal->raise();
    m_cal->show();
}

void StatisticsPage::dataSelezionata()
{
    if (!m_selectedDate || !m_cal)
        return;
    DateField *field = m_selectedDate;
    const QString before = field->text();
    // The picked day as the coach wrote it by hand: no leading zeros.
    const QDateTime day = dayOf(m_cal->getDatum());
    if (!day.isValid())
        return;
    // requery() reads its range from the fields, so the new text must be in place before it runs;
    // the old text is kept to put back on failure.
    field->setText(day.toString(PICKED_FORMAT));
    closePicker();
    if (!requery())
        field->setText(before);
}

QList<std::pair<QString, int>> StatisticsPage::backRoute() const
{
    return {{SceneNames::HOME, 1}, {SceneNames::HOME, 24}};
}

void StatisticsPage::templateChanged(int look)
{
    const ReportLook &l = ReportLook::of(look);
    for (QLabel *caption : std::as_const(m_dateCaptions))
        ReportLook::style(caption, l.muted);
    for (QLabel *caption : std::as_const(m_figureCaptions))
        ReportLook::style(caption, l.muted, 16, false);
    for (QLabel *figure : std::as_const(m_figures))
        ReportLook::style(figure, l.ink, 18, true);
    for (QLabel *text : std::as_const(m_pagerTexts))
        ReportLook::style(text, l.ink, 18, true);
    for (pulsante_statisti *b : std::as_const(m_sortButtons))
        b->setColours(l.head, l.headText);
    styleMarks();
    // Last, so that a page can overrule the colours set above.
    templatePagina(look);
}
