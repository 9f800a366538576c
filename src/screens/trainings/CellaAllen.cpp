/*
 * Turns a press and release on a player's cell into a selection reported to the shared counter.
 * The constructor stores the code, and the derived class then hands its mark to setMark, which
 * places it and shows that code. Later codes go through setCode, and both looks through setLook.
 */
#include "CellaAllen.h"

#include "utils/ErrorGuard.h"
#include "widgets/AttendanceMark.h"
#include "widgets/FittingLabel.h"

#include <QFrame>
#include <QMouseEvent>
#include <QStyle>

namespace {
constexpr int Gap = 4; // half the room between two cells
constexpr int Padding = 8;
constexpr int MarkWidth = 40;
constexpr int MarkHeight = 46;
} // namespace

CellaAllen::CellaAllen(int idGiocatore, const QString &nome, int code, Counter selection, int sign, QWidget *parent)
    : QWidget(parent), m_idGiocatore(idGiocatore), m_code(code), m_selection(std::move(selection)), m_sign(sign)
{
    setFixedSize(WIDTH, HEIGHT);
    setCursor(Qt::PointingHandCursor);

    back_mc = new QFrame(this);
    back_mc->setObjectName(QStringLiteral("back_mc"));
    back_mc->setGeometry(Gap, Gap, WIDTH - 2 * Gap, HEIGHT - 2 * Gap);
    back_mc->setAttribute(Qt::WA_TransparentForMouseEvents);

    nome_tf = new FittingLabel(this, 11);
    nome_tf->setObjectName(QStringLiteral("nome_tf"));
    nome_tf->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label is 210 - 8 - 24 - 40 = 138 wide and ends at 150, 8 short of the mark at 158.
    nome_tf->setGeometry(Gap + Padding, Gap + 4, WIDTH - 2 * Gap - 3 * Padding - MarkWidth, HEIGHT - 2 * Gap - 8);
    nome_tf->setText(nome);
    setLook(false);
}

QString CellaAllen::getNome() const
{
    return nome_tf->text();
}

void CellaAllen::setMark(AttendanceMark *mark)
{
    m_mark = mark;
    mark->setGeometry(WIDTH - Gap - Padding - MarkWidth, (HEIGHT - MarkHeight) / 2, MarkWidth, MarkHeight);
    mark->setCode(m_code);
}

void CellaAllen::setCode(int code)
{
    m_code = code;
    if (m_mark)
        m_mark->setCode(code);
}

void CellaAllen::setLook(bool selected)
{
    back_mc->setProperty("selected", selected);
    // Changing a property does not make Qt apply the style sheet rules again; unpolish and polish
    // do.
    back_mc->style()->unpolish(back_mc);
    back_mc->style()->polish(back_mc);
    nome_tf->setProperty("selected", selected);
    nome_tf->style()->unpolish(nome_tf);
    nome_tf->style()->polish(nome_tf);
}

// Does not check the present state: calling it on a selected cell would count the player twice.
// unselect_cell likewise expects a selected cell.
void CellaAllen::select_cell()
{
    m_selected = true;
    setLook(true);
    m_selection(m_sign);
}

void CellaAllen::unselect_cell()
{
    m_selected = false;
    setLook(false);
    m_selection(-m_sign);
}

void CellaAllen::tap()
{
    if (m_selected)
        unselect_cell();
    else if (allowed(m_selection(0)))
        select_cell();
}

void CellaAllen::mousePressEvent(QMouseEvent *event)
{
    // Another button pressed meanwhile clears the flag and cancels the tap. The second press of a
    // double click also arrives here, by QWidget's default, so quick taps all count.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void CellaAllen::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (tapped)
        ErrorGuard::run("CellaAllen::tap", [this] { tap(); });
}
