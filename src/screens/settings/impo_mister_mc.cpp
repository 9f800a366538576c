/*
 * Lets the user edit the coach's surname and first name and stores both as one unit. setUp() fills
 * the fields from the configuration, and nothing is written until the save button is pressed. The
 * names then go to the database in a single transaction and, once that is committed, to the
 * session. That order keeps the session from holding names that the database does not have.
 */
#include "impo_mister_mc.h"

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Transaction.h"
#include "dao/DaoConfig.h"
#include "styles/OrvaldaStyle.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The same keys are used for reading in setUp() and for writing in save_name(). Changing one would
// make names that are already stored appear empty.
const QString CognomeKey = QStringLiteral("cognomemister");
const QString NomeKey = QStringLiteral("nomemister");

constexpr int CardWidth = 640;
// Centres the 640 wide column in a width of 1200, so it runs from 280 to 920.
constexpr int FieldLeft = (1200 - CardWidth) / 2;
// The form sits in the middle of the card.
constexpr int Top = 45;

QLabel *fieldLabel(const QString &text, QWidget *parent, int y)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    label->setGeometry(FieldLeft, y, CardWidth, 30);
    return label;
}
} // namespace

impo_mister_mc::impo_mister_mc(DocumentClass &window, QWidget *parent) : ImpoPanel(window, parent)
{
    setObjectName(QStringLiteral("impo_mister_mc"));
    addHeading(this, QStringLiteral("Dati del mister"),
               QStringLiteral("Nome e cognome compaiono nella schermata principale; il cognome anche "
                              "nell'intestazione di ogni report."),
               FieldLeft, Top + 70, CardWidth);

    fieldLabel(QStringLiteral("Cognome"), this, Top + 200);
    cognomemister_mc = new QLineEdit(this);
    cognomemister_mc->setObjectName(QStringLiteral("cognomemister_mc"));
    cognomemister_mc->setPlaceholderText(QStringLiteral("Es. Rossi"));
    cognomemister_mc->setGeometry(FieldLeft, Top + 234, CardWidth, 56);

    fieldLabel(QStringLiteral("Nome"), this, Top + 310);
    nomemister_mc = new QLineEdit(this);
    nomemister_mc->setObjectName(QStringLiteral("nomemister_mc"));
    nomemister_mc->setPlaceholderText(QStringLiteral("Es. Mario"));
    nomemister_mc->setGeometry(FieldLeft, Top + 344, CardWidth, 56);

    save_setting_btn = new QPushButton(QStringLiteral("Salva"), this);
    save_setting_btn->setObjectName(QStringLiteral("save_setting_btn"));
    save_setting_btn->setCursor(Qt::PointingHandCursor);
    OrvaldaStyle::setVariant(save_setting_btn, OrvaldaStyle::Variant::Confirm);
    // The button is aligned with the right edge of the fields: it starts at 280 + 640 - 220 = 700
    // and ends at 920.
    save_setting_btn->setGeometry(FieldLeft + CardWidth - 220, Top + 440, 220, 60);

    // Tab follows the order of the form: surname, first name, save.
    setTabOrder(cognomemister_mc, nomemister_mc);
    setTabOrder(nomemister_mc, save_setting_btn);
}

void impo_mister_mc::setUp()
{
    // A name that was never stored falls back to an empty string, so the field shows its
    // placeholder. Calling setUp() again overwrites any text that was typed but not saved.
    cognomemister_mc->setText(DaoConfig::get_config(CognomeKey, nullptr, QString()));
    nomemister_mc->setText(DaoConfig::get_config(NomeKey, nullptr, QString()));
    wire(save_setting_btn, "impo_mister_mc::save_setting", [this] { save_setting(); });
}

void impo_mister_mc::save_setting()
{
    const QString cognome = cognomemister_mc->text();
    const QString nome = nomemister_mc->text();
    // Both names are required. If either is missing, neither is stored, and the fields keep what
    // was typed.
    if (cognome.isEmpty() || nome.isEmpty()) {
        App::timer_popup(doc().popupLayer(),
                         QStringLiteral("Salvataggio non completato perché uno o più campi non sono compilati."),
                         App::TIMER_MISSING_FIELDS_MS);
        return;
    }
    if (save_name(cognome, nome))
        App::timer_popup(doc().popupLayer(), QStringLiteral("Impostazioni salvate!"));
    else
        App::timer_popup(doc().popupLayer(), QStringLiteral("Si è verificato un errore"));
}

bool impo_mister_mc::save_name(const QString &cognome, const QString &nome)
{
    try {
        // One transaction: a failure on the second name must not leave the first one stored.
        Database &db = App::getConnection();
        Transaction tx(db);
        // Both writes are given the connection that the transaction was opened on, so that they
        // belong to it and are committed together.
        DaoConfig::set_config(CognomeKey, cognome, &db);
        DaoConfig::set_config(NomeKey, nome, &db);
        tx.commit();
    } catch (const std::exception &e) {
        qDebug().noquote() << "coach names not stored:" << e.what();
        // The exception ends here and becomes false, which save_setting() turns into an error
        // message. The session has not been touched at this point.
        return false;
    }
    // Reached only after the commit. Code that reads the names from the session sees the new ones
    // without a restart.
    Session &session = App::getSession();
    session.set(SessionKeys::COGNOMEMISTER, cognome);
    session.set(SessionKeys::NOMEMISTER, nome);
    return true;
}
