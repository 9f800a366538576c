/*
 * Exercises the category chooser alone on a bare 1280x800 widget, without the rest of the
 * application. Each test gets a new popup already opened on the stage, so it starts from button 18
 * and an empty name field. Two tables cover the mapping in both directions: from a clicked button
 * to id, name and level, and from setCategoria back to the button. The remaining tests follow the
 * typed name and the choice through closing, reopening and cancelling, and check the area the
 * popup covers.
 */
#include "Symbols.h"
#include "tools/popup_categoria.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The category chooser on its own: the nineteen buttons and what each stands for, setCategoria, the
// marker, cancel, and the prompt that is never taken as a name.
class TestPopupCategoria : public QObject
{
    Q_OBJECT

    QWidget *m_stage = nullptr;
    popup_categoria *m_popup = nullptr;

    // True when the marker lies wholly inside the button and the button is checked. The two
    // geometries are compared as they are, which needs both widgets to have the same parent.
    bool markerOn(int palla) const
    {
        const QRect button = m_popup->pallaButton(palla)->geometry();
        return button.contains(m_popup->palla()->geometry()) && m_popup->pallaButton(palla)->isChecked();
    }

private slots:
    void init()
    {
        m_stage = new QWidget;
        m_stage->resize(1280, 800);
        m_popup = new popup_categoria;
        m_stage->show();
        m_popup->apri(m_stage);
        QVERIFY(QTest::qWaitForWindowExposed(m_stage));
    }

    // The popup is built without a parent and becomes a child of the stage in apri, so deleting
    // the stage deletes it too.
    void cleanup()
    {
        delete m_stage;
        m_stage = nullptr;
        m_popup = nullptr;
    }

    void newChooserStartsOnTheTopCustomLevelWithThePrompt()
    {
        QCOMPARE(m_popup->palla_selezionata(), 18);
        QVERIFY(markerOn(18));
        QCOMPARE(m_popup->getIdCategoria(), 0u);
        QCOMPARE(m_popup->getLivello(), Symbols::LIVELLO_AVANZ);
        QCOMPARE(m_popup->nome_categoria_tf()->placeholderText(), QStringLiteral("nome categoria"));
        // The prompt is shown, not held: nothing typed is no name.
        QCOMPARE(m_popup->nome_categoria_tf()->text(), QString());
        QCOMPARE(m_popup->getNomeCategoria(), QString());
        // Typing a letter, deleting it and moving the focus away must leave the name empty, so the
        // prompt may not be written into the field when focus is lost.
        m_popup->nome_categoria_tf()->setFocus();
        QTest::keyClicks(m_popup->nome_categoria_tf(), QStringLiteral("x"));
        QTest::keyClick(m_popup->nome_categoria_tf(), Qt::Key_Backspace);
        m_popup->ok_btn()->setFocus();
        QCOMPARE(m_popup->getNomeCategoria(), QString());
    }

    void eachButtonStandsForItsCategory_data()
    {
        QTest::addColumn<int>("palla");
        QTest::addColumn<unsigned>("id");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("livello");
        const QString typed = QStringLiteral("Under 21");
        // Buttons 0 to 9 count the ids down, id = 16 - palla; 10 to 15 count up, id = palla - 9;
        // 16 to 18 share id 0, take the typed name and have level palla - 16. Button 12 gives 12 -
        // 9 = 3.
        QTest::newRow("palla_0") << 0 << 16u << "Serie A" << 2;
        QTest::newRow("palla_1") << 1 << 15u << "Serie B" << 2;
        QTest::newRow("palla_2") << 2 << 14u << "Lega Pro" << 2;
        QTest::newRow("palla_3") << 3 << 13u << "Serie D" << 2;
        QTest::newRow("palla_4") << 4 << 12u << "Eccellenza" << 2;
        QTest::newRow("palla_5") << 5 << 11u << "Promozione" << 2;
        QTest::newRow("palla_6") << 6 << 10u << QString::fromUtf8("1° Categoria") << 2;
        QTest::newRow("palla_7") << 7 << 9u << QString::fromUtf8("2° Categoria") << 2;
        QTest::newRow("palla_8") << 8 << 8u << QString::fromUtf8("3° Categoria") << 2;
        QTest::newRow("palla_9") << 9 << 7u << "Amatoriali" << 2;
        QTest::newRow("palla_10") << 10 << 1u << "Piccoli Amici" << 0;
        QTest::newRow("palla_11") << 11 << 2u << "Pulcini" << 0;
        QTest::newRow("palla_12") << 12 << 3u << "Esordienti" << 1;
        QTest::newRow("palla_13") << 13 << 4u << "Giovanissimi" << 1;
        QTest::newRow("palla_14") << 14 << 5u << "Allievi" << 2;
        QTest::newRow("palla_15") << 15 << 6u << "Juniores" << 2;
        QTest::newRow("palla_16") << 16 << 0u << typed << 0;
        QTest::newRow("palla_17") << 17 << 0u << typed << 1;
        QTest::newRow("palla_18") << 18 << 0u << typed << 2;
    }
    void eachButtonStandsForItsCategory()
    {
        QFETCH(int, palla);
        QFETCH(unsigned, id);
        QFETCH(QString, nome);
        QFETCH(int, livello);
        // Filled in for the standard buttons as well, to show that their fixed name wins over
        // whatever was typed.
        m_popup->nome_categoria_tf()->setText(QStringLiteral("Under 21"));
        QPushButton *button = m_popup->pallaButton(palla);
        QCOMPARE(button->objectName(), QStringLiteral("palla_%1").arg(palla));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_popup->palla_selezionata(), palla);
        QVERIFY(markerOn(palla));
        QCOMPARE(m_popup->getIdCategoria(), id);
        QCOMPARE(m_popup->getNomeCategoria(), nome);
        QCOMPARE(m_popup->getLivello(), livello);
        // A custom button is labelled with the name of its level, not with the typed category
        // name.
        QCOMPARE(button->text(), id == 0 ? Symbols::NOME_LIVELLO().value(livello) : nome);
        // Only one button is chosen, also after a second tap on it.
        QTest::mouseClick(button, Qt::LeftButton);
        for (int i = 0; i < popup_categoria::PALLE; ++i)
            QCOMPARE(m_popup->pallaButton(i)->isChecked(), i == palla);
    }

    void setCategoriaChoosesTheButton_data()
    {
        QTest::addColumn<unsigned>("id");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("livello");
        QTest::addColumn<int>("palla");
        QTest::addColumn<QString>("campo"); // the name field afterwards
        QTest::newRow("custom, intermediate") << 0u << "Under 21" << 1 << 17 << "Under 21";
        QTest::newRow("custom, beginner") << 0u << "Scuola calcio" << 0 << 16 << "Scuola calcio";
        QTest::newRow("custom, advanced") << 0u << "Over 35" << 2 << 18 << "Over 35";
        // With a standard id the other two arguments do not count: id 5 selects button 14 although
        // level 0 is passed, and the name does not reach the field.
        QTest::newRow("standard: its button, the field untouched") << 5u << "ignored" << 0 << 14 << "";
        QTest::newRow("Serie A") << 16u << "" << 2 << 0 << "";
        // In this row and the next nothing matches, so the popup keeps the initial button 18 and
        // the name x is dropped.
        QTest::newRow("unknown id keeps the choice") << 40u << "x" << 1 << 18 << "";
        QTest::newRow("custom of an unknown level keeps the choice") << 0u << "x" << 7 << 18 << "";
    }
    void setCategoriaChoosesTheButton()
    {
        QFETCH(unsigned, id);
        QFETCH(QString, nome);
        QFETCH(int, livello);
        QFETCH(int, palla);
        QFETCH(QString, campo);
        m_popup->setCategoria(id, nome, livello);
        QCOMPARE(m_popup->palla_selezionata(), palla);
        QVERIFY(markerOn(palla));
        QCOMPARE(m_popup->nome_categoria_tf()->text(), campo);
    }

    void cancelRestoresTheChoiceAndKeepsTheTypedName()
    {
        m_popup->setCategoria(0, QStringLiteral("Under 21"), 1);
        m_popup->chiudi();
        m_popup->apri(m_stage); // the choice at this opening is the one cancel goes back to
        QCOMPARE(m_popup->scelta_attuale(), 17);
        QTest::mouseClick(m_popup->pallaButton(3), Qt::LeftButton);
        // The field still holds Under 21 from setCategoria, and keyClicks would add to it.
        m_popup->nome_categoria_tf()->clear();
        QTest::keyClicks(m_popup->nome_categoria_tf(), QStringLiteral("Under 19"));
        QTest::mouseClick(m_popup->annulla_btn(), Qt::LeftButton);
        QVERIFY(!m_popup->isVisible());
        QCOMPARE(m_popup->palla_selezionata(), 17);
        QVERIFY(markerOn(17));
        QCOMPARE(m_popup->nome_categoria_tf()->text(), QStringLiteral("Under 19"));
        // The name counts again because button 17 is a custom one; had button 3 stayed selected,
        // this would be Serie D.
        QCOMPARE(m_popup->getNomeCategoria(), QStringLiteral("Under 19"));
    }

    void veilCoversTheStage()
    {
        QCOMPARE(m_popup->geometry(), m_stage->rect());
        // The point is near the corner, away from the chooser's controls, so the popup itself has
        // to be the widget that receives a press there.
        QCOMPARE(m_stage->childAt(5, 5), m_popup);
    }
};

QTEST_MAIN(TestPopupCategoria)
#include "tst_popupcategoria.moc"
