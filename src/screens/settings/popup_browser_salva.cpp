/*
 * Adds a name row and a save button below the list of the file browser. The class only builds and
 * places these controls; whoever opens it reads the name and acts on the tap.
 */
#include "popup_browser_salva.h"

#include "BrowserGrid.h"
#include "styles/OrvaldaStyle.h"
#include "utils/DbBackup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

popup_browser_salva::popup_browser_salva(QWidget *parent)
    : PopupBrowser(QStringLiteral("Salva il backup del database"), 4, parent)
{
    setObjectName(QStringLiteral("popup_browser_salva"));
    const QRect c = card();
    const int left = files_dg->x();
    const int top = belowFiles() + 14;

    auto *label = new QLabel(QStringLiteral("Nome del file"), this);
    label->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold; color: %1;")
                             .arg(OrvaldaStyle::cssColor(OrvaldaStyle::Color::TextMuted)));
    label->setGeometry(left, top, 160, 50);
    nome_file_db_tf = new QLineEdit(this);
    nome_file_db_tf->setObjectName(QStringLiteral("nome_file_db_tf"));
    nome_file_db_tf->setFont(rows_edit_tfo);
    // The field takes what is left between the 150 px label column and the 48 px extension label,
    // so the row is as wide as the list.
    nome_file_db_tf->setGeometry(left + 150, top, BrowserGrid::WIDTH - 150 - 48, 50);
    // The extension stands outside the field, in the same font, so the two read as one file name.
    auto *extension = new QLabel(DbBackup::EXTENSION, this);
    extension->setFont(rows_edit_tfo);
    extension->setAlignment(Qt::AlignCenter);
    extension->setGeometry(left + BrowserGrid::WIDTH - 48, top, 48, 50);

    salva_btn = new QPushButton(QStringLiteral("Salva"), this);
    salva_btn->setObjectName(QStringLiteral("salva_btn"));
    salva_btn->setCursor(Qt::PointingHandCursor);
    OrvaldaStyle::setVariant(salva_btn, OrvaldaStyle::Variant::Confirm);
    salva_btn->setGeometry(left + BrowserGrid::WIDTH - 220, c.bottom() - 22 - 56, 220, 56);
}

void popup_browser_salva::restyle_files_list_salva(BrowserGrid *grid)
{
    grid->applyLook();
}
