/*
 * Adds a mean-vote clip to the right of the row that test_ses_misura builds; each override runs
 * the base version first, then clears, styles or places the clip.
 */
#include "test_ses_statoforma.h"

#include "widgets/ReportLook.h"
#include "widgets/test1_5star_154.h"

#include <QLabel>

test_ses_statoforma::test_ses_statoforma(const QString &name, QWidget *parent) : test_ses_misura(name, parent)
{
    avg_voto_mc = new test1_5star_154(this);
    avg_voto_mc->setObjectName(QStringLiteral("avg_voto_mc"));
}

void test_ses_statoforma::svuota()
{
    test_ses_misura::svuota();
    avg_voto_mc->set_voto(-1);
}

void test_ses_statoforma::setTemplate(int look, bool odd)
{
    test_ses_misura::setTemplate(look, odd);
    const ReportLook &l = ReportLook::of(look);
    ReportLook::style(avg_voto_mc->voto_tf, l.ink, 15, true);
    avg_voto_mc->setColours(l.ink, l.accent, l.rule);
}

void test_ses_statoforma::place()
{
    test_ses_misura::place();
    // The clip starts after four columns of kindWidth() and ends 6 pixels short of the row's right
    // edge.
    const int left = PLAYER_WIDTH + 4 * kindWidth();
    avg_voto_mc->setGeometry(left + 4, 2, width() - left - 10, height() - 4);
    avg_voto_mc->setTextWidth(38);
}
