/*
 * Runs the real application and drives its PIN prompt and its no-connection view with keys. Each
 * PIN row types its attempts, optionally cancels, and checks how often the success callback ran.
 * The no-connection test empties the stored playlists, stops the built-in back end and restarts
 * from the splash screen. It then starts the back end again and uses Reload. Qt Test runs the
 * slots in declaration order, so each slot ends on the home screen for the next one.
 */
#include "apptestharness.h"

#include "account/playlistrepository.h"
#include "backend/embeddedbackend.h"
#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "core/uibridge.h"
#include "storage/storagerepository.h"
#include "ui/appcontroller.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

// The two screens that stand between the user and the content: the PIN prompt guarding adult
// content, and the view shown when the back end cannot be reached and nothing is stored.
class TestGateScenario : public QObject
{
    Q_OBJECT

    AppTestHarness m_app;

    // Returns null while the field is not visible, so QTRY_VERIFY(!pinField()) waits for the
    // prompt to close.
    QQuickItem *pinField() const { return m_app.visibleItem(QStringLiteral("pinField")); }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
    }

    void pinPrompt_data()
    {
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("passes");
        // The columns give the typed attempts, whether CANCEL is chosen afterwards, and whether
        // the success callback must have run exactly once.
        QTest::addRow("right PIN") << QStringList {QStringLiteral("5937")} << false << true;
        QTest::addRow("wrong then right")
                << QStringList {QStringLiteral("1234"), QStringLiteral("5937")} << false << true;
        QTest::addRow("wrong then cancel") << QStringList {QStringLiteral("0000")} << true << false;
        QTest::addRow("empty") << QStringList {QString()} << true << false;
    }
    void pinPrompt()
    {
        QFETCH(QStringList, attempts);
        QFETCH(bool, cancel);
        QFETCH(bool, passes);
        int passed = 0;
        // The lambda counts into a local variable by reference, so the test waits until the prompt
        // has closed before it compares the count and returns.
        UiBridge::current()->showLockAlert([&passed] { ++passed; });
        QTRY_VERIFY(pinField());
        QTRY_VERIFY(pinField()->hasActiveFocus());
        // Screenshots are taken for one row only, at both window sizes. The window goes back to
        // 1280 x 720 afterwards because the other tests use that size.
        if (QTest::currentDataTag() == QByteArray("right PIN")) {
            m_app.grab(QStringLiteral("pin-prompt"));
            m_app.resize(QSize(1920, 1080));
            m_app.grab(QStringLiteral("pin-prompt"));
            m_app.resize(QSize(1280, 720));
        }
        for (int i = 0; i < attempts.size(); ++i) {
            m_app.type(attempts[i]);
            m_app.press(Qt::Key_Return);
            // An attempt counts as right only when it equals the literal compared here. A wrong
            // one must show pinError and leave the field empty for the next try.
            const bool right = attempts[i] == QStringLiteral("5937");
            if (!right) {
                QTRY_VERIFY(m_app.visibleItem(QStringLiteral("pinError")));
                QCOMPARE(pinField()->property("text").toString(), QString());
                if (i == 0 && attempts.size() == 1)
                    m_app.grab(QStringLiteral("pin-prompt-wrong"));
            }
        }
        if (cancel) {
            // Down to the buttons, right to CANCEL, Enter.
            m_app.press(Qt::Key_Down);
            m_app.press(Qt::Key_Right);
            m_app.press(Qt::Key_Return);
        }
        // Every row must end with the prompt closed, whether through the right PIN or through
        // CANCEL.
        QTRY_VERIFY(!pinField());
        // The short wait gives any late success callback time to run before passed is compared.
        QTest::qWait(100);
        QCOMPARE(passed, passes ? 1 : 0);
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
    }

    // The back end goes away and nothing is stored: after the retries the no-connection view
    // offers Reload, which works once the back end is back.
    void noConnectionViewAndReload()
    {
        // Storing an empty playlist list together with stopping the back end leaves the start-up
        // with nothing to fall back on.
        service<StorageRepository>().saveCoreData(QStringLiteral("playlists"), QString());
        EmbeddedBackend::stop();
        AppController::instance()->restartFromSplash();
        // The long timeout covers the start-up's connection retries before the view appears.
        QTRY_VERIFY_WITH_TIMEOUT(m_app.visibleItem(QStringLiteral("noConnectBody")), 30000);
        QCOMPARE(m_app.currentScreenName(), QStringLiteral("splashScreen"));
        QTest::qWait(400); // the splash screen's slide-in
        m_app.grab(QStringLiteral("no-connection"));
        m_app.resize(QSize(1920, 1080));
        m_app.grab(QStringLiteral("no-connection"));
        m_app.resize(QSize(1280, 720));
        // Escape and clicks outside do not close it.
        m_app.press(Qt::Key_Escape);
        QTest::qWait(100);
        QVERIFY(m_app.visibleItem(QStringLiteral("noConnectBody")));

        // The back end is started again on its database file in the local data path, and the
        // playlist repository is pointed at the new address.
        const QString address = EmbeddedBackend::start(
                QDir(processValues().localDataPath).filePath(QStringLiteral("service-backend.sqlite")));
        QVERIFY(!address.isEmpty());
        service<PlaylistRepository>().useBackend(address);
        // Left then Return selects Reload, which must close the view and reach home with the demo
        // playlist "0" selected.
        m_app.press(Qt::Key_Left);
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("noConnectBody")));
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        QCOMPARE(AppController::instance()->selectedPlaylistId(), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestGateScenario)
#include "tst_gatescenario.moc"
