/*
 * Mirrors one MpvCore's state as Qt properties. The constructor creates the core, attaches
 * handleEvents as the sink and observes each entry of observedProperties, with the array index as
 * userdata. handlePropertyChange maps that index back through Slot. Commands and property writes
 * go out asynchronously. An open is held back while any registered video sink is not ready. open
 * stores the address, and sendPendingOpen sends loadfile once no sink is waiting, or when the
 * timeout fires. isPlaying combines m_mediaActive, set locally and by start-file and end-file,
 * with the paused flag libmpv reports.
 */
#include "mpvplayer.h"

#include "mpvcore.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <clocale>

namespace {

// Observed properties; the index is the reply_userdata libmpv echoes back.
enum Slot : quint64 {
    // Each value must equal the index of its entry in observedProperties, since the constructor
    // uses the index as the slot.
    TimePos,
    Duration,
    Pause,
    EofReached,
    PausedForCache,
    Volume,
    Speed,
    TrackList,
    Aid,
    Sid,
    VideoParams,
    SubText,
};

// format is the type libmpv converts the property to before eventPropertyValue turns it into a
// QVariant.
struct Observed
{
    const char *name;
    mpv_format format;
};

// Properties whose value can be a list, a map, or either a number or "no"/"auto" are observed as
// nodes.
constexpr Observed observedProperties[] = {
        {"time-pos", MPV_FORMAT_DOUBLE},
        {"duration", MPV_FORMAT_DOUBLE},
        {"pause", MPV_FORMAT_FLAG},
        {"eof-reached", MPV_FORMAT_FLAG},
        {"paused-for-cache", MPV_FORMAT_FLAG},
        {"volume", MPV_FORMAT_DOUBLE},
        {"speed", MPV_FORMAT_DOUBLE},
        {"track-list", MPV_FORMAT_NODE},
        {"aid", MPV_FORMAT_NODE},
        {"sid", MPV_FORMAT_NODE},
        {"video-params", MPV_FORMAT_NODE},
        {"sub-text", MPV_FORMAT_STRING},
};

// The waiting time for a video item's render context before a media is opened without it.
constexpr int sinkTimeoutMs = 3000;

// Reports whether the value changed, so callers emit a notify signal only on a real change.
template<typename T>
bool assign(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

// One map per track with the keys id, title and language, for QML.
QVariantList trackVariants(const MediaTrackList &tracks)
{
    QVariantList list;
    list.reserve(tracks.size());
    for (const MediaTrack &track : tracks)
        list.append(QVariantMap {{QStringLiteral("id"), track.id},
                                 {QStringLiteral("title"), track.title},
                                 {QStringLiteral("language"), track.language}});
    return list;
}

// Examples: a number 3 gives "3"; a flag false gives "no"; an invalid value gives "no".
QString trackId(const QVariant &value)
{
    // libmpv reports a number for a chosen track, "no" or "auto" otherwise.
    if (!value.isValid())
        return MediaTrack::noId;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? MediaTrack::autoId : MediaTrack::noId;
    return value.toString();
}

} // namespace

MpvPlayer::MpvPlayer(QObject *parent)
    : QObject(parent)
{
    // libmpv refuses to run under any other numeric locale.
    std::setlocale(LC_NUMERIC, "C");

    // An empty environment variable leaves libmpv's default audio output.
    MpvCore::Options options;
    options.audioOutput = qEnvironmentVariable("QAVORA_AUDIO_OUTPUT");
    options.cacheDir = cacheDirectory();
    QString error;
    m_core = MpvCore::create(options, &error);
    if (!m_core) {
        m_hasError = true;
        m_errorString = error;
        return;
    }
    m_core->attach(this, [this](std::vector<MpvEvent> events) { handleEvents(std::move(events)); });
    // Observing comes after attach: drain discards batches while no sink is attached, so the first
    // values reported would otherwise be lost.
    for (quint64 slot = 0; slot < std::size(observedProperties); ++slot)
        mpv_observe_property(m_core->handle(), slot, observedProperties[slot].name,
                             observedProperties[slot].format);

    // Started once per held-back open; sendPendingOpen stops it.
    m_sinkTimeout.setSingleShot(true);
    m_sinkTimeout.setInterval(sinkTimeoutMs);
    connect(&m_sinkTimeout, &QTimer::timeout, this, [this] { sendPendingOpen(); });
}

MpvPlayer::~MpvPlayer()
{
    // create failed, so there is nothing to detach or release.
    if (!m_core)
        return;
    // Detached first, so no queued batch targets this object once it is destroyed.
    m_core->detach();
    // A video item may still hold the instance; the last holder destroys it.
    MpvCore::releaseOffThread(std::move(m_core));
}

QString MpvPlayer::cacheDirectory()
{
    // Falls back to the temporary directory when no writable cache location exists; for example,
    // the cache location plus "/mpv". MpvCore::create creates the directory.
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/qavora");
    return base + QStringLiteral("/mpv");
}

QString MpvPlayer::seekArgument(double seconds)
{
    // QString::number always uses "." and, with 'f', never an exponent; for example, 75.5 gives
    // "75.5000".
    return QString::number(seconds, 'f', 4);
}

QVariantList MpvPlayer::audioTrackList() const
{
    return trackVariants(m_audioTracks);
}

QVariantList MpvPlayer::subtitleTrackList() const
{
    return trackVariants(m_subtitleTracks);
}

// Clears the previous media's error and completed state and unpauses, so the new media starts
// fresh and plays.
void MpvPlayer::open(const QString &address)
{
    if (!m_core)
        return;
    if (assign(m_source, address))
        emit sourceChanged();
    if (m_hasError) {
        m_hasError = false;
        m_errorString.clear();
        emit errorChanged();
    }
    if (m_completed) {
        m_completed = false;
        emit completedChanged();
    }
    setPropertyFlag("pause", false);
    setMediaActive(true); // libmpv confirms with start-file, or reports the failure
    // Replaces any address still held, so two opens while waiting load only the later one.
    m_pendingOpen = address;
    m_hasPendingOpen = true;
    // With no sinks at all, nothing is waiting and the load goes out at once. A running timer is
    // not restarted, so the wait counts from the first held open.
    if (!hasWaitingSink())
        sendPendingOpen();
    else if (!m_sinkTimeout.isActive())
        m_sinkTimeout.start();
}

// Shared end of the hand-shake, reached from open, the sink calls and the timeout; the flag makes
// a repeated call a no-op.
void MpvPlayer::sendPendingOpen()
{
    if (!m_hasPendingOpen)
        return;
    m_hasPendingOpen = false;
    m_sinkTimeout.stop();
    // Records whether the media starts with no ready render context, for videoSinkReady to rebuild
    // the video output later.
    m_videoWithoutOutput = !hasReadySink();
    command({QStringLiteral("loadfile"), m_pendingOpen, QStringLiteral("replace")});
}

bool MpvPlayer::hasWaitingSink() const
{
    // The hash values are the ready flags; with no sinks, both this and hasReadySink return false.
    return std::any_of(m_sinks.cbegin(), m_sinks.cend(), [](bool ready) { return !ready; });
}

bool MpvPlayer::hasReadySink() const
{
    return std::any_of(m_sinks.cbegin(), m_sinks.cend(), [](bool ready) { return ready; });
}

void MpvPlayer::addVideoSink(const void *sink)
{
    // A new sink starts as not ready; adding one already present resets it to not ready.
    m_sinks.insert(sink, false);
}

void MpvPlayer::videoSinkReady(const void *sink)
{
    // Ignores sinks never added or already removed.
    if (!m_sinks.contains(sink))
        return;
    m_sinks.insert(sink, true);
    if (!hasWaitingSink())
        sendPendingOpen();
    // The media went on without a picture (opened before the item, or between two items):
    // choosing the video again makes libmpv build its output on the new render context.
    if (m_videoWithoutOutput && m_mediaActive && !m_hasPendingOpen) {
        setPropertyString("vid", MediaTrack::noId);
        setPropertyString("vid", MediaTrack::autoId);
    }
    // Cleared in every case; a load still pending recomputes it in sendPendingOpen.
    m_videoWithoutOutput = false;
}

void MpvPlayer::removeVideoSink(const void *sink)
{
    // take returns false for an unknown sink.
    const bool wasReady = m_sinks.take(sink);
    // Only losing the last ready sink marks the media as playing without output.
    if (wasReady && !hasReadySink())
        m_videoWithoutOutput = true;
    // Removing the last waiting sink releases a held open.
    if (!hasWaitingSink())
        sendPendingOpen();
}

void MpvPlayer::playOrPause()
{
    // libmpv flips the flag itself; m_paused follows when the pause change arrives.
    command({QStringLiteral("cycle"), QStringLiteral("pause")});
}

void MpvPlayer::play()
{
    setPropertyFlag("pause", false);
}

void MpvPlayer::pause()
{
    setPropertyFlag("pause", true);
}

void MpvPlayer::seek(double seconds)
{
    command({QStringLiteral("seek"), seekArgument(seconds), QStringLiteral("absolute")});
    // Cleared locally at once rather than waiting for eof-reached to change.
    if (m_completed) {
        m_completed = false;
        emit completedChanged();
    }
}

void MpvPlayer::setVolume(double volume)
{
    setPropertyDouble("volume", volume);
}

void MpvPlayer::setSpeed(double speed)
{
    setPropertyDouble("speed", speed);
}

void MpvPlayer::setAudioTrack(const QString &id)
{
    setPropertyString("aid", id);
}

void MpvPlayer::setSubtitleTrack(const QString &id)
{
    setPropertyString("sid", id);
}

void MpvPlayer::setLoop(bool on)
{
    // Repetition uses loop-playlist over the one-entry playlist, with loop-file kept off.
    // m_looping is set locally because neither property is observed.
    setPropertyString("loop-file", QStringLiteral("no"));
    setPropertyString("loop-playlist", on ? QStringLiteral("yes") : QStringLiteral("no"));
    if (assign(m_looping, on))
        emit loopingChanged();
}

void MpvPlayer::stop()
{
    // The held address is dropped first, so a later sink call or timeout cannot load it.
    m_hasPendingOpen = false;
    m_sinkTimeout.stop();
    command({QStringLiteral("stop")});
    if (assign(m_source, QString()))
        emit sourceChanged();
    setMediaActive(false);
}

void MpvPlayer::command(const QStringList &arguments)
{
    if (!m_core)
        return;
    // storage owns the UTF-8 buffers that pointers refers to until mpv_command_async returns.
    std::vector<QByteArray> storage;
    storage.reserve(arguments.size());
    std::vector<const char *> pointers;
    for (const QString &argument : arguments) {
        storage.push_back(argument.toUtf8());
        pointers.push_back(storage.back().constData());
    }
    // libmpv's argument array ends with a null pointer.
    pointers.push_back(nullptr);
    // libmpv copies the arguments; the reply (ignored) arrives as an event.
    mpv_command_async(m_core->handle(), 0, pointers.data());
}

void MpvPlayer::setPropertyString(const char *name, const QString &value)
{
    if (!m_core)
        return;
    const QByteArray utf8 = value.toUtf8();
    const char *data = utf8.constData();
    // MPV_FORMAT_STRING takes the address of a char*, hence &data.
    mpv_set_property_async(m_core->handle(), 0, name, MPV_FORMAT_STRING, &data);
}

void MpvPlayer::setPropertyDouble(const char *name, double value)
{
    if (m_core)
        mpv_set_property_async(m_core->handle(), 0, name, MPV_FORMAT_DOUBLE, &value);
}

void MpvPlayer::setPropertyFlag(const char *name, bool value)
{
    int flag = value ? 1 : 0;
    if (m_core)
        mpv_set_property_async(m_core->handle(), 0, name, MPV_FORMAT_FLAG, &flag);
}

void MpvPlayer::setMediaActive(bool active)
{
    const bool wasPlaying = isPlaying();
    m_mediaActive = active;
    // Emits only when isPlaying actually flips.
    if (wasPlaying != isPlaying())
        emit playingChanged();
}

void MpvPlayer::setError(const QString &message)
{
    // Emits both signals on every call, even when an error is already set.
    m_hasError = true;
    m_errorString = message;
    emit errorChanged();
    emit loadFailed(message);
}

void MpvPlayer::handleEvents(std::vector<MpvEvent> events)
{
    for (const MpvEvent &event : events) {
        switch (event.id) {
        case MPV_EVENT_PROPERTY_CHANGE:
            handlePropertyChange(event);
            break;
        case MPV_EVENT_START_FILE:
            setMediaActive(true);
            break;
        case MPV_EVENT_FILE_LOADED:
            emit fileLoaded();
            break;
        case MPV_EVENT_END_FILE:
            // A newer open already replaced this media: its start-file follows.
            if (event.endReason == MPV_END_FILE_REASON_REDIRECT)
                break;
            // After any other end, such as a stop or an error, the media stays active only while
            // an open is held back for a sink; after stop() this is false.
            setMediaActive(m_hasPendingOpen);
            if (event.endReason == MPV_END_FILE_REASON_ERROR)
                setError(QString::fromUtf8(mpv_error_string(event.error)));
            break;
        default:
            break;
        }
    }
}

void MpvPlayer::handlePropertyChange(const MpvEvent &event)
{
    // Unavailable properties arrive as invalid values: position and duration fall back to 0,
    // volume and speed keep their last value, and flags read as false.
    const QVariant &value = event.value;
    switch (event.userData) {
    case TimePos:
        if (assign(m_position, value.isValid() ? value.toDouble() : 0.0))
            emit positionChanged();
        break;
    case Duration:
        if (assign(m_duration, value.isValid() ? value.toDouble() : 0.0))
            emit durationChanged();
        break;
    case Pause: {
        const bool wasPlaying = isPlaying();
        if (assign(m_paused, value.toBool()))
            emit pausedChanged();
        if (wasPlaying != isPlaying())
            emit playingChanged();
        break;
    }
    case EofReached:
        if (assign(m_completed, value.toBool()))
            emit completedChanged();
        break;
    case PausedForCache:
        if (assign(m_buffering, value.toBool()))
            emit bufferingChanged();
        break;
    case Volume:
        if (value.isValid() && assign(m_volume, value.toDouble()))
            emit volumeChanged();
        break;
    case Speed:
        if (value.isValid() && assign(m_speed, value.toDouble()))
            emit speedChanged();
        break;
    case TrackList:
        setTracks(value);
        break;
    case Aid:
        if (assign(m_audioTrack, trackId(value)))
            emit audioTrackChanged();
        break;
    case Sid:
        if (assign(m_subtitleTrack, trackId(value)))
            emit subtitleTrackChanged();
        break;
    case VideoParams:
        setVideoSize(value);
        break;
    case SubText:
        if (assign(m_subtitleText, value.toString()))
            emit subtitleTextChanged();
        break;
    default:
        break;
    }
}

void MpvPlayer::setTracks(const QVariant &trackList)
{
    // The pseudo-tracks lead each list, as the track choice offers them first.
    MediaTrackList audio {{MediaTrack::autoId, {}, {}}, {MediaTrack::noId, {}, {}}};
    MediaTrackList subtitles = audio;
    const QVariantList entries = trackList.toList();
    for (const QVariant &entry : entries) {
        const QVariantMap track = entry.toMap();
        const QString type = track.value(QStringLiteral("type")).toString();
        MediaTrack record {track.value(QStringLiteral("id")).toString(),
                           track.value(QStringLiteral("title")).toString(),
                           track.value(QStringLiteral("lang")).toString()};
        if (type == QLatin1String("audio"))
            audio.append(std::move(record));
        else if (type == QLatin1String("sub"))
            subtitles.append(std::move(record));
    }
    // Bitwise | runs both assignments; with || the subtitle list would not update when the audio
    // list had changed.
    const bool changed = assign(m_audioTracks, audio) | assign(m_subtitleTracks, subtitles);
    if (changed)
        emit tracksChanged();
}

void MpvPlayer::setVideoSize(const QVariant &params)
{
    const QVariantMap map = params.toMap();
    // The display size (pixel aspect applied) when libmpv gives one.
    int width = map.value(QStringLiteral("dw"), map.value(QStringLiteral("w"))).toInt();
    int height = map.value(QStringLiteral("dh"), map.value(QStringLiteral("h"))).toInt();
    if (width <= 0 || height <= 0)
        width = height = 0;
    const bool changed = assign(m_videoWidth, width) | assign(m_videoHeight, height);
    if (changed)
        emit videoSizeChanged();
}
