/*
 * Builds the move popup from one constant table that pairs each button name and caption with a
 * folder getter, and leaves it hidden. A target is identified by its row index throughout: the
 * constructor makes button i from row i, and folderOf and labelOf read that same row. Only the
 * cancel button is connected here, so whoever uses the popup connects the targets.
 */
#include "popup_cambiacartella.h"

#include "styles/OrvaldaStyle.h"
#include "utils/FileManager.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int CardWidth = 760;
constexpr int CardHeight = 470;
constexpr int Pad = 32;
constexpr int ButtonWidth = 336;
constexpr int ButtonHeight = 60;
constexpr int Gap = 16;

struct Target
{
    const char *button;
    const char *label;
    // Holds the getter, not its result, so the folder is asked for again at each folderOf call.
    QString (*folder)();
};

// The row order is a contract: it must match the order documented for targets, because callers
// pass the index back.
const std::array<Target, popup_cambiacartella::TARGETS> &table()
{
    static const std::array<Target, popup_cambiacartella::TARGETS> t{{
        {"move_ris", "Riscaldamento", &FileManager::getLavagnaEserciziRISFolder},
        {"move_tec", "Tecnica", &FileManager::getLavagnaEserciziTECFolder},
        {"move_sit", "Situazione", &FileManager::getLavagnaEserciziSITFolder},
        {"move_pos", "Possesso palla", &FileManager::getLavagnaEserciziPOSFolder},
        {"move_gio", "Gioco a tema", &FileManager::getLavagnaEserciziGIOFolder},
        {"move_con", "Condizionale", &FileManager::getLavagnaEserciziCONFolder},
        {"move_pal", "Palla inattiva", &FileManager::getLavagnaEserciziPALFolder},
        {"move_alt", "Altro", &FileManager::getLavagnaEserciziFolder},
    }};
    return t;
}
} // namespace

popup_cambiacartella::popup_cambiacartella(QWidget *parent) : CardOverVeil(QSize(CardWidth, CardHeight), parent)
{
    setObjectName(QStringLiteral("popup_cambiacartella"));
    m_card->setObjectName(QStringLiteral("sposta_card"));
    auto *titolo = new QLabel(QStringLiteral("Sposta l'immagine nella cartella"), m_card);
    titolo->setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TITLE_PX, true));
    titolo->setGeometry(Pad, 20, CardWidth - 2 * Pad, 44);
    for (int i = 0; i < TARGETS; ++i) {
        const Target &t = table().at(i);
        QPushButton *b = OrvaldaStyle::button(QString::fromLatin1(t.button), QString::fromLatin1(t.label),
                                              OrvaldaStyle::Variant::Option, m_card);
        // Fills two columns row by row: i = 5 gives column 1, row 2, so x = 32 + 352 = 384 and y =
        // 84 + 2 * 68 = 220.
        b->setGeometry(Pad + (i % 2) * (ButtonWidth + Gap), 84 + (i / 2) * (ButtonHeight + Gap / 2), ButtonWidth,
                       ButtonHeight);
        targets[i] = b;
    }
    annulla_sposta_btn = OrvaldaStyle::button(QStringLiteral("annulla_sposta_btn"), QStringLiteral("Annulla"),
                                              OrvaldaStyle::Variant::Neutral, m_card);
    annulla_sposta_btn->setGeometry((CardWidth - 220) / 2, CardHeight - 24 - 64, 220, 64);
    connect(annulla_sposta_btn, &QPushButton::clicked, this, &popup_cambiacartella::chiudi);
    hide();
}

QString popup_cambiacartella::folderOf(int target)
{
    // The checked at() throws std::out_of_range for an index outside 0 to 7.
    return table().at(target).folder();
}

QString popup_cambiacartella::labelOf(int target)
{
    return QString::fromLatin1(table().at(target).label);
}

void popup_cambiacartella::chiudi()
{
    hide();
}
