/*
 * Opens the home screen, the exit question, the account dialog and three pushed screens in each
 * language of LanguageListModel at 1280 x 720. German and Greek are also checked at 1920 x 1080.
 * After each view, the test fails if the harness reports any text overflowing its box, and the
 * failure message lists the view and the faults. The last step of each row puts the window back to
 * the small size, and cleanup restores English.
 */
#include "apptestharness.h"

#include "l10n/languagelistmodel.h"
#include "l10n/localizationbloc.h"
#include "ui/approot.h"

#include <QQuickItem>
#include <QTest>

// Every screen and dialog of the menus in all 22 languages at the small layout (1280x720), and
// the longest ones at 1920x1080: no text may run out of its box or out of the window.
class TestLanguageLayouts : public QObject
{
    Q_OBJECT

    AppTestHarness m_app;

    QObject *screen() const { return m_app.currentScreen(); }

    // Waits for the new layout, collects the overflow report, and saves screenshots for German,
    // Greek and Arabic only, before failing on any fault.
    void check(const QString &view, const QString &code)
    {
        QTest::qWait(150);
        const QStringList faults = m_app.textOverflows();
        if (code == QStringLiteral("de") || code == QStringLiteral("el")
            || code == QStringLiteral("ar"))
            m_app.grab(view + QLatin1Char('-') + code);
        QVERIFY2(faults.isEmpty(), qPrintable(view + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
    }

    // Pushes the screen's QML file through the window's pushForTest, checks it, and returns home
    // with Escape.
    void openAndCheck(const QString &url, const QString &name, const QString &code)
    {
        QMetaObject::invokeMethod(m_app.window(), "pushForTest", Q_ARG(QVariant, url));
        QVERIFY(m_app.waitForScreen(name));
        check(name, code);
        m_app.press(Qt::Key_Escape);
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
    }

    void everyLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QSize>("size");
        // Adds one row per model entry, with the code lower-cased and the size 1280 x 720. Two
        // more rows follow, tagged "large", for the larger size.
        LanguageListModel languages;
        for (int i = 0; i < languages.rowCount(); ++i) {
            const QString code = languages.codeAt(i).toLower();
            QTest::addRow("%s", qPrintable(code)) << code << QSize(1280, 720);
        }
        for (const char *code : {"de", "el"})
            QTest::addRow("%s large", code) << QString::fromLatin1(code) << QSize(1920, 1080);
    }
    void everyLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QSize, size);
        // The size is set before the language so the layout check sees both at once.
        m_app.resize(size);
        AppRoot::instance().localization().selectLanguage(code);
        QTest::qWait(200);
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        check(QStringLiteral("home"), code);

        // The exit question and the account dialog.
        m_app.press(Qt::Key_Escape);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("yesNoMessage")));
        check(QStringLiteral("exit-question"), code);
        m_app.press(Qt::Key_Escape);
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("yesNoMessage")));
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        QMetaObject::invokeMethod(screen(), "showAccount");
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("accountBody")));
        check(QStringLiteral("account"), code);
        m_app.press(Qt::Key_Escape);
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("accountBody")));

        openAndCheck(QStringLiteral("qrc:/Qavora/Ui/PlaylistScreen.qml"),
                     QStringLiteral("playlistScreen"), code);
        openAndCheck(QStringLiteral("qrc:/Qavora/Ui/PlaylistEditScreen.qml"),
                     QStringLiteral("playlistEditScreen"), code);
        openAndCheck(QStringLiteral("qrc:/Qavora/Ui/SettingsScreen.qml"),
                     QStringLiteral("settingsScreen"), code);
        // Each row ends at the small size, whichever size it ran at.
        m_app.resize(QSize(1280, 720));
    }

    void cleanupTestCase()
    {
        // Puts English back so the stored language does not carry over beyond this test.
        AppRoot::instance().localization().selectLanguage(QStringLiteral("en"));
    }
};

QTEST_MAIN(TestLanguageLayouts)
#include "tst_languagelayouts.moc"
