/*
 * Lays out two labels over a card that is painted by hand. The selected flag drives the look: a
 * change of it goes through applyLook(), which recolours the label text and schedules the repaint
 * in which paintEvent() picks the card's colours. The name, its tooltip and the row's data all
 * derive from the stored file, so they are renewed together when it changes.
 */
#include "FileGUI.h"

#include "styles/OrvaldaStyle.h"
#include "utils/DateUtility.h"
#include "utils/FileManager.h"
#include "utils/StringUtility.h"

#include <QLabel>
#include <QPainter>

FileGUI::FileGUI(const QFileInfo &file, QWidget *parent)
    : TouchListItem(parent), m_file(file), m_nome(new QLabel(this)), m_data(new QLabel(this))
{
    setObjectName(QStringLiteral("file_gui"));
    setItemSize(ROW_WIDTH, ROW_HEIGHT);
    setCursor(Qt::PointingHandCursor);
    m_nome->setObjectName(QStringLiteral("nome_tf"));
    m_nome->setTextFormat(Qt::PlainText);
    m_nome->setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TEXT_PX, true));
    m_nome->setGeometry(20, 8, ROW_WIDTH - 36, 36);
    m_data->setObjectName(QStringLiteral("data_tf"));
    m_data->setTextFormat(Qt::PlainText);
    m_data->setFont(OrvaldaStyle::sansFont(16));
    m_data->setGeometry(20, 44, ROW_WIDTH - 36, 28);
    m_data->setText(DateUtility::dataToStr(FileManager::creationDate(file), DATE_PATTERN));
    // Runs after the font and the geometry are set, because the name is elided with that font's
    // metrics to that width, 400 - 36 = 364 pixels.
    showName();
    setData(file.absoluteFilePath());
    applyLook();
}

void FileGUI::set_file(const QFileInfo &file)
{
    m_file = file;
    showName();
    setData(file.absoluteFilePath());
}

void FileGUI::showName()
{
    const QString name = StringUtility::cutJpgExtens(m_file.fileName());
    // A name too long for the row ends in an ellipsis; the whole name stays in the tooltip.
    m_nome->setText(m_nome->fontMetrics().elidedText(name, Qt::ElideRight, m_nome->width()));
    m_nome->setToolTip(name);
}

void FileGUI::select()
{
    m_selected = true;
    applyLook();
}

void FileGUI::unselect()
{
    m_selected = false;
    applyLook();
}

void FileGUI::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2-pixel pen straddles the outline, so the inset keeps the whole stroke inside the row
    // and leaves 2 pixels free above and below it.
    const QRectF card = QRectF(rect()).adjusted(4, 3, -4, -3);
    p.setPen(QPen(OrvaldaStyle::color(m_selected ? OrvaldaStyle::Color::Accent : OrvaldaStyle::Color::Border), 2));
    p.setBrush(OrvaldaStyle::color(m_selected ? OrvaldaStyle::Color::Accent : OrvaldaStyle::Color::Surface));
    p.drawRoundedRect(card, 8, 8);
}

void FileGUI::applyLook()
{
    const QString css =
        QStringLiteral("background: transparent; color: %1;")
            .arg(OrvaldaStyle::cssColor(m_selected ? OrvaldaStyle::Color::TextOnDark : OrvaldaStyle::Color::Text));
    m_nome->setStyleSheet(css);
    m_data->setStyleSheet(css);
    update();
}
