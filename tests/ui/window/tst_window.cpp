/*
 * Checks WindowShell's size rules with table data, starts the interface in the test process to
 * check the frameless window, its title bar and content area, and runs the application binary as a
 * child process to check that a failed start-up ends with a message. initTestCase sets the data
 * home before any test runs, and main sets the application names and creates the screens directory
 * before qExec.
 */
#include "app/startup.h"
#include "ui/windowshell.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

// The frameless window as start-up shows it, and start-up's refusal to half-start.
class TestWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        // With test mode off, QStandardPaths uses the normal locations, which XDG_DATA_HOME now
        // points into m_home.
        QStandardPaths::setTestModeEnabled(false);
    }

    void layoutThresholds_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("large");
        // The two rows bracket the threshold by one pixel in each dimension; the wide but short
        // row shows that width alone is not enough.
        QTest::newRow("1400x900 is compact") << QSize(1400, 900) << false;
        QTest::newRow("1401x901 is large") << QSize(1401, 901) << true;
        QTest::newRow("wide but short") << QSize(1920, 900) << false;
        QTest::newRow("1280x720") << QSize(1280, 720) << false;
    }
    void layoutThresholds()
    {
        QFETCH(QSize, size);
        QFETCH(bool, large);
        QCOMPARE(WindowShell::isFullScreen(size.width(), size.height()), large);
    }

    void displayThresholds_data()
    {
        QTest::addColumn<QSize>("display");
        QTest::addColumn<QSize>("window");
        // Display width stays at 2200, and one pixel of display height switches the window size
        // from 1280x720 to 1590x890.
        QTest::newRow("2200x1299 is small") << QSize(2200, 1299) << QSize(1280, 720);
        QTest::newRow("2200x1300 is large") << QSize(2200, 1300) << QSize(1590, 890);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1280, 720);
    }
    void displayThresholds()
    {
        QFETCH(QSize, display);
        QFETCH(QSize, window);
        QCOMPARE(WindowShell::windowSizeFor(WindowShell::isLargeDisplaySize(display)), window);
    }

    void startsTheFramelessWindow()
    {
        Startup startup({});
        QString error;
        QVERIFY2(startup.prepare(&error), qPrintable(error));
        QQmlApplicationEngine engine;
        QQuickWindow *window = startup.startInterface(engine, &error);
        QVERIFY2(window, qPrintable(error));
        QVERIFY(window->isVisible());
        QVERIFY(window->flags() & Qt::FramelessWindowHint);
        QCOMPARE(window->title(), QStringLiteral("Qavora"));
        QCOMPARE(window->minimumSize(), WindowShell::windowSizeFor(startup.largeDisplay()));

        auto *titleBar = window->findChild<QQuickItem *>(QStringLiteral("titleBar"));
        QVERIFY(titleBar);
        QCOMPARE(titleBar->height(), 50.0);
        for (const char *name : {"minimizeButton", "maximizeButton", "closeButton"})
            QVERIFY2(window->findChild<QQuickItem *>(QString::fromLatin1(name)), name);
        auto *content = window->findChild<QQuickItem *>(QStringLiteral("contentArea"));
        QVERIFY(content);
        // The content area starts directly below the 50-pixel title bar.
        QCOMPARE(content->y(), 50.0);

        window->showNormal();
        window->resize(1401, 901);
        // isFullScreen follows the window size asynchronously, so it is polled until it flips
        // across the threshold.
        QTRY_VERIFY(window->property("isFullScreen").toBool());
        window->resize(1400, 900);
        QTRY_VERIFY(!window->property("isFullScreen").toBool());

        const QImage frame = window->grabWindow();
        QVERIFY(!frame.isNull());
        // The screens directory is created in main before the tests run.
        frame.save(QStringLiteral(QAVORA_BINARY_DIR "/screens/window-frame.png"));
    }

    void failedStartUpEndsWithAMessage()
    {
        // A data directory that cannot be created stops start-up before any window exists.
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // No directory can be created under /proc, which makes the data directory set-up fail.
        env.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/proc/qavora-no-such-place"));
        // The offscreen platform lets the child run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QAVORA_BINARY_DIR "/src/app/qavora"), {});
        QVERIFY(process.waitForFinished(20000));
        QVERIFY(process.exitCode() != 0);
        QVERIFY(process.readAllStandardError().contains("Qavora could not start"));
    }

private:
    QTemporaryDir m_home;
};

// A custom main sets the application and organisation names before any test, and QStandardPaths
// uses those names in the data paths it returns.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Qavora"));
    QGuiApplication::setOrganizationName(QStringLiteral("Qavora"));
    QDir().mkpath(QStringLiteral(QAVORA_BINARY_DIR "/screens"));
    TestWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window.moc"
