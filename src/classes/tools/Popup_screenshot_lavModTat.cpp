/*
 * Adapts the snapshot popup to a board picture that has one free name: the base field is hidden
 * and the custom field takes its role. The constructor sets the message and the layout itself,
 * because overrides of this class cannot be reached while the base constructor runs.
 */
#include "Popup_screenshot_lavModTat.h"

#include "DocumentClass.h"
#include "widgets/PictureNameField.h"

#include <QLabel>

Popup_screenshot_lavModTat::Popup_screenshot_lavModTat(DocumentClass &window, const QList<QWidget *> &hide_elems,
                                                       bool fullscreen, const QList<QWidget *> &cover_elems,
                                                       const QString &folder, const QString &custom)
    : Popup_screenshot(window, QString(), hide_elems, fullscreen, cover_elems, folder, custom)
{
    setObjectName(QStringLiteral("Popup_screenshot_lavModTat"));
    nomeMostrato();
    base_tf->hide();
    if (auto *c = nomeCard()->findChild<QLabel *>(QStringLiteral("base_caption")))
        c->hide();
    if (auto *c = nomeCard()->findChild<QLabel *>(QStringLiteral("custom_caption")))
        c->setText(QStringLiteral("Nome"));
    layoutParts();
}

void Popup_screenshot_lavModTat::nomeMostrato()
{
    messaggio()->setText(TITOLO_LAVAGNA);
}

// The name alone, in the first row.
void Popup_screenshot_lavModTat::layoutParts()
{
    // The base layout must run first: the custom caption and field are placed from the hidden base
    // pair, 40 pixels lower, so a base field at y 50 puts the name at y 90.
    Popup_screenshot::layoutParts();
    if (!nomeCard())
        return;
    auto *base = nomeCard()->findChild<QLabel *>(QStringLiteral("base_caption"));
    auto *custom = nomeCard()->findChild<QLabel *>(QStringLiteral("custom_caption"));
    if (base && custom)
        custom->setGeometry(base->geometry().translated(0, 40));
    custom_tf->setGeometry(base_tf->geometry().translated(0, 40));
}

QWidget *Popup_screenshot_lavModTat::captureView() const
{
    return window().screenHost();
}
