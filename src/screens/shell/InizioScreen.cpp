/*
 * Collects the coach's name and surname, or skips itself when a name is already stored. setUp
 * reads both from the configuration: with a stored name it fills the session and moves on,
 * otherwise it wires the button to savemister. savemister writes the two values to the
 * configuration and the session before it opens the home screen. On either path the session is
 * given both names before that screen is asked for.
 */
#include "InizioScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "ShellBackdrop.h"
#include "ShellPanel.h"
#include "dao/DaoConfig.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Each of these strings is both a configuration key and a field's object name, so a change here
// would also leave a name stored under the old key unread.
const QString NomeKey = QStringLiteral("nomemister");
const QString CognomeKey = QStringLiteral("cognomemister");

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TEXT_PX, true));
    return label;
}
} // namespace

InizioScreen::InizioScreen(DocumentClass &window) : Screen(window)
{
    new ShellBackdrop(this);
    auto *panel = new ShellPanel(this, QStringLiteral("Benvenuto in Orvalda"),
                                 QStringLiteral("Prima di cominciare, scrivi il tuo nome e il tuo cognome: "
                                                "compariranno nella schermata principale e nei report."),
                                 620);
    nomemister = new QLineEdit(panel);
    nomemister->setObjectName(NomeKey);
    nomemister->setPlaceholderText(QStringLiteral("Es. Mario"));
    cognomemister = new QLineEdit(panel);
    cognomemister->setObjectName(CognomeKey);
    cognomemister->setPlaceholderText(QStringLiteral("Es. Rossi"));
    vainizio_btn = new QPushButton(QStringLiteral("Inizia"), panel);
    vainizio_btn->setObjectName(QStringLiteral("vainizio_btn"));
    vainizio_btn->setCursor(Qt::PointingHandCursor);
    vainizio_btn->setMinimumHeight(60);
    OrvaldaStyle::setVariant(vainizio_btn, OrvaldaStyle::Variant::Confirm);

    panel->body()->addWidget(fieldLabel(QStringLiteral("Nome"), panel));
    panel->body()->addWidget(nomemister);
    panel->body()->addSpacing(6);
    panel->body()->addWidget(fieldLabel(QStringLiteral("Cognome"), panel));
    panel->body()->addWidget(cognomemister);
    panel->body()->addSpacing(22);
    panel->body()->addWidget(vainizio_btn);
    panel->place();
    setTabOrder(nomemister, cognomemister);
    setTabOrder(cognomemister, vainizio_btn);

    // Dimmed while a field is empty, so that the coach sees why a tap would do nothing.
    const auto refresh = [this] {
        vainizio_btn->setEnabled(!nomemister->text().isEmpty() && !cognomemister->text().isEmpty());
    };
    // Either field can be the last one filled, so both run the check; the direct call below sets
    // the button's state before anything is typed.
    connect(nomemister, &QLineEdit::textChanged, this, refresh);
    connect(cognomemister, &QLineEdit::textChanged, this, refresh);
    refresh();
}

void InizioScreen::setUp(int)
{
    nome_mister = DaoConfig::get_config(NomeKey);
    cognome_mister = DaoConfig::get_config(CognomeKey);
    // The name alone decides, and only null counts as missing: an empty but non-null name passes.
    // The button is not wired on this path, since the screen is left at once.
    if (!nome_mister.isNull()) {
        Session &session = App::getSession();
        session.set(SessionKeys::NOMEMISTER, nome_mister);
        session.set(SessionKeys::COGNOMEMISTER, cognome_mister);
        doc().showPosition(SceneNames::HOME, 1);
        return;
    }
    wire(vainizio_btn, &InizioScreen::savemister);
    nomemister->setFocus();
}

void InizioScreen::savemister()
{
    // Blanks count as text: only an empty field holds the coach back.
    const QString nome = nomemister->text();
    const QString cognome = cognomemister->text();
    if (nome.isEmpty() || cognome.isEmpty())
        return;
    // The members nome_mister and cognome_mister keep what setUp read; only the configuration and
    // the session get the new text.
    DaoConfig::set_config(NomeKey, nome);
    DaoConfig::set_config(CognomeKey, cognome);
    Session &session = App::getSession();
    session.set(SessionKeys::NOMEMISTER, nome);
    session.set(SessionKeys::COGNOMEMISTER, cognome);
    doc().play(SceneNames::HOME, 1);
}
