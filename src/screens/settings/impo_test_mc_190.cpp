/*
 * Edits the lowest and the highest vote allowed for the tests. The two fields are buttons that
 * share one picker: opening it records which field asked, and choosing a tile writes the number
 * into that field's text. The texts are the only place where the pending values live until the
 * save button checks them and stores them. Saving also has to bring the copies of the test record
 * held by the session and the window up to date, and does so only after the commit.
 */
#include "impo_test_mc_190.h"

#include "App.h"
#include "Database.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Transaction.h"
#include "dao/DaoConfig.h"
#include "entity/Test.h"
#include "popup_0_10.h"
#include "styles/OrvaldaStyle.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int FormWidth = 640;
constexpr int FormLeft = (ImpoPanel::AREA.width() - FormWidth) / 2;
constexpr int Top = 45;
constexpr int FieldWidth = 300;
// What the two fields leave of the form's width: 640 - 2 * 300 = 40.
constexpr int FieldGap = FormWidth - 2 * FieldWidth;

QLabel *fieldLabel(const QString &text, QWidget *parent, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    label->setGeometry(x, y, FieldWidth, 30);
    return label;
}

QPushButton *voteField(const char *name, QWidget *parent, int x, int y)
{
    auto *field = new QPushButton(parent);
    field->setObjectName(QLatin1String(name));
    // A dynamic property, set on these buttons and not on the save button, which lets a style
    // sheet tell them apart.
    field->setProperty("campoVoto", true);
    field->setCursor(Qt::PointingHandCursor);
    field->setFocusPolicy(Qt::NoFocus);
    field->setGeometry(x, y, FieldWidth, 72);
    return field;
}
} // namespace

impo_test_mc_190::impo_test_mc_190(DocumentClass &window, QWidget *parent) : ImpoPanel(window, parent)
{
    setObjectName(QStringLiteral("impo_test_mc"));
    addHeading(this, QStringLiteral("Voti dei test"),
               QStringLiteral("Ogni voto dei test fisici resta tra il voto minimo e il voto massimo."), FormLeft,
               Top + 70, FormWidth);

    fieldLabel(QStringLiteral("Voto minimo"), this, FormLeft, Top + 200);
    test_voto_min_tf = voteField("test_voto_min_tf", this, FormLeft, Top + 234);
    fieldLabel(QStringLiteral("Voto massimo"), this, FormLeft + FieldWidth + FieldGap, Top + 200);
    test_voto_max_tf = voteField("test_voto_max_tf", this, FormLeft + FieldWidth + FieldGap, Top + 234);

    test_minmax_salva_btn = new QPushButton(QStringLiteral("Salva"), this);
    test_minmax_salva_btn->setObjectName(QStringLiteral("test_minmax_salva_btn"));
    test_minmax_salva_btn->setCursor(Qt::PointingHandCursor);
    OrvaldaStyle::setVariant(test_minmax_salva_btn, OrvaldaStyle::Variant::Confirm);
    test_minmax_salva_btn->setGeometry(FormLeft + FormWidth - 220, Top + 440, 220, 60);
}

impo_test_mc_190::~impo_test_mc_190()
{
    // The picker lies in the popup layer while open, outside any parent between openings.
    delete pp_0_10;
}

void impo_test_mc_190::setUp()
{
    // Each limit falls back to its own default when it was never stored, so both fields start with
    // a value. Changes that were picked but not saved are dropped here.
    test_voto_min_tf->setText(DaoConfig::get_config(Test::KEY_VOTO_MIN, nullptr, Test::VOTO_MIN_DEFAULT));
    test_voto_max_tf->setText(DaoConfig::get_config(Test::KEY_VOTO_MAX, nullptr, Test::VOTO_MAX_DEFAULT));
    delete pp_0_10;
    // Cleared along with the picker, so that a choice cannot be written into a field remembered
    // from an earlier opening.
    selected_0_10 = nullptr;
    wire(test_voto_min_tf, "impo_test_mc_190::showo_pp_voto_min", [this] { showo_pp_voto_min(); });
    wire(test_voto_max_tf, "impo_test_mc_190::showo_pp_voto_max", [this] { showo_pp_voto_max(); });
    wire(test_minmax_salva_btn, "impo_test_mc_190::test_minmax_salva", [this] { test_minmax_salva(); });
}

void impo_test_mc_190::showo_pp_voto_min()
{
    showPicker(test_voto_min_tf, QStringLiteral("Voto minimo"));
}

void impo_test_mc_190::showo_pp_voto_max()
{
    showPicker(test_voto_max_tf, QStringLiteral("Voto massimo"));
}

void impo_test_mc_190::showPicker(QPushButton *field, const QString &titolo)
{
    // The picker is built when it is first needed and then serves both fields.
    if (!pp_0_10)
        init_pp_0_10();
    // The field is recorded before the picker opens, because select_0_10() receives only a number
    // and has no other way to know where it belongs.
    selected_0_10 = field;
    pp_0_10->apri(doc().popupLayer(), titolo);
}

void impo_test_mc_190::init_pp_0_10()
{
    pp_0_10 = new popup_0_10;
    for (QPushButton *tile : std::as_const(pp_0_10->tiles)) {
        // The tile's value is read once, while wiring, and captured by value, so a click does not
        // have to look it up again.
        const int value = popup_0_10::valore(tile);
        wire(tile, "impo_test_mc_190::select_0_10", [this, value] { select_0_10(value); });
    }
}

void impo_test_mc_190::select_0_10(int value)
{
    // Only the field's text changes here. Nothing is stored and the two limits are not compared
    // yet, so the user can pass through an invalid pair while changing both.
    if (selected_0_10)
        selected_0_10->setText(QString::number(value));
    if (pp_0_10)
        pp_0_10->chiudi();
}

void impo_test_mc_190::test_minmax_salva()
{
    const QString min = test_voto_min_tf->text();
    const QString max = test_voto_max_tf->text();
    // The texts are compared as numbers, since as strings "10" would sort before "9". The highest
    // vote must be strictly greater: 0 and 10 pass, while 6 and 6 are refused. A text that is not
    // a number counts as 0.
    if (max.toInt() <= min.toInt()) {
        App::ok_popup(NON_AMMISSIBILI, doc().popupLayer());
        return;
    }
    App::ok_popup(salvaRange(min, max) ? SALVATE : ERRORE_IMPREVISTO, doc().popupLayer());
}

bool impo_test_mc_190::salvaRange(const QString &min, const QString &max)
{
    Session &session = App::getSession();
    const QVariant held = session.get(SessionKeys::TEST);
    // Stays empty when the session holds no test. The rest of the method uses this to choose how
    // to store the range and whether there are records to update.
    std::optional<Test> test;
    if (held.canConvert<Test>())
        test = held.value<Test>();
    try {
        // A new highest vote stored with the old lowest could leave the range upside down: both or neither.
        Database &db = App::getConnection();
        Transaction tx(db);
        // With a test at hand the range goes in through the record's own setters; without one, the
        // two keys are written directly.
        if (test) {
            // A copy: the session's record takes the range only once both keys are committed.
            test->set_test_voto_max(max);
            test->set_test_voto_min(min);
        } else {
            DaoConfig::set_config(Test::KEY_VOTO_MAX, max, &db);
            DaoConfig::set_config(Test::KEY_VOTO_MIN, min, &db);
        }
        tx.commit();
    } catch (const std::exception &e) {
        qDebug().noquote() << "test vote range not stored:" << e.what();
        // A failure leaves the session and the window with the old range. Only the local copy may
        // have changed, and it is dropped here.
        return false;
    }
    if (test) {
        session.set(SessionKeys::TEST, QVariant::fromValue(*test));
        // The window holds a test record of its own. It is replaced only if its get_id_stag()
        // matches that of the session's record, so a record belonging to another id is left alone.
        if (doc().test && doc().test->get_id_stag() == test->get_id_stag())
            doc().test = *test;
    }
    return true;
}
