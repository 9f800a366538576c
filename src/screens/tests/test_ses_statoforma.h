#pragma once

#include "test_ses_misura.h"

class test1_5star_154;

// One row of the session ranking page: the player, his rounded vote in each kind and his mean vote
// on the vote clip.
class test_ses_statoforma : public test_ses_misura
{
    Q_OBJECT
public:
    test_ses_statoforma(const QString &name, QWidget *parent);

    test1_5star_154 *avg_voto_mc;

    void svuota() override;
    void setTemplate(int look, bool odd) override;

protected:
    void place() override;
};
