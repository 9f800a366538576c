/*
 * Loads what the test report pages share, the season's test record and its players, and then calls
 * the page's own fillPagina, which can rely on both.
 */
#include "TestCondividiPage.h"

#include "TestStagione.h"
#include "dao/DaoGiocatore.h"

TestCondividiPage::TestCondividiPage(DocumentClass &window, const Names &names, const QString &backScene)
    : ReportPage(window, names), m_backScene(backScene)
{
}

void TestCondividiPage::fill(int)
{
    // A season without a test record gets an empty one.
    m_test = TestStagione::carica().value_or(Test());
    // Players already held by the season are preferred to a database read.
    m_giocatori = stagione().hasGiocatori() ? stagione().getGiocatori()
                                            : DaoGiocatore::getGiocatoriByIdStagione(stagione().getId());
    fillPagina();
}

QList<std::pair<QString, int>> TestCondividiPage::backRoute() const
{
    return {{m_backScene, 1}};
}
