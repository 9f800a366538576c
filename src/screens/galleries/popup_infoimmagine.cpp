/*
 * Lays out three captioned rows for date, size and path, whose values stay blank until set_info
 * fills them from a file. The constructor leaves the popup hidden and set_info changes only texts,
 * so showing it is up to the caller. OK merely hides it, and the next set_info overwrites the same
 * labels.
 */
#include "popup_infoimmagine.h"

#include "styles/OrvaldaStyle.h"
#include "utils/DateUtility.h"
#include "utils/FileManager.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int CardWidth = 760;
constexpr int CardHeight = 400;
constexpr int Pad = 32;
constexpr int CaptionWidth = 170;

QLabel *caption(const QString &text, QWidget *parent, int top)
{
    auto *l = new QLabel(text, parent);
    l->setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TEXT_PX, true));
    l->setGeometry(Pad, top, CaptionWidth, 32);
    return l;
}

QLabel *value(const char *name, QWidget *parent, int top, int height)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    // Without this, QLabel would guess the format, and a path that looks like markup could be
    // rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The column starts at x = 202 and is 526 wide, ending at 728, the card's right padding.
    l->setGeometry(Pad + CaptionWidth, top + 4, CardWidth - 2 * Pad - CaptionWidth, height);
    return l;
}
} // namespace

popup_infoimmagine::popup_infoimmagine(QWidget *parent) : CardOverVeil(QSize(CardWidth, CardHeight), parent)
{
    setObjectName(QStringLiteral("popup_infoimmagine"));
    m_card->setObjectName(QStringLiteral("info_card"));
    auto *titolo = new QLabel(QStringLiteral("Informazioni immagine"), m_card);
    titolo->setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TITLE_PX, true));
    titolo->setGeometry(Pad, 20, CardWidth - 2 * Pad, 44);
    caption(QStringLiteral("Creata il"), m_card, 84);
    m_creato = value("creato_tf", m_card, 84, 28);
    caption(QStringLiteral("Dimensione"), m_card, 128);
    m_size = value("size_tf", m_card, 128, 28);
    caption(QStringLiteral("Percorso"), m_card, 172);
    m_path = value("path_tf", m_card, 172, 110);
    // Paths have few blanks: let them break anywhere rather than run off the card.
    m_path->setWordWrap(true);
    m_ok = OrvaldaStyle::button(QStringLiteral("ok_btn"), QStringLiteral("OK"), OrvaldaStyle::Variant::Confirm, m_card);
    m_ok->setGeometry((CardWidth - 200) / 2, CardHeight - 24 - 64, 200, 64);
    connect(m_ok, &QPushButton::clicked, this, &popup_infoimmagine::exit_info);
    hide();
}

void popup_infoimmagine::set_info(const QFileInfo &file)
{
    // QFileInfo caches what it reads, so a new one is made from the path to get the current size
    // and date.
    QFileInfo fresh(file.absoluteFilePath());
    m_creato->setText(DateUtility::dataToStr(FileManager::creationDate(fresh), DATE_PATTERN));
    // Integer division drops the remainder: 1536 bytes shows as 1 KB, and anything under 1024 as 0
    // KB.
    m_size->setText(QString::number(fresh.size() / 1024) + QStringLiteral(" KB"));
    // A zero-width space after each separator lets the label wrap a long path there.
    QString path = QDir::toNativeSeparators(fresh.absoluteFilePath());
    // Set before the zero-width spaces go in, so the tooltip keeps the plain path.
    m_path->setToolTip(path);
    path.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
    m_path->setText(path);
}

void popup_infoimmagine::exit_info()
{
    hide();
}
