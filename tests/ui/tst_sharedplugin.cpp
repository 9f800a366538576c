/*
 * Loads the probe plugin once and uses it in both tests: one writes a session value in the host
 * and reads it through the plugin, the other lets the plugin raise a box and closes it from the
 * host. Both remove probe_key again, since the session outlives each test.
 */
#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionProbe.h"
#include "TestEnv.h"
#include "tools/Popup_ok.h"

#include <QLabel>
#include <QPluginLoader>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// A module loaded at run time links the same shared libraries as the host, so it sees the host's
// session and its boxes land on the host's popup layer, through the presenter the host installed.
class TestSharedPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The presenter is installed before the plugin is loaded and asked for a box.
        Popup_ok::install();
        m_loader.setFileName(QStringLiteral(ORVALDA_PROBE_PLUGIN));
        QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
        // The cast gives null when the plugin's root object does not offer the interface.
        m_probe = qobject_cast<SessionProbe *>(m_loader.instance());
        QVERIFY(m_probe);
    }

    void pluginReadsTheHostsSession()
    {
        App::getSession().set(QStringLiteral("probe_key"), QStringLiteral("Stagione 2026/27"));
        QCOMPARE(m_probe->sessionText(QStringLiteral("probe_key")), QStringLiteral("Stagione 2026/27"));
        App::getSession().remove(QStringLiteral("probe_key"));
        QCOMPARE(m_probe->sessionText(QStringLiteral("probe_key")), QString());
    }

    void pluginRaisesABoxOnTheHostsPopupLayer()
    {
        TestEnv env;
        DocumentClass doc(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        App::getSession().set(QStringLiteral("probe_key"), QStringLiteral("Lavagna pronta"));
        // The guarded pointer turns null if the box is destroyed on closing, so the final check
        // accepts both a deleted and a hidden box.
        QPointer<QObject> box = m_probe->raiseBox(QStringLiteral("probe_key"), doc.popupLayer());
        auto *popup = qobject_cast<Popup_ok *>(box.data());
        QVERIFY(popup);
        QCOMPARE(popup->parentWidget(), doc.popupLayer());
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->messaggio()->text(), QStringLiteral("Lavagna pronta"));
        QTest::mouseClick(popup->ok_btn(), Qt::LeftButton);
        QTRY_VERIFY(box.isNull() || !popup->isVisible());
        App::getSession().remove(QStringLiteral("probe_key"));
    }

private:
    QPluginLoader m_loader;
    // Belongs to the loader's plugin instance, so it must not be deleted here.
    SessionProbe *m_probe = nullptr;
};

QTEST_MAIN(TestSharedPlugin)
#include "tst_sharedplugin.moc"
