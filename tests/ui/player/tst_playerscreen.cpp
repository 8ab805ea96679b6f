/*
 * Drives the real player screen through the application's screen stack, using real files, a
 * generated one-minute movie and server addresses. Each test pushes the screen with a property map
 * through open(), acts with keys, clicks and item names the harness finds, and checks the
 * MpvPlayer that engine() reaches through the screen's player property. leaveWithEscape, or
 * cleanup after a failure, brings back the home screen, so each test starts from it. initTestCase
 * must run first: it prepares the media, builds long.mp4 with ffmpeg, starts the server and the
 * application, and sets the M3U flag. Continue-watching results are read back from
 * StorageRepository by key.
 */
#include "apptestharness.h"
#include "mediafixtures.h"
#include "mediaserver.h"
#include "playertesthelpers.h"

#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "playback/mpvplayer.h"
#include "storage/storagerepository.h"

#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace PlayerTestHelpers;

// The player screen for movies, episodes and files in the real window, on real media.
class TestPlayerScreen : public QObject
{
    Q_OBJECT

    AppTestHarness m_app;
    // Serves the failing addresses used in the error tests. It is started before the application.
    MediaServer m_server;
    QTemporaryDir m_folder; // a.mp4, b.mp4 (the sample stream) and notes.txt
    // Kept apart from m_folder, where the file-mode test expects exactly two sibling files.
    QTemporaryDir m_longFolder; // long.mp4: one minute
    // Paths filled in by initTestCase: the one-minute movie, the media with several tracks, and a
    // file that is not video.
    QString m_long;
    QString m_tracks;
    QString m_notVideo;

    // The pushed screen object. open sets it, and leaving clears it, so engine() returns null
    // between tests.
    QObject *m_screen = nullptr;

    // Gives null when no screen is open. The tests dereference the result, so they call it only
    // after open has succeeded.
    MpvPlayer *engine() const
    {
        return m_screen ? qobject_cast<MpvPlayer *>(m_screen->property("player").value<QObject *>())
                        : nullptr;
    }
    // Looked up by name on each call, and null when no control bar is present.
    QQuickItem *bar() const { return m_app.item(QStringLiteral("playerControlBar")); }

    bool open(const QVariantMap &properties)
    {
        // pushPlayer runs a JavaScript push onto the screen stack and returns the new screen. The
        // wait confirms the stack actually shows it.
        m_screen = pushPlayer(m_app, properties);
        return m_screen && m_app.waitForScreen(QStringLiteral("playerScreen"));
    }

    // Escape asks whether to stop; yes returns to the home screen.
    void leaveWithEscape()
    {
        m_app.press(Qt::Key_Escape);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("yesButton")));
        m_app.click(m_app.visibleItem(QStringLiteral("yesButton")));
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        // The screen is gone, so cleanup finds the home screen and only clears the pointer.
        m_screen = nullptr;
    }

    // progress is the saved share of the movie. With the 60 s long.mp4, 0.5 leads to a resume
    // question at 00:30 and 0.25 to one at 00:15.
    static QVariantMap movie(const QString &id, const QString &address, double progress)
    {
        return {{"id", id}, {"title", QStringLiteral("Movie ") + id}, {"extension", "mp4"},
                {"m3uUrl", address}, {"progress", progress}};
    }

    QString stored(const QString &key) const
    {
        // Reads the stored string for a key through the service registry. It is used for the
        // continue-watch lists.
        return service<StorageRepository>().getStringData(key);
    }

private slots:
    void initTestCase()
    {
        // Set before start, so no player opens a real audio device.
        qputenv("QAVORA_AUDIO_OUTPUT", "null");
        QString error;
        const QString sample = MediaFixtures::ensure(MediaFixtures::Kind::SampleTs, &error);
        QVERIFY2(!sample.isEmpty(), qPrintable(error));
        m_tracks = MediaFixtures::ensure(MediaFixtures::Kind::TracksMkv, &error);
        QVERIFY2(!m_tracks.isEmpty(), qPrintable(error));
        m_notVideo = MediaFixtures::ensure(MediaFixtures::Kind::NotVideo, &error);
        QVERIFY2(!m_notVideo.isEmpty(), qPrintable(error));
        // a.mp4 and b.mp4 are the same sample copied twice, giving two playable siblings.
        // notes.txt is an empty file beside them.
        QVERIFY(QFile::copy(sample, m_folder.filePath(QStringLiteral("a.mp4"))));
        QVERIFY(QFile::copy(sample, m_folder.filePath(QStringLiteral("b.mp4"))));
        QFile notes(m_folder.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();

        m_long = m_longFolder.filePath(QStringLiteral("long.mp4"));
        // ffmpeg is looked up on the PATH. It generates a 60 s, 10 fps, 160 x 120 H.264 test
        // pattern, long enough for the seek and resume checks.
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10",
                      "-t", "60", "-c:v", "libx264", "-preset", "ultrafast", m_long});
        // If initTestCase fails here, QtTest skips every test, so a missing or failing ffmpeg
        // stops the whole run.
        QVERIFY(ffmpeg.waitForFinished(60000));
        QCOMPARE(ffmpeg.exitCode(), 0);

        QVERIFY2(m_server.start(&error), qPrintable(error));
        QVERIFY2(m_app.start(&error), qPrintable(error));
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        processValues().isM3uSource = true;
    }

    void cleanup()
    {
        // A test that failed while the player was showing leaves it open. Calling the screen's
        // leave method returns to the home screen, so the next test starts there.
        if (m_app.currentScreenName() == QLatin1String("playerScreen")) {
            QMetaObject::invokeMethod(m_screen, "leave");
            QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        }
        m_screen = nullptr;
    }

    void fileModePlaysAndSkipsToTheNextFile()
    {
        const QString first = m_folder.filePath(QStringLiteral("a.mp4"));
        QVERIFY(open({{"contentType", "file"}, {"filePath", first}}));
        QTRY_VERIFY_WITH_TIMEOUT(engine()->position() > 1.0, 15000);
        QTRY_COMPARE(bar()->property("status").toInt(), 2 /* playing */);
        // Two siblings: a.mp4 and b.mp4, with notes.txt left out.
        QCOMPARE(m_screen->property("siblingFiles").toStringList().size(), 2);

        showBars(m_app);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("playerBars")));
        QCOMPARE(m_app.item(QStringLiteral("playerTitle"))->property("text").toString(),
                 QStringLiteral("a.mp4"));
        // Screenshots are taken at 1280 x 720 and at 1920 x 1080. The bars are shown again after
        // the resize, and the size is then restored.
        m_app.grab(QStringLiteral("player"));
        m_app.resize(QSize(1920, 1080));
        showBars(m_app);
        QTest::qWait(300);
        m_app.grab(QStringLiteral("player"));
        m_app.resize(QSize(1280, 720));

        // Previous on the first file does nothing; next plays the second.
        showBars(m_app);
        // Previous on the first of the two files leaves the source unchanged, which is checked
        // after 300 ms.
        m_app.click(m_app.visibleItem(QStringLiteral("previousButton")));
        QTest::qWait(300);
        QCOMPARE(engine()->source(), first);
        m_app.click(m_app.visibleItem(QStringLiteral("nextButton")));
        QTRY_VERIFY(engine()->source().endsWith(QStringLiteral("b.mp4")));
        QTRY_VERIFY_WITH_TIMEOUT(engine()->position() > 1.0, 15000);

        // Space pauses, arrows step the volume.
        const double volume = engine()->volume();
        m_app.press(Qt::Key_Space);
        QTRY_VERIFY(engine()->isPaused());
        m_app.press(Qt::Key_Down);
        // One Down press lowers the volume by exactly 10 from the value read before the presses.
        QTRY_COMPARE(engine()->volume(), volume - 10);
        leaveWithEscape();
    }

    void pictureInPicture()
    {
        QVERIFY(open({{"contentType", "file"}, {"filePath", m_folder.filePath("a.mp4")}}));
        QTRY_VERIFY_WITH_TIMEOUT(engine()->position() > 0.5, 15000);
        showBars(m_app);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("pipInButton")));
        m_app.click(m_app.visibleItem(QStringLiteral("pipInButton")));
        // Picture mode shrinks the whole window to 350 x 220, the size pictureGeometry gives, and
        // keeps it on top.
        QTRY_COMPARE(m_app.window()->size(), QSize(350, 220));
        QVERIFY(m_app.window()->flags() & Qt::WindowStaysOnTopHint);
        QVERIFY(m_screen->property("pictureMode").toBool());
        // Escape does nothing in picture mode.
        m_app.press(Qt::Key_Escape);
        QTest::qWait(300);
        QVERIFY(!m_app.visibleItem(QStringLiteral("yesButton")));
        m_app.grab(QStringLiteral("player-pip"));
        // The pointer moves inside the small window to bring up the button that leaves picture
        // mode.
        QTest::mouseMove(m_app.window(), QPoint(100, 100));
        QTest::mouseMove(m_app.window(), QPoint(110, 110));
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("pipOutButton")));
        m_app.click(m_app.visibleItem(QStringLiteral("pipOutButton")));
        // Leaving picture mode drops the on-top flag. The test sets the 1280 x 720 size back
        // itself right after.
        QTRY_VERIFY(!(m_app.window()->flags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!m_screen->property("pictureMode").toBool());
        m_app.resize(QSize(1280, 720));
        m_app.grab(QStringLiteral("player-pip-left"));
    }

    void savedProgressAsksAndYesSeeks()
    {
        // A progress of 0.5 of the 60 s movie asks to resume at 00:30. Yes seeks there, so the
        // position reaches at least 29.5.
        QVERIFY(open({{"contentType", "movie"}, {"item", movie("r1", m_long, 0.5)}}));
        QTRY_VERIFY_WITH_TIMEOUT(m_app.visibleItem(QStringLiteral("yesNoMessage")), 15000);
        QVERIFY(m_app.visibleItem(QStringLiteral("yesNoMessage"))
                        ->property("text")
                        .toString()
                        .endsWith(QStringLiteral("\n00:30")));
        m_app.click(m_app.visibleItem(QStringLiteral("yesButton")));
        QTRY_VERIFY_WITH_TIMEOUT(engine()->position() >= 29.5, 10000);
    }

    void noProgressAsksNothing()
    {
        // With progress 0, playback runs past 2.5 s without any question appearing.
        QVERIFY(open({{"contentType", "movie"}, {"item", movie("r2", m_long, 0)}}));
        QTRY_VERIFY_WITH_TIMEOUT(engine()->position() > 2.5, 15000);
        QVERIFY(!m_app.visibleItem(QStringLiteral("yesNoMessage")));
    }

    void continueWatchingOnLeaving_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("seekTo");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("present");
        // A movie at 15 of 60 s is saved under continue-watch-movies by its id c1. At 45 s only 15
        // s remain, which falls under the near-end removal. An episode is stored under
        // continue-watch-episods as 7:12.
        QTest::newRow("movie midway saved") << "movie" << 15.0 << "continue-watch-movies"
                                            << "c1" << true;
        QTest::newRow("movie near its end removed")
                << "movie" << 45.0 << "continue-watch-movies" << "c1" << false;
        QTest::newRow("episode midway saved")
                << "episod" << 15.0 << "continue-watch-episods" << "7:12" << true;
    }
    void continueWatchingOnLeaving()
    {
        QFETCH(QString, kind);
        QFETCH(double, seekTo);
        QFETCH(QString, key);
        QFETCH(QString, entry);
        QFETCH(bool, present);
        // Movies get id c1 and episodes id 12. seriesId 7 is added to both, which gives the
        // episode entry 7:12.
        QVariantMap item = movie(kind == "movie" ? "c1" : "12", m_long, 0);
        item.insert("seriesId", "7");
        QVERIFY(open({{"contentType", kind}, {"item", item}}));
        // A duration above 50 s shows that long.mp4 is loaded before the seek is sent.
        QTRY_VERIFY_WITH_TIMEOUT(engine()->duration() > 50, 15000);
        engine()->seek(seekTo);
        QTRY_VERIFY_WITH_TIMEOUT(engine()->position() >= seekTo, 10000);
        m_app.press(Qt::Key_Space); // pause, so the position stays where it is
        leaveWithEscape();
        // The check retries until the stored text for the key contains the entry, or lacks it for
        // the removal row.
        QTRY_COMPARE(stored(key).contains(entry), present);
    }

    void tracksAreListedAndSwitched()
    {
        QVERIFY(open({{"contentType", "file"}, {"filePath", m_tracks}}));
        QTRY_VERIFY_WITH_TIMEOUT(engine()->position() > 0.5, 15000);
        QTRY_COMPARE(engine()->subtitleTracks().size(), 4); // no, auto and two tracks

        showBars(m_app);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("subtitleButton")));
        m_app.click(m_app.visibleItem(QStringLiteral("subtitleButton")));
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("trackChoiceList")));
        // trackChoice3 exists only once all four subtitle entries are listed.
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("trackChoice3")));
        // The engine's order: its two pseudo-tracks, then the file's tracks.
        QStringList labels;
        for (int i = 0; i < 2; ++i)
            labels.append(m_app.visibleItem(QStringLiteral("trackChoice%1").arg(i))
                                  ->property("label")
                                  .toString());
        // Sorted, so the check does not depend on which pseudo-track comes first.
        labels.sort();
        QCOMPARE(labels, (QStringList {"AUTO", "OFF"}));
        m_app.grab(QStringLiteral("player-track-dialog"));
        // Index 3 is the file's second subtitle track, after the two pseudo-tracks and the first
        // track.
        m_app.click(m_app.visibleItem(QStringLiteral("trackChoice3")));
        m_app.click(m_app.visibleItem(QStringLiteral("trackChoiceOk")));
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("trackChoiceList")));
        // The expected id is taken from the same index in the engine's list after the choice.
        const QString second = engine()->subtitleTracks().at(3).id;
        QTRY_COMPARE(engine()->subtitleTrack(), second);
        // The text is drawn by the screen, in the user's style.
        QTRY_COMPARE_WITH_TIMEOUT(
                m_app.item(QStringLiteral("subtitleText"))->property("text").toString(),
                MediaFixtures::secondSubtitleText(), 10000);
        QVERIFY(m_app.visibleItem(QStringLiteral("subtitleBox")));

        showBars(m_app);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("audioButton")));
        m_app.click(m_app.visibleItem(QStringLiteral("audioButton")));
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("trackChoice3")));
        m_app.resize(QSize(1920, 1080));
        QTest::qWait(300);
        m_app.grab(QStringLiteral("player-track-dialog"));
        // The audio list also has a fourth entry, and choosing index 3 must make that track the
        // engine's current audio track.
        m_app.click(m_app.visibleItem(QStringLiteral("trackChoice3")));
        m_app.click(m_app.visibleItem(QStringLiteral("trackChoiceOk")));
        QTRY_COMPARE(engine()->audioTrack(), engine()->audioTracks().at(3).id);
        m_app.resize(QSize(1280, 720));

        // CANCEL changes nothing.
        showBars(m_app);
        m_app.click(m_app.visibleItem(QStringLiteral("subtitleButton")));
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("trackChoice0")));
        // trackChoice0 is picked and then cancelled. After 300 ms the subtitle is still the second
        // track.
        m_app.click(m_app.visibleItem(QStringLiteral("trackChoice0")));
        m_app.click(m_app.visibleItem(QStringLiteral("trackChoiceCancel")));
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("trackChoiceList")));
        QTest::qWait(300);
        QCOMPARE(engine()->subtitleTrack(), second);
    }

    void moviesSkipWithinTheirList()
    {
        // s1 has no saved share, and s2 has 0.25, which is 15 s of the 60 s movie.
        const QVariantList movies {movie("s1", m_long, 0), movie("s2", m_long, 0.25)};
        QVERIFY(open({{"contentType", "movie"},
                      {"item", movies.first()},
                      {"siblings", movies}}));
        QTRY_VERIFY_WITH_TIMEOUT(engine()->position() > 2.5, 15000);
        QVERIFY(!m_app.visibleItem(QStringLiteral("yesNoMessage")));
        showBars(m_app);
        // Previous on the first movie of the list keeps s1 on screen.
        m_app.click(m_app.visibleItem(QStringLiteral("previousButton")));
        QTest::qWait(300);
        QCOMPARE(m_screen->property("item").toMap().value("id").toString(), QStringLiteral("s1"));
        m_app.click(m_app.visibleItem(QStringLiteral("nextButton")));
        QTRY_COMPARE(m_screen->property("item").toMap().value("id").toString(),
                     QStringLiteral("s2"));
        // The next movie has a saved share: the question comes again, for it.
        QTRY_VERIFY_WITH_TIMEOUT(m_app.visibleItem(QStringLiteral("yesNoMessage")), 15000);
        QVERIFY(m_app.visibleItem(QStringLiteral("yesNoMessage"))
                        ->property("text")
                        .toString()
                        .endsWith(QStringLiteral("\n00:15")));
        m_app.click(m_app.visibleItem(QStringLiteral("noButton")));
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("yesNoMessage")));
        // After no, playback stays near the start instead of seeking to 00:15.
        QVERIFY(engine()->position() < 10);
    }

    void episodeSheetPlaysTheChosenEpisode()
    {
        QVariantList episodes;
        // Three episodes of series 7. From the first card, two Right presses reach e3, the third
        // stays there, and Return plays it.
        for (const char *id : {"e1", "e2", "e3"}) {
            QVariantMap episode = movie(QString::fromLatin1(id), m_long, 0);
            episode.insert("seriesId", "7");
            episodes.append(episode);
        }
        QVERIFY(open({{"contentType", "episod"},
                      {"item", episodes.first()},
                      {"siblings", episodes}}));
        QTRY_VERIFY_WITH_TIMEOUT(engine()->position() > 0.5, 15000);
        showBars(m_app);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("episodeListButton")));
        m_app.click(m_app.visibleItem(QStringLiteral("episodeListButton")));
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("playerListRow")));
        QTest::qWait(100);
        m_app.press(Qt::Key_Right);
        m_app.press(Qt::Key_Right);
        m_app.press(Qt::Key_Right); // stays on the last card
        m_app.grab(QStringLiteral("player-episode-sheet"));
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("playerListRow")));
        QTRY_COMPARE(m_screen->property("item").toMap().value("id").toString(),
                     QStringLiteral("e3"));
    }

    void settingsPanelSpeedAndAspect()
    {
        // This test runs at 1920 x 1080 and returns the window to 1280 x 720 at its end.
        m_app.resize(QSize(1920, 1080));
        QVERIFY(open({{"contentType", "file"}, {"filePath", m_folder.filePath("a.mp4")}}));
        QTRY_VERIFY_WITH_TIMEOUT(engine()->position() > 0.5, 15000);
        showBars(m_app);
        m_app.click(m_app.visibleItem(QStringLiteral("settingsButton")));
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("speedChoice1.5")));
        QTest::qWait(400); // the panel slides in
        m_app.grab(QStringLiteral("player-settings"));
        // Choosing 1.5 sets the engine speed and closes the panel.
        m_app.click(m_app.visibleItem(QStringLiteral("speedChoice1.5")));
        QTRY_COMPARE(engine()->speed(), 1.5);
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("speedChoice1.5")));

        showBars(m_app);
        m_app.click(m_app.visibleItem(QStringLiteral("settingsButton")));
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("aspectChoice1")));
        m_app.click(m_app.visibleItem(QStringLiteral("aspectChoice1")));
        // aspectChoice1 turns on the screen's 4:3 mode.
        QTRY_VERIFY(m_screen->property("aspect43").toBool());
        // Leaving after 4:3 sets the speed back and the window to 1280 x 720.
        leaveWithEscape();
        // The screen resizes the window itself on leaving. The following resize only sets the
        // harness back to the same size.
        QTRY_COMPARE(m_app.window()->size(), QSize(1280, 720));
        m_app.resize(QSize(1280, 720));
    }

    void badInputShowsTheErrorView_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("address");
        // The rows cover an HTTP 404, an HTML page served instead of a video, a refused
        // connection, a host that cannot be resolved, and a local file that is not video.
        QTest::newRow("404") << "movie" << m_server.url("/missing.mp4");
        QTest::newRow("html") << "movie" << m_server.url("/page.html");
        QTest::newRow("refused") << "movie" << MediaServer::refusedUrl();
        QTest::newRow("unresolvable") << "movie" << MediaServer::unresolvableUrl();
        QTest::newRow("not video") << "file" << m_notVideo;
    }
    void badInputShowsTheErrorView()
    {
        QFETCH(QString, kind);
        QFETCH(QString, address);
        // A file goes in by filePath. Every other row opens a movie item whose m3uUrl is the bad
        // address.
        const QVariantMap properties = kind == "file"
                ? QVariantMap {{"contentType", "file"}, {"filePath", address}}
                : QVariantMap {{"contentType", "movie"}, {"item", movie("bad", address, 0)}};
        QVERIFY(open(properties));
        QTRY_VERIFY_WITH_TIMEOUT(m_app.visibleItem(QStringLiteral("noSignalView")), 40000);
        // Only the 404 row saves screenshots, at both window sizes, and then restores 1280 x 720.
        if (QByteArray(QTest::currentDataTag()) == "404") {
            m_app.grab(QStringLiteral("player-error"));
            m_app.resize(QSize(1920, 1080));
            QTest::qWait(300);
            m_app.grab(QStringLiteral("player-error"));
            m_app.resize(QSize(1280, 720));
        }
        leaveWithEscape();
        // The interface keeps working: the home screen answers its keys.
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("homeScreen")));
    }
};

// QTEST_MAIN creates a full application, because these tests need the window and its event loop.
QTEST_MAIN(TestPlayerScreen)
#include "tst_playerscreen.moc"
