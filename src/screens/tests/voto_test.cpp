/*
 * Shows a player's name and value over a background frame and reports a left tap as toccato. The
 * id is kept in the object name and the value in the text of voto_tf, so idGiocatore and get_voto
 * read them back from the widgets. Focus is only a frame number that setFrame turns into a style
 * property.
 */
#include "voto_test.h"

#include "styles/OrvaldaStyle.h"
#include "utils/StringUtility.h"
#include "widgets/ElidingLabel.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

voto_test::voto_test(QWidget *parent) : QWidget(parent)
{
    resize(WIDTH, HEIGHT);
    setCursor(Qt::PointingHandCursor);
    sfondo = new QFrame(this);
    sfondo->setObjectName(QStringLiteral("sfondo"));
    sfondo->setGeometry(rect());
    nome_gioc_tf = new ElidingLabel(this, 22, false, OrvaldaStyle::color(OrvaldaStyle::Color::Text));
    nome_gioc_tf->setObjectName(QStringLiteral("nome_gioc_tf"));
    nome_gioc_tf->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nome_gioc_tf->setGeometry(20, 0, WIDTH - 20 - 190, HEIGHT);
    voto_tf = new QLabel(this);
    voto_tf->setObjectName(QStringLiteral("voto_tf"));
    voto_tf->setTextFormat(Qt::PlainText);
    voto_tf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    voto_tf->setGeometry(WIDTH - 170, 8, 150, HEIGHT - 16);
    // Both let mouse events through, so that they land on the row, which has the press and release
    // handlers.
    for (QWidget *part : {static_cast<QWidget *>(sfondo), static_cast<QWidget *>(voto_tf)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrame(1);
}

void voto_test::setGiocatore(int idGiocatore, const QString &cognomeNome, const QString &misura)
{
    setObjectName(QString::number(idGiocatore));
    nome_gioc_tf->setText(cognomeNome);
    voto_tf->setText(misura);
}

int voto_test::idGiocatore() const
{
    return objectName().toInt();
}

void voto_test::focus_me()
{
    setFrame(2);
}

void voto_test::unfocus_me()
{
    setFrame(1);
}

void voto_test::setFrame(int frame)
{
    m_frame = frame;
    const bool focused = frame == 2;
    for (QWidget *w : {static_cast<QWidget *>(sfondo), static_cast<QWidget *>(voto_tf)}) {
        w->setProperty("focused", focused);
        // Changing a property does not make Qt evaluate style sheet rules again; unpolish and
        // polish force it.
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
}

double voto_test::get_voto() const
{
    const QString text = voto_tf->text();
    // Keeps an empty row apart from a typed 0.
    if (text.isEmpty())
        return -1;
    return StringUtility::getFloat(text);
}

void voto_test::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes the row receive the matching release, wherever the pointer is by
    // then.
    event->accept();
}

void voto_test::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit toccato();
    event->accept();
}
