#pragma once

#include "entity/Giocatore.h"
#include "entity/Test.h"
#include "screens/ReportPage.h"

#include <QList>

// The report pages of the physical tests (session ranking, session measurements, player test sheet):
// the report-page base with the season's test record and squad as the set-up found them, and the way
// back. The pages are rebuilt from the database and the session's record at every entry.
class TestCondividiPage : public ReportPage
{
    Q_OBJECT
public:
    TestCondividiPage(DocumentClass &window, const Names &names, const QString &backScene);

protected:
    void fill(int position) final;
    // The page's own content, once the record and the squad are read.
    virtual void fillPagina() = 0;
    QList<std::pair<QString, int>> backRoute() const override;

    // The session's test record of the open season (a blank one when none can be read).
    const Test &test() const { return m_test; }
    // The season's players in squad order (by surname), withdrawn ones too.
    const QList<Giocatore> &giocatori() const { return m_giocatori; }

private:
    QString m_backScene;
    Test m_test;
    QList<Giocatore> m_giocatori;
};
