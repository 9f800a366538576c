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

#include <QLabel>

StatisticsPage::StatisticsPage(DocumentClass &window, const Names &names) : ReportPage(window, names) {}

QDateTime StatisticsPage::dayOf(const QString &text)
{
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
    field->setGeometry(where.x(), where.y() + 30, where.width(), where.height() - 30);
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
    if (m_selected)
        m_selected->setAlpha(1);
    m_selected = button;
    if (m_selected)
        m_selected->setAlpha(0);
}

bool StatisticsPage::runQueries(const std::function<void()> &queries)
{
    try {
        queries();
        return true;
    } catch (const DbError &e) {
        ErrorGuard::report(metaObject()->className(), e.what());
        (new Popup_ok(MSG_ERRORE))->addTo(doc().popupLayer());
        return false;
    }
}

void StatisticsPage::fill(int position)
{
    closePicker();
    selectBtn(nullptr);
    makePicker();
    fillStatistics(position);
}

// One picker and one backdrop per visit, children of the screen: they go with it.
void StatisticsPage::makePicker()
{
    if (m_dateFields.isEmpty())
        return;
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
    if (parts.size() == 3)
        m_cal->setDatum(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
    m_selectedDate = field;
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
    templatePagina(look);
}
