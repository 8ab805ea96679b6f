/*
 * Tests the pure decisions behind the player screens without a window or media.
 * PlayerControls::step is called as one watchdog tick: it updates the ticks and reloads counters
 * passed to it by reference and returns a status and a reload flag, so the tests feed each
 * returned status into the next call. The data-driven tests pass plain values to the
 * continue-watching, resume-text, programme and file skipping, sibling-listing and picture-corner
 * functions and compare the results against the table rows.
 */
#include "core/models/programmodel.h"
#include "ui/player/playaddress.h"
#include "ui/player/playercontrols.h"
#include "ui/player/playerfiles.h"
#include "ui/player/playerwindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The decisions of the player screens that need no window: the watchdog, the resume and
// continue-watching rules, programme and file skipping, the picture-in-picture corner.
class TestPlayerLogic : public QObject
{
    Q_OBJECT

private slots:
    void watchdogStallsThenFails()
    {
        int ticks = 0;
        int reloads = 0;
        // Both counters at zero and no status, as for a freshly opened stream.
        int status = PlayerControls::StatusNone;
        // Playing with no duration: 21 ticks of buffering, the error on the 22nd.
        for (int i = 0; i < 21; ++i) {
            status = PlayerControls::step(ticks, reloads, status, true, false, 0).status;
            QCOMPARE(status, int(PlayerControls::StatusBuffering));
        }
        // Exactly one more call crosses the limit, so a change to the tick threshold shows up here
        // first.
        status = PlayerControls::step(ticks, reloads, status, true, false, 0).status;
        QCOMPARE(status, int(PlayerControls::StatusError));
        // Healthy playback clears both counters.
        status = PlayerControls::step(ticks, reloads, status, true, false, 12.5).status;
        QCOMPARE(status, int(PlayerControls::StatusPlaying));
        QCOMPARE(ticks, 0);
    }

    void watchdogReloadsAStopThreeTimes()
    {
        // ticks starts at 5 to show that each reload resets it to 0.
        int ticks = 5;
        int reloads = 0;
        int status = PlayerControls::StatusBuffering;
        for (int i = 0; i < 3; ++i) {
            // With the fourth argument false, each of the first three calls asks for a reload and
            // resets ticks.
            const auto result = PlayerControls::step(ticks, reloads, status, false, false, 0);
            QVERIFY(result.reload);
            QCOMPARE(ticks, 0);
            status = result.status;
        }
        // The fourth stop finds reloads at 3 and gives an error instead of another reload.
        auto result = PlayerControls::step(ticks, reloads, status, false, false, 0);
        QVERIFY(!result.reload);
        QCOMPARE(result.status, int(PlayerControls::StatusError));
        // Once in error a stop is not reloaded again.
        result = PlayerControls::step(ticks, reloads, result.status, false, false, 0);
        QVERIFY(!result.reload);
        // The count is still 3, so neither error call added a reload.
        QCOMPARE(reloads, 3);
    }

    void continueAction_data()
    {
        QTest::addColumn<bool>("movie");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("action");
        using A = PlayerControls::ContinueAction;
        // Positions and durations are in seconds. Both 8 s and 10 s into a 6000 s movie give
        // nothing, so an early exit is not saved.
        QTest::newRow("at 8 s nothing") << true << 8 << 6000 << int(A::Nothing);
        QTest::newRow("at 10 s nothing") << true << 10 << 6000 << int(A::Nothing);
        QTest::newRow("midway saved") << true << 600 << 6000 << int(A::Save);
        QTest::newRow("movie near end removed") << true << 5980 << 6000 << int(A::Remove);
        // 6000 − 5970 leaves exactly 30 s, and the movie is still removed, so the near-end rule
        // includes the 30 s mark.
        QTest::newRow("exactly 30 s left removed") << true << 5970 << 6000 << int(A::Remove);
        // For an episode, the same near-end position gives nothing where a movie would be removed.
        QTest::newRow("episode near end kept") << false << 5980 << 6000 << int(A::Nothing);
        QTest::newRow("episode midway saved") << false << 100 << 6000 << int(A::Save);
    }
    void continueAction()
    {
        QFETCH(bool, movie);
        QFETCH(int, position);
        QFETCH(int, duration);
        QFETCH(int, action);
        // The enum is compared as an int, because the data column stores an int.
        QCOMPARE(int(PlayerControls::continueAction(movie, position, duration)), action);
    }

    void resumeText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // Under an hour gives mm:ss, an hour or more gives hh:mm:ss. For example, 3723 = 1 h 2 min
        // 3 s gives 01:02:03, and 0 gives 00:00.
        QTest::newRow("hours") << 3723 << "01:02:03";
        QTest::newRow("minutes") << 425 << "07:05";
        QTest::newRow("an hour") << 3600 << "01:00:00";
        QTest::newRow("zero") << 0 << "00:00";
    }
    void resumeText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(PlayerControls::resumeText(seconds), text);
    }

    void programSkip_data()
    {
        QTest::addColumn<QString>("archives"); // one letter per programme: a archive, n none
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("target");
        // Target -1 means no move: at either end of the list or with nothing selected.
        QTest::newRow("next") << "aaa" << 0 << true << 1;
        QTest::newRow("next at the end") << "aaa" << 2 << true << -1;
        QTest::newRow("previous") << "aaa" << 2 << false << 1;
        QTest::newRow("previous at the start") << "aaa" << 0 << false << -1;
        // From index 0, the next programme (index 1) has no archive, and the result is -2 rather
        // than an index.
        QTest::newRow("no archive") << "ana" << 0 << true << -2;
        // An empty list comes with index -1, and the result is -1.
        QTest::newRow("empty list") << "" << -1 << true << -1;
        QTest::newRow("none selected, previous") << "aa" << -1 << false << -1;
    }
    void programSkip()
    {
        QFETCH(QString, archives);
        QFETCH(int, index);
        QFETCH(bool, next);
        QFETCH(int, target);
        QList<ProgramModel> programs;
        // Each letter becomes one programme. Only hasArchive is set, and the other fields keep
        // their defaults.
        for (QChar letter : archives) {
            ProgramModel program;
            program.hasArchive = letter == QLatin1Char('a');
            programs.append(program);
        }
        QCOMPARE(PlayAddress::programSkipTarget(programs, index, next), target);
    }

    void siblingFilesAreVideoFilesByName()
    {
        QTemporaryDir folder;
        // Extensions in either case count, and 9.avi sorts before 10.avi by number. notes.txt is
        // left out, and c.mkv, the path passed in, does not appear in the result.
        for (const char *name : {"b.mp4", "a.MP4", "c.mkv", "notes.txt", "10.avi", "9.avi"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A directory named like a video checks that only files are listed.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub.mp4")));
        const QStringList files = PlayerFiles::siblingFiles(folder.filePath(QStringLiteral("c.mkv")));
        QStringList names;
        for (const QString &path : files)
            names.append(PlayerFiles::baseName(path));
        QCOMPARE(names, (QStringList {"9.avi", "10.avi", "a.MP4", "b.mp4"}));
    }

    void fileSkip_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("target");
        // Index -1 means no card was chosen, so the target comes from the current file's place in
        // the list. A chosen index, such as 2, is returned as it is.
        const QStringList three {"/v/a.mp4", "/v/b.mp4", "/v/c.mp4"};
        QTest::newRow("next") << three << "/v/a.mp4" << true << -1 << 1;
        QTest::newRow("next on the last") << three << "/v/c.mp4" << true << -1 << -1;
        QTest::newRow("previous on the first") << three << "/v/a.mp4" << false << -1 << -1;
        QTest::newRow("chosen card") << three << "/v/a.mp4" << true << 2 << 2;
        QTest::newRow("one file") << QStringList {"/v/a.mp4"} << "/v/a.mp4" << true << -1 << -1;
        // When the current file is not in the list, next goes to the first file (0) and previous
        // has nowhere to go (-1).
        QTest::newRow("opened file not listed, next") << three << "/v/x.mkv" << true << -1 << 0;
        QTest::newRow("opened file not listed, previous") << three << "/v/x.mkv" << false << -1
                                                          << -1;
    }
    void fileSkip()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, current);
        QFETCH(bool, next);
        QFETCH(int, index);
        QFETCH(int, target);
        QCOMPARE(PlayerFiles::skipTarget(files, current, next, index), target);
    }

    void pictureCorners_data()
    {
        QTest::addColumn<int>("corner");
        QTest::addColumn<QPoint>("topLeft");
        // In a 1920 x 1080 area the picture is 350 x 220, so bottom right starts at 1920 − 350 =
        // 1570 and 1080 − 220 = 860. Corners 0 to 3 run bottom right, top right, top left, bottom
        // left.
        QTest::newRow("bottom right") << 0 << QPoint(1570, 860);
        QTest::newRow("top right") << 1 << QPoint(1570, 0);
        QTest::newRow("top left") << 2 << QPoint(0, 0);
        QTest::newRow("bottom left") << 3 << QPoint(0, 860);
    }
    void pictureCorners()
    {
        QFETCH(int, corner);
        QFETCH(QPoint, topLeft);
        const QRect geometry = PlayerWindow::pictureGeometry(QRect(0, 0, 1920, 1080), corner);
        QCOMPARE(geometry.size(), QSize(350, 220));
        QCOMPARE(geometry.topLeft(), topLeft);
    }
};

// These functions need no window, so QTEST_GUILESS_MAIN creates no GUI application.
QTEST_GUILESS_MAIN(TestPlayerLogic)
#include "tst_playerlogic.moc"
