#pragma once

#include "mediatrack.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class MpvCore;
struct MpvEvent;

// One media engine: a libmpv instance whose state is mirrored here. Getters return the last
// state libmpv reported; every command is asynchronous and never waits for libmpv. Lives on the
// interface thread; libmpv's events are drained on a worker and arrive here queued.
class MpvPlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ready READ isReady CONSTANT)
    Q_PROPERTY(QString source READ source NOTIFY sourceChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool paused READ isPaused NOTIFY pausedChanged)
    Q_PROPERTY(bool completed READ isCompleted NOTIFY completedChanged)
    Q_PROPERTY(bool buffering READ isBuffering NOTIFY bufferingChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(bool looping READ isLooping WRITE setLoop NOTIFY loopingChanged)
    Q_PROPERTY(QVariantList audioTracks READ audioTrackList NOTIFY tracksChanged)
    Q_PROPERTY(QVariantList subtitleTracks READ subtitleTrackList NOTIFY tracksChanged)
    Q_PROPERTY(QString audioTrack READ audioTrack WRITE setAudioTrack NOTIFY audioTrackChanged)
    Q_PROPERTY(QString subtitleTrack READ subtitleTrack WRITE setSubtitleTrack NOTIFY
                       subtitleTrackChanged)
    Q_PROPERTY(int videoWidth READ videoWidth NOTIFY videoSizeChanged)
    Q_PROPERTY(int videoHeight READ videoHeight NOTIFY videoSizeChanged)
    Q_PROPERTY(bool hasVideoSize READ hasVideoSize NOTIFY videoSizeChanged)
    Q_PROPERTY(QString subtitleText READ subtitleText NOTIFY subtitleTextChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorChanged)

public:
    explicit MpvPlayer(QObject *parent = nullptr);
    ~MpvPlayer() override;

    // False when libmpv could not be started; every command is then ignored.
    bool isReady() const { return m_core != nullptr; }

    QString source() const { return m_source; }
    // A media is open (or opening) and not paused.
    bool isPlaying() const { return m_mediaActive && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isCompleted() const { return m_completed; }
    bool isBuffering() const { return m_buffering; }
    // Seconds; 0 until known.
    double position() const { return m_position; }
    double duration() const { return m_duration; }
    double volume() const { return m_volume; }
    double speed() const { return m_speed; }
    bool isLooping() const { return m_looping; }
    const MediaTrackList &audioTracks() const { return m_audioTracks; }
    const MediaTrackList &subtitleTracks() const { return m_subtitleTracks; }
    QVariantList audioTrackList() const;
    QVariantList subtitleTrackList() const;
    QString audioTrack() const { return m_audioTrack; }
    QString subtitleTrack() const { return m_subtitleTrack; }
    int videoWidth() const { return m_videoWidth; }
    int videoHeight() const { return m_videoHeight; }
    bool hasVideoSize() const { return m_videoWidth > 0 && m_videoHeight > 0; }
    QString subtitleText() const { return m_subtitleText; }
    bool hasError() const { return m_hasError; }
    QString errorString() const { return m_errorString; }

    // Opens an address or file path and starts playing it, replacing what plays.
    Q_INVOKABLE void open(const QString &address);
    Q_INVOKABLE void playOrPause();
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    // Seeks to an absolute position in seconds; clears completed.
    Q_INVOKABLE void seek(double seconds);
    Q_INVOKABLE void setVolume(double volume);
    Q_INVOKABLE void setSpeed(double speed);
    // Track ids as listed, or "no" / "auto".
    Q_INVOKABLE void setAudioTrack(const QString &id);
    Q_INVOKABLE void setSubtitleTrack(const QString &id);
    // On: the current media repeats (as a one-entry playlist); off: it ends.
    Q_INVOKABLE void setLoop(bool on);
    Q_INVOKABLE void stop();

    // The seek command's position argument: seconds with 4 decimals.
    static QString seekArgument(double seconds);
    // Where libmpv's on-disk cache goes (created when needed).
    static QString cacheDirectory();

    // For the video items: the instance they render, and the hand-shake that holds an open
    // back until a video item has its render context (libmpv drops the video of a media
    // opened without one).
    std::shared_ptr<MpvCore> core() const { return m_core; }
    void addVideoSink(const void *sink);
    void videoSinkReady(const void *sink);
    void removeVideoSink(const void *sink);

signals:
    void sourceChanged();
    void playingChanged();
    void pausedChanged();
    void completedChanged();
    void bufferingChanged();
    void positionChanged();
    void durationChanged();
    void volumeChanged();
    void speedChanged();
    void loopingChanged();
    void tracksChanged();
    void audioTrackChanged();
    void subtitleTrackChanged();
    void videoSizeChanged();
    void subtitleTextChanged();
    void errorChanged();
    // A media was opened and its first data read.
    void fileLoaded();
    // Opening or playing the current media failed.
    void loadFailed(const QString &message);

private:
    void handleEvents(std::vector<MpvEvent> events);
    void handlePropertyChange(const MpvEvent &event);
    void command(const QStringList &arguments);
    void setPropertyString(const char *name, const QString &value);
    void setPropertyDouble(const char *name, double value);
    void setPropertyFlag(const char *name, bool value);
    void sendPendingOpen();
    void setMediaActive(bool active);
    bool hasWaitingSink() const;
    bool hasReadySink() const;
    void setError(const QString &message);
    void setTracks(const QVariant &trackList);
    void setVideoSize(const QVariant &params);

    std::shared_ptr<MpvCore> m_core;
    QString m_source;
    QString m_pendingOpen;
    bool m_hasPendingOpen = false;
    QHash<const void *, bool> m_sinks; // attached video items, and whether each is ready
    bool m_videoWithoutOutput = false; // the media plays with no render context behind it
    QTimer m_sinkTimeout;

    bool m_mediaActive = false;
    bool m_paused = false;
    bool m_completed = false;
    bool m_buffering = false;
    double m_position = 0;
    double m_duration = 0;
    double m_volume = 100;
    double m_speed = 1;
    bool m_looping = false;
    MediaTrackList m_audioTracks;
    MediaTrackList m_subtitleTracks;
    QString m_audioTrack;
    QString m_subtitleTrack;
    int m_videoWidth = 0;
    int m_videoHeight = 0;
    QString m_subtitleText;
    bool m_hasError = false;
    QString m_errorString;
};
