/*
 * Registers media-info, which opens an address or file with MpvPlayer and runs a local event loop
 * until one of three outcomes happens: a load failure, playback passing 0.2 s, or a timeout.
 * Afterwards it prints the duration, the video size, and the audio and subtitle tracks, leaving
 * out pseudo tracks. Exit code 2 means no argument was given, and 1 means the engine did not
 * start, loading failed, or nothing played before the timeout.
 */
#include "clicommands.h"

#include "playback/mpvplayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

QString describe(const MediaTrack &track)
{
    QString text = QStringLiteral("  %1").arg(track.id);
    if (!track.language.isEmpty())
        text += QStringLiteral(" [%1]").arg(track.language);
    if (!track.title.isEmpty())
        text += QStringLiteral(" %1").arg(track.title);
    return text;
}

// Opens an address or file with the player engine (no picture, no sound) and reports what it
// found: duration, video size and tracks, or why it could not be played.
int mediaInfo(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        cliError(QStringLiteral("usage: media-info ADDRESS-OR-FILE [SECONDS]"));
        return 2;
    }
    // SECONDS defaults to 15. Text that is not a number gives 0, so the timeout fires on the
    // loop's first pass.
    const int seconds = arguments.value(1, QStringLiteral("15")).toInt();
    // Set before the player is constructed so that the variable is already in the environment when
    // the engine starts.
    qputenv("QAVORA_AUDIO_OUTPUT", "null");
    MpvPlayer player;
    if (!player.isReady()) {
        cliError(QStringLiteral("the media engine did not start: %1").arg(player.errorString()));
        return 1;
    }
    // The loop's exit value encodes the outcome: 0 means it played, 1 means loading failed, and 2
    // means it timed out. Using the loop as the context object ties each connection to its
    // lifetime.
    QEventLoop loop;
    QObject::connect(&player, &MpvPlayer::loadFailed, &loop, [&] { loop.exit(1); });
    // Tracks and duration are known once playback has moved a little.
    QObject::connect(&player, &MpvPlayer::positionChanged, &loop, [&] {
        if (player.position() > 0.2)
            loop.exit(0);
    });
    QTimer::singleShot(seconds * 1000, &loop, [&] { loop.exit(2); });
    // Opened only after every handler is connected, so that an early failure or position signal is
    // not missed.
    player.open(arguments.first());
    const int outcome = loop.exec();
    if (outcome == 1) {
        cliError(QStringLiteral("cannot play: %1").arg(player.errorString()));
        return 1;
    }
    // A timeout still counts as success once the position is above 0. For example, 0.1 s played at
    // timeout goes on to print the report.
    if (outcome == 2 && player.position() <= 0) {
        cliError(QStringLiteral("nothing played within %1 s%2")
                         .arg(seconds)
                         .arg(player.isBuffering() ? QStringLiteral(" (still buffering)")
                                                   : QString()));
        return 1;
    }
    cliPrint(QStringLiteral("duration: %1 s").arg(player.duration(), 0, 'f', 3));
    cliPrint(QStringLiteral("video: %1")
                     .arg(player.hasVideoSize() ? QStringLiteral("%1 x %2")
                                                          .arg(player.videoWidth())
                                                          .arg(player.videoHeight())
                                                : QStringLiteral("none")));
    cliPrint(QStringLiteral("audio tracks (current %1):").arg(player.audioTrack()));
    for (const MediaTrack &track : player.audioTracks())
        if (!track.isPseudo())
            cliPrint(describe(track));
    cliPrint(QStringLiteral("subtitle tracks (current %1):").arg(player.subtitleTrack()));
    for (const MediaTrack &track : player.subtitleTracks())
        if (!track.isPseudo())
            cliPrint(describe(track));
    return 0;
}

} // namespace

static CliRegistration mediaInfoCommand({
        QStringLiteral("media-info"),
        QStringLiteral(
                "ADDRESS-OR-FILE [SECONDS]  open with the player engine and list what it holds"),
        mediaInfo,
});
