/*
 * Exercises MpvPlayer end to end against libmpv. Files come from MediaFixtures, and streams are
 * served by MediaServer over loopback HTTP. Most tests build a Rig, which attaches an
 * MpvSoftwareVideoItem to a player and destroys the item first. The player reports engine state
 * asynchronously, so checks wait with QTRY_* timeouts instead of expecting new values right after
 * a call. The tests cover playback progress, handing video from one item to another, seeking and
 * the end of a file, looping, switching audio and subtitle tracks, volume and speed, failing
 * inputs, stalls, and a resource check over fifty players.
 */
#include "mediafixtures.h"
#include "mediaserver.h"
#include "playback/mpvcore.h"
#include "playback/mpvplayer.h"
#include "playback/mpvsoftwarevideoitem.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <malloc.h>
#include <memory>

// The engine against real libmpv, real files and real HTTP on loopback (no audio device).
class TestMpvPlayer : public QObject
{
    Q_OBJECT

private:
    // Loopback HTTP server for the streamed rows. It is started once in initTestCase and shared by
    // every test.
    MediaServer m_server;
    // Local fixture paths, filled once in initTestCase.
    QString m_sample;
    QString m_tracks;
    QString m_notVideo;

    // A player with a software video item attached, as a screen would have it.
    struct Rig
    {
        // player is declared before video, so the player exists when the constructor attaches the
        // item to it.
        std::unique_ptr<MpvPlayer> player = std::make_unique<MpvPlayer>();
        std::unique_ptr<MpvSoftwareVideoItem> video = std::make_unique<MpvSoftwareVideoItem>();
        Rig()
        {
            video->setSize(QSizeF(160, 120));
            video->setPlayer(player.get());
        }
        // The item is released before the player it points at, so it never outlives that player.
        ~Rig()
        {
            video.reset();
            player.reset();
        }
    };

private slots:
    void initTestCase()
    {
        // Set before any player exists, so every player created in this run sees it.
        qputenv("QAVORA_AUDIO_OUTPUT", "null");
        // One malloc arena: per-thread arenas would make the leak check measure the allocator.
        mallopt(M_ARENA_MAX, 1);
        // Test mode moves QStandardPaths locations away from the user's real ones for the whole
        // run.
        QStandardPaths::setTestModeEnabled(true);
        QString error;
        // ensure returns an empty path and fills error when a fixture cannot be made, and the
        // QVERIFY2 messages show that error.
        m_sample = MediaFixtures::ensure(MediaFixtures::Kind::SampleTs, &error);
        QVERIFY2(!m_sample.isEmpty(), qPrintable(error));
        m_tracks = MediaFixtures::ensure(MediaFixtures::Kind::TracksMkv, &error);
        QVERIFY2(!m_tracks.isEmpty(), qPrintable(error));
        m_notVideo = MediaFixtures::ensure(MediaFixtures::Kind::NotVideo, &error);
        QVERIFY2(!m_notVideo.isEmpty(), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    void playsAndAdvances_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("hasDuration");
        // The endless live stream has no length, so duration is checked only in the other two
        // rows.
        QTest::newRow("ts over http") << m_server.url(QStringLiteral("/media/sample.ts")) << true;
        QTest::newRow("local mkv") << m_tracks << true;
        QTest::newRow("endless live ts") << m_server.url(QStringLiteral("/live.ts")) << false;
    }
    void playsAndAdvances()
    {
        QFETCH(QString, address);
        QFETCH(bool, hasDuration);
        Rig rig;
        MpvPlayer &player = *rig.player;
        QSignalSpy positions(&player, &MpvPlayer::positionChanged);
        player.open(address);
        QCOMPARE(player.source(), address);
        QVERIFY(player.isPlaying()); // at once: the watchdog must not take an opening stream for
                                     // dead
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 1.5, 15000);
        QVERIFY(positions.count() > 5);
        QVERIFY(player.isPlaying());
        QVERIFY(!player.hasError());
        // The fixtures used here are 320 by 240, and the attached item must already have a frame.
        QCOMPARE(player.videoWidth(), 320);
        QCOMPARE(player.videoHeight(), 240);
        QVERIFY(rig.video->hasFrame());
        // Duration must be within half a second of the fixture's 10 s.
        if (hasDuration)
            QVERIFY(qAbs(player.duration() - 10.0) < 0.5);
    }

    void videoSurvivesAChangeOfItem()
    {
        // Opened before any video item, then handed from one item to another (a preview and
        // then the full-screen view): playback goes on and the new item gets the picture.
        MpvPlayer player;
        player.open(m_sample);
        // Playback runs with no item attached before the first item arrives.
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 0.5, 10000);
        auto first = std::make_unique<MpvSoftwareVideoItem>();
        first->setSize(QSizeF(64, 48));
        first->setPlayer(&player);
        QTRY_VERIFY_WITH_TIMEOUT(first->hasFrame(), 10000);
        QCOMPARE(player.videoWidth(), 320);

        // Dropping the first item mid-play must not stop playback: the position has to move half a
        // second further before the second item is attached.
        first.reset();
        const double handedOverAt = player.position();
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > handedOverAt + 0.5, 10000);
        MpvSoftwareVideoItem second;
        second.setSize(QSizeF(64, 48));
        second.setPlayer(&player);
        // If no frame arrives, the failure message prints the position reached.
        QTRY_VERIFY2_WITH_TIMEOUT(second.hasFrame(), qPrintable(QString::number(player.position())),
                                  10000);
        QVERIFY(player.isPlaying());
        QVERIFY(!player.hasError());
    }

    void seekAndEnd()
    {
        Rig rig;
        MpvPlayer &player = *rig.player;
        player.open(m_server.url(QStringLiteral("/media/sample.ts")));
        // Duration has to be known before seeking. A position above 0.2 s shows playback has
        // started.
        QTRY_VERIFY_WITH_TIMEOUT(player.duration() > 0 && player.position() > 0.2, 10000);
        player.seek(6.0);
        // The landing point may overshoot the 6 s target by up to 2 s.
        QTRY_VERIFY_WITH_TIMEOUT(player.position() >= 6.0 && player.position() < 8.0, 10000);

        // With keep-open the end is reported as completed and paused, the last frame kept.
        QSignalSpy completed(&player, &MpvPlayer::completedChanged);
        // In the 10 s file, 9 s reaches the end within about a second.
        player.seek(9.0);
        QTRY_VERIFY_WITH_TIMEOUT(player.isCompleted(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(player.isPaused(), 5000);
        QVERIFY(!player.isPlaying());
        // Because the last frame is kept, the position stays past 9 s rather than resetting.
        QVERIFY(player.position() > 9.0);
        QVERIFY(!player.hasError());

        // A seek clears completed at once.
        player.seek(2.0);
        QVERIFY(!player.isCompleted());
        // The player was paused at the end and stays paused after the seek, so play is needed to
        // resume.
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(
                player.isPlaying() && player.position() > 2.0 && player.position() < 5.0, 10000);
        QVERIFY(!player.isCompleted());
    }

    void loopRepeatsInsteadOfCompleting()
    {
        Rig rig;
        MpvPlayer &player = *rig.player;
        player.open(m_sample);
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 0.2, 10000);
        // Looping is switched on while the file is already playing.
        player.setLoop(true);
        QVERIFY(player.isLooping());
        QSignalSpy completed(&player, &MpvPlayer::completedChanged);
        player.seek(9.0);
        // The position first passes 9 s and then drops below 2 s, so playback wrapped to the start
        // instead of stopping.
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 9.0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(player.position() < 2.0, 10000);
        QVERIFY(!player.isCompleted());
        QVERIFY(player.isPlaying());

        // With looping off again, the same seek ends in completion.
        player.setLoop(false);
        player.seek(9.0);
        QTRY_VERIFY_WITH_TIMEOUT(player.isCompleted(), 10000);
    }

    void tracksAndSubtitleText()
    {
        Rig rig;
        MpvPlayer &player = *rig.player;
        player.open(m_tracks);
        // Four audio entries mean the track list has arrived: the pseudo tracks auto and no,
        // followed by the file's two real tracks.
        QTRY_VERIFY_WITH_TIMEOUT(player.audioTracks().size() == 4 && player.position() > 0.2,
                                 10000);

        // Each entry is id, title and language, and both title and language are empty when the
        // file gives none.
        const MediaTrackList expectedAudio {
                {"auto", "", ""}, {"no", "", ""}, {"1", "Main mix", "eng"}, {"2", "", "deu"}};
        const MediaTrackList expectedSubtitles {
                {"auto", "", ""}, {"no", "", ""}, {"1", "English", "eng"}, {"2", "", "fra"}};
        QCOMPARE(player.audioTracks(), expectedAudio);
        QCOMPARE(player.subtitleTracks(), expectedSubtitles);
        // subtitleTrackList gives the same entries as variant maps keyed by field name.
        QCOMPARE(player.subtitleTrackList().at(2).toMap().value("title").toString(),
                 QStringLiteral("English"));

        player.setAudioTrack(QStringLiteral("2"));
        // The setter only asks the engine. audioTrack changes once the engine reports it, hence
        // the wait.
        QTRY_COMPARE_WITH_TIMEOUT(player.audioTrack(), QStringLiteral("2"), 5000);
        player.setAudioTrack(QStringLiteral("no"));
        QTRY_COMPARE_WITH_TIMEOUT(player.audioTrack(), QStringLiteral("no"), 5000);

        // The cues last from 0 to 9 s; on a loaded machine playback can pass them while the
        // tracks switch, so each switch starts back at 1 s.
        player.seek(1.0);
        player.setSubtitleTrack(QStringLiteral("2"));
        QTRY_COMPARE_WITH_TIMEOUT(player.subtitleText(), MediaFixtures::secondSubtitleText(), 5000);
        QCOMPARE(player.subtitleTrack(), QStringLiteral("2"));
        player.seek(1.0);
        player.setSubtitleTrack(QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(player.subtitleText(), MediaFixtures::firstSubtitleText(), 5000);
        player.setSubtitleTrack(QStringLiteral("no"));
        // Switching subtitles off clears the current text.
        QTRY_COMPARE_WITH_TIMEOUT(player.subtitleText(), QString(), 5000);
        QCOMPARE(player.subtitleTrack(), QStringLiteral("no"));
    }

    void settingsFollowTheEngine()
    {
        Rig rig;
        MpvPlayer &player = *rig.player;
        player.open(m_sample);
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 0.2, 10000);
        // The engine starts at 100.
        QCOMPARE(player.volume(), 100.0);

        player.setVolume(130);
        QVERIFY(player.volume() == 100.0); // the cache shows what the engine reported, not the ask
        QTRY_COMPARE_WITH_TIMEOUT(player.volume(), 130.0, 5000);
        player.setVolume(-10); // refused by the engine: the last reported volume stays
        player.setSpeed(1.5);
        QTRY_COMPARE_WITH_TIMEOUT(player.speed(), 1.5, 5000);
        // 130 is still shown after the speed change was reported, so the refused -10 never reached
        // the cache.
        QCOMPARE(player.volume(), 130.0);

        player.playOrPause();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPaused() && !player.isPlaying(), 5000);
        QTest::qWait(200); // a position sent just before the pause may still be on its way
        const double stoppedAt = player.position();
        QTest::qWait(400);
        // Exact equality holds because no new position is reported while paused.
        QCOMPARE(player.position(), stoppedAt);
        player.playOrPause();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying() && player.position() > stoppedAt, 5000);

        // stop clears the source and the playing flag at once. Duration and video size return to
        // zero only once the engine reports it.
        player.stop();
        QVERIFY(!player.isPlaying());
        QVERIFY(player.source().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(player.duration() == 0.0 && !player.hasVideoSize(), 5000);
    }

    void badInputsEndInError_data()
    {
        // Every row must fail: an HTTP error, the wrong content, connection errors, or local files
        // that cannot be played.
        QTest::addColumn<QString>("address");
        QTest::newRow("404") << m_server.url(QStringLiteral("/missing/77.ts"));
        QTest::newRow("html page") << m_server.url(QStringLiteral("/page.html"));
        QTest::newRow("refused port") << MediaServer::refusedUrl();
        QTest::newRow("unresolvable host") << MediaServer::unresolvableUrl();
        QTest::newRow("text file over http") << m_server.url(QStringLiteral("/media/notvideo.mp4"));
        QTest::newRow("local text file") << m_notVideo;
        QTest::newRow("missing local file")
                << QDir::temp().filePath(QStringLiteral("qavora-none.mkv"));
    }
    void badInputsEndInError()
    {
        QFETCH(QString, address);
        Rig rig;
        MpvPlayer &player = *rig.player;
        QSignalSpy failed(&player, &MpvPlayer::loadFailed);
        player.open(address);
        QTRY_VERIFY_WITH_TIMEOUT(player.hasError(), 15000);
        // loadFailed fires exactly once for each failed open.
        QCOMPARE(failed.count(), 1);
        QVERIFY(!player.errorString().isEmpty());
        QVERIFY(!player.isPlaying());
        // After an error the player is not buffering, and the duration is zero.
        QVERIFY(!player.isBuffering());
        QCOMPARE(player.duration(), 0.0);

        // The same engine plays the next address.
        player.open(m_sample);
        // Opening the next address clears the error at once, before any playback has begun.
        QVERIFY(!player.hasError());
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 0.5, 10000);
        QVERIFY(!player.hasError());
    }

    void stallReportsBuffering()
    {
        // The server sends about three seconds, then nothing on an open connection.
        Rig rig;
        MpvPlayer &player = *rig.player;
        player.open(m_server.url(QStringLiteral("/stall.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 0.5, 10000);
        // After the data stops while the connection stays open, the player has to report
        // buffering.
        QTRY_VERIFY_WITH_TIMEOUT(player.isBuffering(), 15000);
        const double stalledAt = player.position();
        // The stall comes before 4 s, in line with the roughly three seconds the server sends.
        QVERIFY(stalledAt < 4.0);
        QTest::qWait(500);
        // The position does not move during the stall, within a 0.1 s tolerance.
        QVERIFY(player.position() <= stalledAt + 0.1);
    }

    void openAndCloseFiftyPlayers()
    {
        // Counts the entries of a /proc directory. It is used below for threads (task) and open
        // descriptors (fd).
        auto count = [](const char *folder) {
            return QDir(QString::fromLatin1(folder))
                    .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                    .size();
        };
        // Reads the resident size in kB from VmRSS. A line "VmRSS:   51200 kB" gives "51200 kB"
        // after the label and trimming, then 51200. If no such line is found, the result is 0.
        auto residentKb = [] {
            QFile status(QStringLiteral("/proc/self/status"));
            status.open(QIODevice::ReadOnly);
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    return line.mid(6).trimmed().split(' ').first().toLong();
            return 0L;
        };
        // Waits 200 ms for pending deletions and teardown, then malloc_trim hands freed heap back
        // to the system, so the resident size reflects memory still in use.
        auto settle = [] {
            QTest::qWait(200);
            malloc_trim(0);
        };
        // Each Rig plays until its item has a frame and is destroyed at the end of its iteration.
        // After the loop, the lambda waits up to 20 s for MpvCore::liveCount to reach zero.
        auto cycle = [this](int n) {
            for (int i = 0; i < n; ++i) {
                Rig rig;
                rig.player->open(m_server.url(QStringLiteral("/media/sample.ts")));
                QTRY_VERIFY_WITH_TIMEOUT(rig.video->hasFrame(), 10000);
            }
            QTRY_COMPARE_WITH_TIMEOUT(MpvCore::liveCount(), 0, 20000);
        };

        cycle(3); // libraries, the event worker and the allocator settle
        settle();
        // The baselines are taken after the warm-up, so one-time setup is not counted as growth.
        const int threads = count("/proc/self/task");
        const int files = count("/proc/self/fd");
        const long memory = residentKb();

        cycle(50);
        settle();
        // The loopback server closes its side of each connection when it notices the client left.
        // A leak would keep threads or descriptors of many of the 50 players; a pooled worker or
        // two that the system keeps for a while is not one.
        QTRY_VERIFY_WITH_TIMEOUT(count("/proc/self/task") <= threads + 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(count("/proc/self/fd") <= files + 2, 10000);
        qInfo("resident memory: %ld kB before, %ld kB after 50 players", memory, residentKb());
        // The limit is in kB: 10 * 1024 kB is 10 MB over the 50 players.
        QVERIFY2(residentKb() - memory < 10 * 1024, "memory grew by more than 10 MB");
    }
};

QTEST_MAIN(TestMpvPlayer)
#include "tst_mpvplayer.moc"
