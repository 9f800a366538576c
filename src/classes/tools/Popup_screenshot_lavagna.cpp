/*
 * Extends the snapshot popup with a list of target folders, shown where the hidden base field
 * would stand. Each time the name page is shown the list is filled again and a row is selected,
 * from the coach's last confirmed choice or else from the preset. Confirming stores the chosen
 * path and sets it as the folder before the base class goes on with the name.
 */
#include "Popup_screenshot_lavagna.h"

#include "DocumentClass.h"
#include "styles/OrvaldaStyle.h"
#include "utils/FileManager.h"
#include "widgets/PictureNameField.h"
#include "widgets/TouchCombo.h"

#include <QDir>
#include <QLabel>

namespace {
constexpr int ListTextPx = 30;

// Compares absolute, normalised paths, so "a/b/../c/" and "a/c" count as the same folder. The
// comparison is textual: letter case matters and symbolic links are not resolved.
bool sameFolder(const QString &a, const QString &b)
{
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}
} // namespace

const QList<Popup_screenshot_lavagna::Cartella> &Popup_screenshot_lavagna::cartelle()
{
    // Built once, on the first call. The rows hold functions instead of paths, so load_folders()
    // asks for each path anew whenever it fills the list.
    static const QList<Cartella> rows = {
        {QStringLiteral("Riscaldamento"), &FileManager::getLavagnaEserciziRISFolder},
        {QStringLiteral("Tecnica"), &FileManager::getLavagnaEserciziTECFolder},
        {QStringLiteral("Situazione"), &FileManager::getLavagnaEserciziSITFolder},
        {QStringLiteral("Possesso palla"), &FileManager::getLavagnaEserciziPOSFolder},
        {QStringLiteral("Gioco a tema"), &FileManager::getLavagnaEserciziGIOFolder},
        {QStringLiteral("Condizionale"), &FileManager::getLavagnaEserciziCONFolder},
        {QStringLiteral("Palla inattiva"), &FileManager::getLavagnaEserciziPALFolder},
        {QStringLiteral("Altro"), &FileManager::getLavagnaEserciziFolder},
    };
    return rows;
}

Popup_screenshot_lavagna::Popup_screenshot_lavagna(DocumentClass &window, const QList<QWidget *> &hide_elems,
                                                   bool fullscreen, const QList<QWidget *> &cover_elems,
                                                   const std::optional<QString> &preset, const QString &custom)
    : Popup_screenshot(window, QString(), hide_elems, fullscreen, cover_elems, preset.value_or(QString()), custom),
      m_preset(preset)
{
    setObjectName(QStringLiteral("Popup_screenshot_lavagna"));
    custom_tf->setObjectName(QStringLiteral("filename_tf"));
    base_tf->hide();
    if (auto *c = nomeCard()->findChild<QLabel *>(QStringLiteral("base_caption")))
        c->setText(CATEGORIA);
    if (auto *c = nomeCard()->findChild<QLabel *>(QStringLiteral("custom_caption")))
        c->setText(QStringLiteral("Nome"));

    folder_cb = new TouchCombo(nomeCard());
    folder_cb->setObjectName(QStringLiteral("folder_cb"));
    folder_cb->setMaxVisibleItems(TouchCombo::VISIBLE_ROWS);
    // The list's look is the combo's own: its font reaches the rows, and no other field changes.
    QFont font(OrvaldaStyle::monoFamily());
    // The same pixel size goes into the font and into the style sheet below; change it through the
    // constant so that both stay equal.
    font.setPixelSize(ListTextPx);
    folder_cb->setFont(font);
    folder_cb->setStyleSheet(QStringLiteral("QComboBox#folder_cb { color: white; background: %1; font-family: \"%2\"; "
                                            "font-size: %3px; padding-left: 12px; border-radius: 8px; }"
                                            "QComboBox#folder_cb::drop-down { width: 45px; }")
                                 .arg(OrvaldaStyle::cssColor(OrvaldaStyle::Color::Primary), OrvaldaStyle::monoFamily())
                                 .arg(ListTextPx));
    nomeMostrato();
    layoutParts();
}

void Popup_screenshot_lavagna::load_folders()
{
    // A confirmed choice wins over the preset. With neither, or with a folder that matches no row,
    // the first row is selected; a match on "Possesso palla" gives index 3.
    const QString selected = m_scelta ? *m_scelta : m_preset.value_or(QString());
    folder_cb->clear();
    int current = 0;
    for (int i = 0; i < cartelle().size(); ++i) {
        const QString path = cartelle()[i].folder();
        folder_cb->addItem(cartelle()[i].label, path);
        if (!selected.isEmpty() && sameFolder(path, selected))
            current = i;
    }
    folder_cb->setCurrentIndex(current);
}

void Popup_screenshot_lavagna::nomeMostrato()
{
    messaggio()->setText(TITOLO_LAVAGNA);
    if (folder_cb)
        load_folders();
}

void Popup_screenshot_lavagna::conferma()
{
    // The path travels as the row's item data, so the label can change freely. It is kept before
    // the base step because a return to the name page rebuilds the list and needs it to find the
    // row again.
    const QString path = folder_cb->currentData().toString();
    m_scelta = path;
    setFolder(path);
    Popup_screenshot::conferma();
}

void Popup_screenshot_lavagna::layoutParts()
{
    Popup_screenshot::layoutParts();
    if (!nomeCard() || !folder_cb)
        return;
    // The base field is hidden but still laid out by the base class, and its rectangle serves as
    // the slot for the list.
    folder_cb->setGeometry(base_tf->geometry());
}

QWidget *Popup_screenshot_lavagna::captureView() const
{
    return window().screenHost();
}
