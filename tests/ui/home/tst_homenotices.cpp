#include "apptestharness.h"
#include "fakepanel.h"

#include "core/processvalues.h"
#include "ui/appcontroller.h"

#include <QDateTime>
#include <QQuickItem>
#include <QTest>

// What the home screen tells the user when it opens: the update question for a newer version,
// and the warning for a panel account that expires within a week or has expired.
class TestHomeNotices : public QObject
{
    Q_OBJECT

    AppTestHarness m_app;

    // An account ending on the local day `days` from today, one hour into that day.
    static FakePanel::Options expiringOnDay(int days)
    {
        FakePanel::Options options;
        const QDateTime end(QDate::currentDate().addDays(days), QTime(1, 0));
        options.expDate = QString::number(end.toSecsSinceEpoch());
        return options;
    }

    // Opens the home screen again, as after the splash screen.
    void reopenHome()
    {
        QMetaObject::invokeMethod(AppController::instance(), "navigateHome");
        QTest::qWait(300);
        QVERIFY(m_app.currentScreenName() == QStringLiteral("homeScreen"));
    }

    QString shownMessage() const
    {
        QQuickItem *message = m_app.visibleItem(QStringLiteral("yesNoMessage"));
        return message ? message->property("text").toString() : QString();
    }

    void dismiss()
    {
        m_app.press(Qt::Key_Escape);
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("yesNoMessage")));
        QTest::qWait(200);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
    }

    void updateQuestionNamesTheVersion()
    {
        processValues().updateAvailable = true;
        processValues().latestVersion = QStringLiteral("2.1.0");
        reopenHome();
        QTRY_COMPARE(shownMessage(), QStringLiteral("Version 2.1.0 is now available. Kindly update "
                                                    "your application to the latest version."));
        QVERIFY(m_app.visibleItem(QStringLiteral("noButton")));
        m_app.grab(QStringLiteral("home-update-question"));
        m_app.resize(QSize(1920, 1080));
        m_app.grab(QStringLiteral("home-update-question"));
        m_app.resize(QSize(1280, 720));
        dismiss();
        processValues().updateAvailable = false;
    }

    void expiryWarning_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("message");
        // Whole days from now until the end date's midnight, truncated: an account ending four
        // days from today has 3 whole days left.
        QTest::addRow("three days") << 4 << QStringLiteral("expire in 3 day(s)");
        QTest::addRow("expired") << -2 << QStringLiteral("alredy expired");
        QTest::addRow("a month left") << 30 << QString();
    }
    void expiryWarning()
    {
        QFETCH(int, day);
        QFETCH(QString, message);
        FakePanel panel(expiringOnDay(day));
        QVERIFY(panel.isRunning());
        QString error;
        QVERIFY2(m_app.addPlaylist(QStringLiteral("Panel"),
                                   AppTestHarness::panelAddress(panel.baseUrl(), "user", "pass"),
                                   QStringLiteral("xc"), &error),
                 qPrintable(error));
        QTRY_VERIFY(AppController::instance()->expiryText() != QStringLiteral("Unlimited"));
        reopenHome();
        if (message.isEmpty()) {
            QTest::qWait(500);
            QVERIFY(!m_app.visibleItem(QStringLiteral("yesNoMessage")));
            return;
        }
        QTRY_VERIFY2(shownMessage().contains(message), qPrintable(shownMessage()));
        // A warning only: no "No" button.
        QVERIFY(!m_app.visibleItem(QStringLiteral("noButton")));
        m_app.grab(QStringLiteral("home-expiry-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        dismiss();
    }
};

QTEST_MAIN(TestHomeNotices)
#include "tst_homenotices.moc"
