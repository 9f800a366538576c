#pragma once

#include <QFrame>

class QLabel;

// The band over a group of the assignments column ("CONSEGNE OFFENSIVE", "CONSEGNE DIFENSIVE").
class HeaderConsegne : public QFrame
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 44;

    HeaderConsegne(const QString &text, int width, QWidget *parent);

    QLabel *nome_header_tf;
};
