/*
 * Backs the PlayerControls QML singleton. Subtitle and picture-in-picture settings are read from
 * PlayerRepository and stored through StorageRepository; track choice, volume and seeking are
 * forwarded to that repository, and clock texts come from UtilRepository. Watched marks and resume
 * positions go to the content and episodes blocs of AppRoot. The watchdog keeps two counters: tick
 * runs the pure step on them and emits countersChanged only when one of them moved, and
 * resetCounters clears them.
 */
#include "playercontrols.h"

#include "core/serviceregistry.h"
#include "playback/mpvplayer.h"
#include "playback/playerrepository.h"
#include "approot.h"
#include "catalogue/contentbloc.h"
#include "catalogue/episodsbloc.h"
#include "l10n/utilrepository.h"
#include "storage/storagerepository.h"

#include <QPointer>

namespace {

PlayerRepository &repository()
{
    return service<PlayerRepository>();
}

// Because step tests with <=, stalls at counts 0 through 20 return buffering (21 ticks) and the
// 22nd stalled tick returns error.
constexpr int maximumStallTicks = 20;
// Reloads happen at counts 0, 1 and 2, so the fourth stop in a row returns error.
constexpr int maximumReloads = 2;

} // namespace

PlayerControls::PlayerControls(QObject *parent) : QObject(parent) { }

bool PlayerControls::subtitleEnabled() const
{
    return repository().getSubtitleEnabled();
}

double PlayerControls::subtitleSize() const
{
    return repository().getSubtitleSize();
}

double PlayerControls::barSubtitleSize() const
{
    return std::max(20.0, subtitleSize());
}

QColor PlayerControls::subtitleColor(bool background) const
{
    return repository().getSubtitleColor(background);
}

void PlayerControls::storeSubtitleSize(double size)
{
    // Stored as text with one decimal, for example 18 becomes "18.0".
    service<StorageRepository>().saveCoreData(QStringLiteral("subtitle-size"),
                                              QString::number(size, 'f', 1));
}

int PlayerControls::pictureCorner() const
{
    const int stored = repository().getPicturePostion();
    // Any stored value outside 0..3 falls back to corner 0.
    return stored >= 0 && stored <= 3 ? stored : 0;
}

void PlayerControls::storePictureCorner(int corner)
{
    service<StorageRepository>().saveCoreData(QStringLiteral("pip-position"),
                                              QString::number(corner));
}

void PlayerControls::chooseTrack(MpvPlayer *player, bool subtitles, const QJSValue &onChosen)
{
    // The QJSValue is captured by copy so the callback still exists when the repository reports
    // the choice; a value that is not callable is ignored.
    auto chosen = [callback = onChosen](const MediaTrack &track) mutable {
        if (callback.isCallable())
            callback.call({QJSValue(track.id)});
    };
    if (subtitles)
        repository().setSubtitle(player, chosen);
    else
        repository().setAutioTrack(player, chosen);
}

void PlayerControls::chooseSubtitle(MpvPlayer *player, const QJSValue &onChosen)
{
    chooseTrack(player, true, onChosen);
}

void PlayerControls::chooseAudioTrack(MpvPlayer *player, const QJSValue &onChosen)
{
    chooseTrack(player, false, onChosen);
}

void PlayerControls::volumeUp(MpvPlayer *player)
{
    // Steps only within 0..200, and a null player is ignored.
    if (player && player->volume() < 200)
        repository().volumUp(player);
}

void PlayerControls::volumeDown(MpvPlayer *player)
{
    if (player && player->volume() > 0)
        repository().volumDown(player);
}

void PlayerControls::seekForward(MpvPlayer *player)
{
    repository().seekForward(player);
}

void PlayerControls::seekBack(MpvPlayer *player)
{
    repository().seekPreview(player);
}

void PlayerControls::resetCounters()
{
    // Returns early so that no change signal is sent when both counters are already zero.
    if (m_stallTicks == 0 && m_reloadCount == 0)
        return;
    m_stallTicks = 0;
    m_reloadCount = 0;
    emit countersChanged();
}

PlayerControls::TickResult PlayerControls::step(int &stallTicks, int &reloadCount, int status,
                                                bool playing, bool buffering, double duration)
{
    // A stall spends one tick while the counter is at most the maximum and otherwise turns into an
    // error; the reload counter is left alone.
    auto stall = [&]() -> TickResult {
        if (stallTicks <= maximumStallTicks) {
            ++stallTicks;
            return {StatusBuffering};
        }
        return {StatusError};
    };
    if (playing) {
        // Playing with a duration of 0.1 s or less still counts as a stall, so only playback with
        // a known duration clears both counters.
        if (duration > 0.1) {
            stallTicks = 0;
            reloadCount = 0;
            return {StatusPlaying};
        }
        return stall();
    }
    if (buffering)
        return stall();
    // An error status is kept as it is and does not trigger a reload.
    if (status == StatusError)
        return {status};
    if (reloadCount > maximumReloads)
        return {StatusError};
    // A stop asks the host to reload and clears the stall count, so the reopened stream gets the
    // full stall allowance.
    stallTicks = 0;
    ++reloadCount;
    return {status, true};
}

QVariantMap PlayerControls::tick(int status, bool playing, bool buffering, double duration)
{
    const int oldTicks = m_stallTicks;
    const int oldReloads = m_reloadCount;
    const TickResult result
            = step(m_stallTicks, m_reloadCount, status, playing, buffering, duration);
    // The counters are compared before and after so QML is notified only when a tick moved them.
    if (oldTicks != m_stallTicks || oldReloads != m_reloadCount)
        emit countersChanged();
    return {{QStringLiteral("status"), result.status}, {QStringLiteral("reload"), result.reload}};
}

QString PlayerControls::timeFormat() const
{
    return service<UtilRepository>().getTimeFormat();
}

QString PlayerControls::programTime(const QString &epochSeconds) const
{
    return service<UtilRepository>().getProgramTime(epochSeconds);
}

QString PlayerControls::durationText(double seconds)
{
    // Negative durations are clamped to 0 before being truncated to whole seconds.
    return UtilRepository::getTimeStrFromSeconds(qint64(std::max(0.0, seconds)));
}

namespace {

QString episodeKey(const QVariantMap &item, const char *separator)
{
    // The separator differs by use: seriesId "7" with id "12" becomes "7-12" for the watched mark
    // and "7:12" for the resume entry.
    return item.value(QStringLiteral("seriesId")).toString() + QLatin1String(separator)
            + item.value(QStringLiteral("id")).toString();
}

} // namespace

void PlayerControls::markWatched(const QString &kind, const QVariantMap &item)
{
    const QString id = item.value(QStringLiteral("id")).toString();
    if (id.isEmpty())
        return;
    if (kind == QLatin1String("movie"))
        AppRoot::instance().content().watched(ContentsType::movie, id);
    else if (kind == QLatin1String("episod"))
        AppRoot::instance().episodes().watched(episodeKey(item, "-"));
}

void PlayerControls::removeFromContinueWatch(const QString &kind, const QVariantMap &item)
{
    const QString id = item.value(QStringLiteral("id")).toString();
    if (kind == QLatin1String("movie") && !id.isEmpty())
        AppRoot::instance().content().removeFromContinueMovies(id);
}

PlayerControls::ContinueAction PlayerControls::continueAction(bool movie, qint64 position,
                                                              qint64 duration)
{
    // Examples: position 5 does nothing; 100 of 3600 saves; a movie at 3590 of 3600 is forgotten,
    // while an episode there is left as it is.
    if (position <= 10)
        return ContinueAction::Nothing;
    if (duration - position > 30)
        return ContinueAction::Save;
    return movie ? ContinueAction::Remove : ContinueAction::Nothing;
}

void PlayerControls::saveContinueWatching(const QString &kind, const QVariantMap &item,
                                          double position, double duration)
{
    const bool movie = kind == QLatin1String("movie");
    if (!movie && kind != QLatin1String("episod"))
        return;
    const QString id = item.value(QStringLiteral("id")).toString();
    if (id.isEmpty())
        return;
    // Truncated to whole seconds. Save needs p > 10 and d - p > 30, so d is at least 42 and the
    // ratio p / d never divides by zero.
    const qint64 p = qint64(position);
    const qint64 d = qint64(duration);
    switch (continueAction(movie, p, d)) {
    case ContinueAction::Nothing:
        break;
    case ContinueAction::Save:
        if (movie)
            AppRoot::instance().content().addToContinueMovies(id, double(p) / double(d));
        else
            AppRoot::instance().episodes().addToContinueEpisods(episodeKey(item, ":"),
                                                                double(p) / double(d));
        break;
    case ContinueAction::Remove:
        AppRoot::instance().content().removeFromContinueMovies(id);
        break;
    }
}

QString PlayerControls::resumeText(qint64 seconds)
{
    // Example: 3723 gives 1 h, 2 min and 3 s, so "01:02:03"; 425 has no hours and gives "07:05".
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 rest = seconds % 60;
    QString text;
    if (hours != 0)
        text = QStringLiteral("%1:").arg(hours, 2, 10, QLatin1Char('0'));
    return text
            + QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10,
                                                                                QLatin1Char('0'));
}

void PlayerControls::selectEpisode(int index)
{
    // Negative indices are ignored.
    if (index >= 0)
        AppRoot::instance().episodes().selectEpisod(false, index);
}
