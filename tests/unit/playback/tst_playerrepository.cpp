/*
 * Tests PlayerRepository. It builds stream and timeshift URLs from the panel values in
 * processValues, chooses which tracks to offer and how to label them, computes seek targets, and
 * reads stored player preferences with their defaults. Other tests drive a real MpvPlayer through
 * track dialogs, volume steps and seeks. One storage repository and one PlayerRepository serve the
 * whole test case, in a temporary box-store home. RecordingBridge is installed as the UiBridge, so
 * toasts and track dialogs the repository would show are captured in its fields. The tests inspect
 * them and, for a track dialog, answer through the stored callback.
 */
#include "core/models/programmodel.h"
#include "core/processvalues.h"
#include "core/uibridge.h"
#include "l10n/applocalizations.h"
#include "mediafixtures.h"
#include "playback/mpvplayer.h"
#include "playback/playerrepository.h"
#include "storage/boxstore.h"
#include "storage/storagerepository.h"

#include <QDateTime>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Stands in for the window: records what would have been shown.
class RecordingBridge : public UiBridge
{
public:
    // Every toast message, in the order shown.
    QStringList toasts;
    QString choiceTitle;
    QVariantList choiceTracks;
    // -2 until a track dialog is shown, which keeps it distinct from the -1 that offerTracks uses
    // for no selection.
    int choiceSelected = -2;
    int choiceWidth = 0;
    int choiceHeight = 0;
    // The callback passed to the dialog. Calling it stands in for the user picking an index.
    std::function<void(int)> choose;

    void showToast(const QString &message, int, int) override { toasts.append(message); }
    // The other dialogs are ignored, and this bridge never runs their callbacks.
    void showYesNo(const QString &, const QString &, std::function<void()>, std::function<void()>,
                   bool) override
    { }
    void showProgressing() override { }
    void hideProgressing() override { }
    void showLockAlert(std::function<void()>) override { }
    void showTrackChoice(const QString &title, const QVariantList &tracks, int selected, int width,
                         int height, std::function<void(int)> onChosen) override
    {
        choiceTitle = title;
        choiceTracks = tracks;
        choiceSelected = selected;
        choiceWidth = width;
        choiceHeight = height;
        choose = std::move(onChosen);
    }
};

// Builds a MediaTrack whose title and language default to empty.
MediaTrack track(const QString &id, const QString &title = {}, const QString &language = {})
{
    return MediaTrack {id, title, language};
}

// Reduces a list to its ids, so offered tracks can be compared as a plain string list.
QStringList ids(const MediaTrackList &tracks)
{
    QStringList result;
    for (const MediaTrack &t : tracks)
        result.append(t.id);
    return result;
}

} // namespace

class TestPlayerRepository : public QObject
{
    Q_OBJECT

private:
    // Store home for the whole test case, deleted when the test object is destroyed.
    QTemporaryDir m_home;
    // Shared ownership, because PlayerRepository is constructed with this pointer.
    std::shared_ptr<StorageRepository> m_storage;
    std::unique_ptr<PlayerRepository> m_repository;
    RecordingBridge m_bridge;

    // The URL tests read these process-wide panel values. offset is in seconds, as the timeshift
    // rows show.
    void setPanel(const QString &user, const QString &password, qint64 offset = 0)
    {
        ProcessValues &values = processValues();
        values.panelBaseUrl = QStringLiteral("http://panel.example:8080");
        values.panelUsername = user;
        values.panelPassword = password;
        values.panelTimeOffset = offset;
    }

private slots:
    void initTestCase()
    {
        qputenv("QAVORA_AUDIO_OUTPUT", "null");
        QStandardPaths::setTestModeEnabled(true);
        // The home is set before storage is created, so the store lives in the temporary
        // directory.
        BoxStore::setHome(m_home.path());
        m_storage = std::make_shared<StorageRepository>();
        QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()));
        m_repository = std::make_unique<PlayerRepository>(m_storage);
        // From here on, every UI call from the repository lands in m_bridge.
        UiBridge::install(&m_bridge);
    }

    void cleanupTestCase()
    {
        // The bridge is removed first, so nothing points at m_bridge while the repository and
        // storage are torn down.
        UiBridge::install(nullptr);
        m_repository.reset();
        m_storage.reset();
        BoxStore::closeAll();
    }

    void playUrl_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("http://panel.example:8080");
        // Live streams always end in .ts, whatever extension is passed.
        QTest::newRow("live is always ts") << "live"
                                           << "77"
                                           << "mkv"
                                           << "secret" << base + "/live/jo/secret/77.ts";
        QTest::newRow("movie keeps its container") << "movie"
                                                   << "901"
                                                   << "mkv"
                                                   << "secret" << base + "/movie/jo/secret/901.mkv";
        QTest::newRow("episode") << "series"
                                 << "5"
                                 << "mp4"
                                 << "secret" << base + "/series/jo/secret/5.mp4";
        // Reserved characters are percent-encoded so the password stays one path segment: @
        // becomes %40, / becomes %2F, # becomes %23, and the space becomes %20.
        QTest::newRow("password with @ / # and space")
                << "movie"
                << "901"
                << "mkv"
                << "p@ss/w#rd 1" << base + "/movie/jo/p%40ss%2Fw%23rd%201/901.mkv";
        // The slash in ../9 is encoded, so the id stays inside its own segment.
        QTest::newRow("id cannot leave its segment")
                << "movie"
                << "../9"
                << "mkv"
                << "secret" << base + "/movie/jo/secret/..%2F9.mkv";
    }
    void playUrl()
    {
        QFETCH(QString, type);
        QFETCH(QString, id);
        QFETCH(QString, extension);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        setPanel(QStringLiteral("jo"), password);
        const QString address = m_repository->getPlayUrl(type, id, extension);
        QCOMPARE(address, expected);
        // The password comes back whole from the fourth path segment, on the panel's host.
        const QUrl url(address);
        QCOMPARE(url.host(), QStringLiteral("panel.example"));
        // No user info: the credentials appear only in the path.
        QCOMPARE(url.userInfo(), QString());
        // Splitting /movie/jo/<password>/901.mkv on / gives an empty first entry, so the password
        // is at index 3.
        const QStringList segments = url.path(QUrl::FullyEncoded).split(u'/');
        QCOMPARE(QUrl::fromPercentEncoding(segments.value(3).toUtf8()), password);
    }

    void programPlayUrl_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("lengthSeconds");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("duration");
        // Built in local time, and the expected start text is in the same local time.
        const QDateTime nine(QDate(2024, 3, 14), QTime(21, 0));
        // Duration is whole minutes, rounded down: 2700 s gives 45, and 59 s gives 0.
        QTest::newRow("45 minutes") << nine << 45 * 60 << qint64(0) << "2024-03-14:21-00"
                                    << "45";
        QTest::newRow("59 seconds") << nine << 59 << qint64(0) << "2024-03-14:21-00"
                                    << "0";
        // The offset is subtracted from the start: 21:00 minus 3600 s gives 20:00. In the next
        // row, 00:30 on the 14th becomes 23:30 on the 13th.
        QTest::newRow("an hour's offset") << nine << 3600 << qint64(3600) << "2024-03-14:20-00"
                                          << "60";
        QTest::newRow("offset across midnight") << QDateTime(QDate(2024, 3, 14), QTime(0, 30))
                                                << 90 * 60 << qint64(3600) << "2024-03-13:23-30"
                                                << "90";
    }
    void programPlayUrl()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, lengthSeconds);
        QFETCH(qint64, offset);
        QFETCH(QString, startText);
        QFETCH(QString, duration);
        // Query values are percent-encoded: "jo doe" becomes jo%20doe, and a&b=c# becomes
        // a%26b%3Dc%23.
        setPanel(QStringLiteral("jo doe"), QStringLiteral("a&b=c#"), offset);
        ProgramModel program;
        // Program times are Unix seconds stored as decimal strings, and the stop time is the start
        // plus the length.
        program.startTimestamp = QString::number(start.toSecsSinceEpoch());
        program.stopTimestamp = QString::number(start.toSecsSinceEpoch() + lengthSeconds);
        QCOMPARE(
                m_repository->getProgramPlayUrl(QStringLiteral("77"), program),
                QStringLiteral("http://panel.example:8080/streaming/timeshift.php?username=jo%20doe"
                               "&password=a%26b%3Dc%23&stream=77&start=%1&duration=%2")
                        .arg(startText, duration));
    }

    void offeredTracks_data()
    {
        QTest::addColumn<MediaTrackList>("tracks");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>("selected");
        // In every row auto and no are offered first.
        const MediaTrackList pseudo {track("auto"), track("no")};
        // selected is the index of current in the offered list: track 2 sits at index 3.
        QTest::newRow("named tracks kept in order")
                << pseudo + MediaTrackList {track("1", "English"), track("2", {}, "fra")} << "2"
                << QStringList {"auto", "no", "1", "2"} << 3;
        // Track 1 has neither title nor language and is dropped, which moves the current track 2
        // to index 2.
        QTest::newRow("unnamed track left out")
                << pseudo + MediaTrackList {track("1"), track("2", {}, "deu")} << "2"
                << QStringList {"auto", "no", "2"} << 2;
        // The current track is itself unnamed and dropped, so nothing is marked and selected is
        // -1.
        QTest::newRow("current track not offered")
                << pseudo + MediaTrackList {track("1")} << "1" << QStringList {"auto", "no"} << -1;
        // The current no keeps its place at index 1.
        QTest::newRow("off is current") << pseudo + MediaTrackList {track("1", "Main")} << "no"
                                        << QStringList {"auto", "no", "1"} << 1;
    }
    void offeredTracks()
    {
        QFETCH(MediaTrackList, tracks);
        QFETCH(QString, current);
        QFETCH(QStringList, offered);
        QFETCH(int, selected);
        const PlayerRepository::TrackOffer offer = PlayerRepository::offerTracks(tracks, current);
        QCOMPARE(ids(offer.tracks), offered);
        QCOMPARE(offer.selected, selected);
    }

    void trackDialogAndLabels()
    {
        // The values fit 200 plus 50 per track, capped at 600: 2 gives 300, 8 gives 600, and 9
        // stays at 600.
        QCOMPARE(PlayerRepository::trackDialogHeight(2), 300);
        QCOMPARE(PlayerRepository::trackDialogHeight(8), 600);
        QCOMPARE(PlayerRepository::trackDialogHeight(9), 600);
        // Labels are upper case. The pseudo ids become OFF and AUTO; otherwise the title is used,
        // then the language, and UNKNOWN when both are empty.
        QCOMPARE(PlayerRepository::trackLabel(track("no")), QStringLiteral("OFF"));
        QCOMPARE(PlayerRepository::trackLabel(track("auto")), QStringLiteral("AUTO"));
        QCOMPARE(PlayerRepository::trackLabel(track("3", "Director's cut", "eng")),
                 QStringLiteral("DIRECTOR'S CUT"));
        QCOMPARE(PlayerRepository::trackLabel(track("3", {}, "eng")), QStringLiteral("ENG"));
        QCOMPARE(PlayerRepository::trackLabel(track("3")), QStringLiteral("UNKNOWN"));
    }

    void seekTargets_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("back");
        QTest::addColumn<double>("forward");
        // Back is 10 s earlier but not below 0, and forward is 10 s later but not past the
        // duration: 7 gives 0 and 17, and 56 gives 46 and 60.
        QTest::newRow("near the start") << 7.0 << 60.0 << 0.0 << 17.0;
        QTest::newRow("exactly 10 s in") << 10.0 << 60.0 << 0.0 << 20.0;
        QTest::newRow("mid-way") << 25.5 << 60.0 << 15.5 << 35.5;
        QTest::newRow("exactly 10 s left") << 50.0 << 60.0 << 40.0 << 60.0;
        QTest::newRow("4 s left") << 56.0 << 60.0 << 46.0 << 60.0;
    }
    void seekTargets()
    {
        QFETCH(double, position);
        QFETCH(double, duration);
        QFETCH(double, back);
        QFETCH(double, forward);
        QCOMPARE(PlayerRepository::seekBackTarget(position), back);
        QCOMPARE(PlayerRepository::seekForwardTarget(position, duration), forward);
    }

    void preferences_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("expected");
        // Each row stores a raw string under the key and reads it back through the matching getter
        // as a typed value. An empty string counts as unset.
        QTest::newRow("subtitles on when unset") << "subtitle-enabled"
                                                 << "" << QVariant(true);
        QTest::newRow("subtitles on") << "subtitle-enabled"
                                      << "1" << QVariant(true);
        QTest::newRow("subtitles off") << "subtitle-enabled"
                                       << "0" << QVariant(false);
        QTest::newRow("size unset") << "subtitle-size"
                                    << "" << QVariant(40.0);
        QTest::newRow("size stored") << "subtitle-size"
                                     << "56.0" << QVariant(56.0);
        // Text that cannot be parsed falls back to the default 40.
        QTest::newRow("size unreadable") << "subtitle-size"
                                         << "big" << QVariant(40.0);
        QTest::newRow("colour unset") << "subtitle-color"
                                      << "" << QVariant(QColor(255, 255, 255, 255));
        // Colours are stored as 32-bit ARGB numbers: 0x80ff0000 gives alpha 128 and red 255.
        QTest::newRow("colour stored") << "subtitle-color" << QString::number(0x80ff0000u)
                                       << QVariant(QColor(255, 0, 0, 128));
        // A negative number is read as the same 32 bits: -65536 is 0xFFFF0000, which is opaque
        // red.
        QTest::newRow("colour as signed bits") << "subtitle-color"
                                               << "-65536" << QVariant(QColor(255, 0, 0, 255));
        // The default background is black with alpha 221.
        QTest::newRow("background unset") << "subtitle-background-color"
                                          << "" << QVariant(QColor(0, 0, 0, 221));
        QTest::newRow("corner unset") << "pip-position"
                                      << "" << QVariant(0);
        QTest::newRow("corner stored") << "pip-position"
                                       << "2" << QVariant(2);
        QTest::newRow("pip size unset") << "pip-size"
                                        << "" << QVariant(400.0);
        QTest::newRow("pip size stored") << "pip-size"
                                         << "350.5" << QVariant(350.5);
    }
    void preferences()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QVariant, expected);
        QVERIFY(m_storage->saveCoreData(key, stored));
        QVariant read;
        // Picks the getter under test by key. getSubtitleColor(true) reads the background colour.
        if (key == QLatin1String("subtitle-enabled"))
            read = m_repository->getSubtitleEnabled();
        else if (key == QLatin1String("subtitle-size"))
            read = m_repository->getSubtitleSize();
        else if (key == QLatin1String("subtitle-color"))
            read = m_repository->getSubtitleColor(false);
        else if (key == QLatin1String("subtitle-background-color"))
            read = m_repository->getSubtitleColor(true);
        else if (key == QLatin1String("pip-position"))
            read = m_repository->getPicturePostion();
        else
            read = m_repository->getPictureSize();
        QCOMPARE(read, expected);
        // Resets the key to empty, so later rows and tests see it unset.
        QVERIFY(m_storage->saveCoreData(key, QString()));
    }

    void trackChoiceOnARealPlayer()
    {
        QString error;
        const QString tracks = MediaFixtures::ensure(MediaFixtures::Kind::TracksMkv, &error);
        const QString sample = MediaFixtures::ensure(MediaFixtures::Kind::SampleTs, &error);
        QVERIFY2(!tracks.isEmpty() && !sample.isEmpty(), qPrintable(error));
        MpvPlayer player;

        // No subtitles at all: a toast, no dialog.
        player.open(sample);
        // Three audio entries: auto, no and the sample's single track.
        QTRY_VERIFY_WITH_TIMEOUT(player.audioTracks().size() == 3, 10000);
        // Clears everything recorded before each step.
        m_bridge = {};
        bool called = false;
        m_repository->setSubtitle(&player, [&](const MediaTrack &) { called = true; });
        // With no subtitles, only the no_subtitle toast is shown: no dialog callback is stored,
        // and the caller's callback is not run.
        QCOMPARE(m_bridge.toasts, QStringList {AppLocalizations::text("no_subtitle")});
        QVERIFY(!m_bridge.choose);
        QVERIFY(!called);

        // Named tracks: the dialog offers them with the current one marked.
        player.open(tracks);
        // Waits until the list has arrived and subtitle track 1 is the current one.
        QTRY_VERIFY_WITH_TIMEOUT(
                player.subtitleTracks().size() == 4 && player.subtitleTrack() == "1", 10000);
        m_bridge = {};
        MediaTrack chosen;
        m_repository->setSubtitle(&player, [&](const MediaTrack &t) {
            chosen = t;
            called = true;
        });
        QVERIFY(m_bridge.toasts.isEmpty());
        QCOMPARE(m_bridge.choiceTitle, AppLocalizations::text("subtitle"));
        // Four offered tracks give a 400 by 400 dialog, in line with trackDialogHeight.
        QCOMPARE(m_bridge.choiceWidth, 400);
        QCOMPARE(m_bridge.choiceHeight, 400);
        QCOMPARE(m_bridge.choiceTracks.size(), 4);
        // The untitled French track is labelled by its language, FRA.
        QCOMPARE(m_bridge.choiceTracks.at(3).toMap().value("label").toString(),
                 QStringLiteral("FRA"));
        // The current track 1 is third in the offered list, so its index is 2.
        QCOMPARE(m_bridge.choiceSelected, 2);
        QVERIFY(m_bridge.choose);
        // Answering index 3 passes the fourth offered track to the caller's callback.
        m_bridge.choose(3);
        QVERIFY(called);
        QCOMPARE(chosen, track("2", {}, "fra"));

        m_bridge = {};
        m_repository->setAutioTrack(&player, [](const MediaTrack &) {});
        QCOMPARE(m_bridge.choiceTitle, AppLocalizations::text("audio_track"));
        // The maps passed to the dialog keep each track's title as well as its label.
        QCOMPARE(m_bridge.choiceTracks.at(2).toMap().value("title").toString(),
                 QStringLiteral("Main mix"));
    }

    void stepsActOnTheReportedState()
    {
        QString error;
        const QString sample = MediaFixtures::ensure(MediaFixtures::Kind::SampleTs, &error);
        QVERIFY2(!sample.isEmpty(), qPrintable(error));
        MpvPlayer player;
        player.open(sample);
        QTRY_VERIFY_WITH_TIMEOUT(player.duration() > 0 && player.position() > 1.0, 10000);

        // Volume steps are 10: from the reported 100, up gives 110.
        m_repository->volumUp(&player);
        QTRY_COMPARE_WITH_TIMEOUT(player.volume(), 110.0, 5000);
        // Two quick presses both start from the last reported volume.
        m_repository->volumDown(&player);
        m_repository->volumDown(&player);
        // Both presses compute from the reported 110 and each asks for 100, so the volume ends at
        // 100 rather than 90.
        QTRY_COMPARE_WITH_TIMEOUT(player.volume(), 100.0, 5000);

        // Less than 10 s left: forward goes to the end.
        m_repository->seekForward(&player);
        // In the 10 s sample, once playback is past 1 s, 10 s forward is capped at the duration,
        // so the player completes.
        QTRY_VERIFY_WITH_TIMEOUT(player.isCompleted(), 10000);
        // seekPreview clears completed at once and returns playback to near the start.
        m_repository->seekPreview(&player);
        QVERIFY(!player.isCompleted());
        QTRY_VERIFY_WITH_TIMEOUT(player.position() < 1.0, 10000);
    }
};

QTEST_MAIN(TestPlayerRepository)
#include "tst_playerrepository.moc"
