#pragma once

#include "opzione_durata_fase.h"

// The wide value tile, for the longer values a square tile cannot hold (three digits, a word).
class opzione_durata_fase3 : public opzione_durata_fase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 168;

    opzione_durata_fase3(const QString &name, const QString &text, QWidget *parent = nullptr);
};
