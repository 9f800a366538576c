#pragma once

#include "test1_5star_154.h"

// The vote display clip of the evaluations' squad ranking: the same clip, with the ranking's own
// entry point.
class test_5star_144 : public test1_5star_154
{
    Q_OBJECT
public:
    explicit test_5star_144(QWidget *parent);

    void set_voto_glob(double voto) { set_voto(voto); }
};
