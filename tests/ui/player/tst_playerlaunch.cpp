/*
 * Checks that a media file passed as a program argument is opened by the player screen when the
 * application starts, and that PlayerLaunch keeps nothing for arguments that are not existing
 * files. PlayerLaunch::setArguments is called before m_app.start, so the pending file is in place
 * when the interface comes up. takePendingFile hands that file out once, and the launch test
 * checks the screen has already taken it.
 */
#include "apptestharness.h"
#include "mediafixtures.h"

#include "playback/mpvplayer.h"
#include "ui/player/playerlaunch.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// "qavora FILE": a file given to the program plays once the interface is up.
class TestPlayerLaunch : public QObject
{
    Q_OBJECT

    AppTestHarness m_app;

private slots:
    void fileGivenAtStartPlays()
    {
        qputenv("QAVORA_AUDIO_OUTPUT", "null");
        QString error;
        const QString sample = MediaFixtures::ensure(MediaFixtures::Kind::SampleTs, &error);
        QVERIFY2(!sample.isEmpty(), qPrintable(error));
        QTemporaryDir folder;
        // The space in the name checks that the file URL is turned back into the exact local path
        // the screen reports.
        const QString file = folder.filePath(QStringLiteral("holiday film.mp4"));
        QVERIFY(QFile::copy(sample, file));

        // As the program's arguments arrive: an option first, then the file as an address.
        PlayerLaunch::setArguments({QStringLiteral("--verbose"),
                                    QUrl::fromLocalFile(file).toString()});
        QVERIFY2(m_app.start(&error), qPrintable(error));
        // Up to 60 s, because the player screen has to appear during start-up rather than after a
        // user action.
        QVERIFY(m_app.waitForScreen(QStringLiteral("playerScreen"), 60000));
        QObject *screen = m_app.currentScreen();
        QCOMPARE(screen->property("filePath").toString(), file);
        auto *player = qobject_cast<MpvPlayer *>(screen->property("player").value<QObject *>());
        QVERIFY(player);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 1.0, 15000);
        // The screen has already taken the file, so a second take returns an empty string.
        QVERIFY(PlayerLaunch::takePendingFile().isEmpty()); // taken once

        // Escape and yes return to the home screen.
        m_app.press(Qt::Key_Escape);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("yesButton")));
        m_app.click(m_app.visibleItem(QStringLiteral("yesButton")));
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
    }

    void somethingElseIsDropped()
    {
        // A path that does not exist gives no pending file. A folder, the next case, gives none
        // either.
        PlayerLaunch::setArguments({QStringLiteral("/no/such/file.mp4")});
        QVERIFY(PlayerLaunch::takePendingFile().isEmpty());
        PlayerLaunch::setArguments({QDir::tempPath()});
        QVERIFY(PlayerLaunch::takePendingFile().isEmpty());
    }
};

QTEST_MAIN(TestPlayerLaunch)
#include "tst_playerlaunch.moc"
