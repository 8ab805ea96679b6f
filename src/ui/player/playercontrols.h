#pragma once

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "playback/mpvplayer.h"

// What the player screens ask of the player service, for QML: the user's subtitle look and
// picture-in-picture corner, the track choice, the volume and ten-second seek steps, and the
// watchdog counters shared by every player (the live screen resets them on a channel change).
class PlayerControls : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int stallTicks READ stallTicks NOTIFY countersChanged)
    Q_PROPERTY(int reloadCount READ reloadCount NOTIFY countersChanged)

public:
    // The watchdog's view of playback.
    enum Status { StatusNone, StatusBuffering, StatusPlaying, StatusError };
    Q_ENUM(Status)

    explicit PlayerControls(QObject *parent = nullptr);

    Q_INVOKABLE bool subtitleEnabled() const;
    Q_INVOKABLE double subtitleSize() const;
    // The size the control bar starts from: the stored size, at least 20.
    Q_INVOKABLE double barSubtitleSize() const;
    Q_INVOKABLE QColor subtitleColor(bool background) const;
    Q_INVOKABLE void storeSubtitleSize(double size);
    // The picture-in-picture corner: 0 bottom right, 1 top right, 2 top left, 3 bottom left.
    Q_INVOKABLE int pictureCorner() const;
    Q_INVOKABLE void storePictureCorner(int corner);

    // The track choice; onChosen(trackId) runs after OK. The chosen track is not applied here.
    Q_INVOKABLE void chooseSubtitle(MpvPlayer *player, const QJSValue &onChosen);
    Q_INVOKABLE void chooseAudioTrack(MpvPlayer *player, const QJSValue &onChosen);
    Q_INVOKABLE void volumeUp(MpvPlayer *player);
    Q_INVOKABLE void volumeDown(MpvPlayer *player);
    Q_INVOKABLE void seekForward(MpvPlayer *player);
    Q_INVOKABLE void seekBack(MpvPlayer *player);

    // Clock texts: the time format of the settings, a programme time (epoch seconds as text),
    // and a duration in whole seconds ("01 : 02 : 05").
    Q_INVOKABLE QString timeFormat() const;
    Q_INVOKABLE QString programTime(const QString &epochSeconds) const;
    Q_INVOKABLE static QString durationText(double seconds);

    // The personal marks of the player: kind is "movie" or "episod"; item a map with "id"
    // (and "seriesId" for an episode).
    Q_INVOKABLE void markWatched(const QString &kind, const QVariantMap &item);
    // Forgets a movie's resume position (nothing for other kinds).
    Q_INVOKABLE void removeFromContinueWatch(const QString &kind, const QVariantMap &item);
    // Records (or forgets) the resume position when leaving or skipping at position of
    // duration seconds.
    Q_INVOKABLE void saveContinueWatching(const QString &kind, const QVariantMap &item,
                                          double position, double duration);

    // Tells the episodes state which episode of the selected season now plays, so that the
    // seasons screen follows.
    Q_INVOKABLE void selectEpisode(int index);

    enum class ContinueAction { Nothing, Save, Remove };
    // Past 10 s a position is saved while more than 30 s remain; a movie closer to its end is
    // forgotten instead.
    static ContinueAction continueAction(bool movie, qint64 position, qint64 duration);
    // The resume question's text of a point in seconds: "01:02:03", or "07:05" under an hour.
    Q_INVOKABLE static QString resumeText(qint64 seconds);

    int stallTicks() const { return m_stallTicks; }
    int reloadCount() const { return m_reloadCount; }
    Q_INVOKABLE void resetCounters();

    // One watchdog tick for a player that is not paused. Yields the new status in "status"
    // and "reload": true when the host should rebuild (re-open) the stream.
    Q_INVOKABLE QVariantMap tick(int status, bool playing, bool buffering, double duration);

    struct TickResult
    {
        int status;
        bool reload = false;
    };
    // The watchdog step on the two counters: healthy playback clears them, a stall counts up to
    // 21 ticks of buffering before the error, a stop is reloaded up to three times.
    static TickResult step(int &stallTicks, int &reloadCount, int status, bool playing,
                           bool buffering, double duration);

signals:
    void countersChanged();

private:
    void chooseTrack(MpvPlayer *player, bool subtitles, const QJSValue &onChosen);

    int m_stallTicks = 0;
    int m_reloadCount = 0;
};
