/*
 * Draws the rounded card behind a settings page and gives pages two helpers, one for their heading
 * and one for guarded button clicks.
 */
#include "ImpoPanel.h"

#include "DocumentClass.h"

#include "utils/ErrorGuard.h"

#include "styles/OrvaldaStyle.h"
#include <QAbstractButton>

#include <QLabel>
#include <QPainter>

ImpoPanel::ImpoPanel(DocumentClass &window, QWidget *parent) : QFrame(parent), m_doc(window)
{
    setObjectName(QStringLiteral("impo_panel"));
    setGeometry(AREA);
}

void ImpoPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 1));
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Surface));
    // The half-pixel inset centres the 1-pixel pen on whole pixels, keeping the border sharp and
    // inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
}

void ImpoPanel::addHeading(QWidget *card, const QString &heading, const QString &text, int x, int y, int width)
{
    auto *title = new QLabel(heading, card);
    title->setProperty("role", QStringLiteral("title"));
    title->setGeometry(x, y, width, 40);
    auto *line = new QLabel(text, card);
    line->setProperty("role", QStringLiteral("muted"));
    line->setWordWrap(true);
    line->setGeometry(x, y + 44, width, 56);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ImpoPanel::wire(QAbstractButton *button, const char *where, const std::function<void()> &handler)
{
    static const char *const Wired = "_impo_wired";
    // The mark sits on the button itself, so a later call with another handler is ignored too.
    if (!button || button->property(Wired).toBool())
        return;
    button->setProperty(Wired, true);
    // The lambda keeps the pointer `where`, not its text, so pass a string literal.
    QObject::connect(button, &QAbstractButton::clicked, button, [where, handler] { ErrorGuard::run(where, handler); });
}
