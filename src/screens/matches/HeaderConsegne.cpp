/*
 * Lays one left-aligned label over a band of fixed height, inset 16 px at both sides, so a 300 px
 * band leaves 268 px for text.
 */
#include "HeaderConsegne.h"

#include <QLabel>

HeaderConsegne::HeaderConsegne(const QString &text, int width, QWidget *parent) : QFrame(parent)
{
    setProperty("header_consegne", true);
    resize(width, HEIGHT);
    nome_header_tf = new QLabel(text, this);
    nome_header_tf->setObjectName(QStringLiteral("nome_header_tf"));
    nome_header_tf->setGeometry(16, 0, width - 32, HEIGHT);
    nome_header_tf->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}
