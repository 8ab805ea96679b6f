/*
 * Implements PlayerRepository in two halves. Personal-list edits all go through rewrite(), which
 * reads a stored string, applies a PersonalLists edit and writes only when the text changed. The
 * playback half builds panel stream addresses from the process values, filters a player's tracks
 * into a choice dialog shown through UiBridge, steps volume and position, and reads stored
 * settings with a fixed default for each missing or unreadable value.
 */
#include "playerrepository.h"

#include "core/models/panelstreamaddress.h"
#include "core/models/programmodel.h"
#include "core/processvalues.h"
#include "core/uibridge.h"
#include "l10n/applocalizations.h"
#include "l10n/utilrepository.h"
#include "mpvplayer.h"
#include "storage/personallists.h"
#include "storage/storagekeys.h"
#include "storage/storagerepository.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

PlayerRepository::PlayerRepository(std::shared_ptr<StorageRepository> storage)
    : m_storage(std::move(storage))
{ }

bool PlayerRepository::rewrite(const QString &key,
                               const std::function<QString(const QString &)> &edit)
{
    // Fails without a key, a storage or an open playlist box.
    if (key.isEmpty() || !m_storage || !m_storage->hasPlaylistBox())
        return false;
    const QString stored = m_storage->getStringData(key);
    const QString changed = edit(stored);
    // Counts as success: adding an id already in the watched list changes nothing and writes
    // nothing.
    if (changed == stored)
        return true; // nothing to write
    return m_storage->saveStringData(key, changed);
}

QCoro::Task<bool> PlayerRepository::liked(ContentsType type, QString id)
{
    // The lambda captures id by reference; rewrite() runs it before co_return, while the
    // coroutine's copy of id is still alive.
    co_return rewrite(StorageKeys::favorites(type),
                      [&id](const QString &stored) { return PersonalLists::toggled(stored, id); });
}

QCoro::Task<bool> PlayerRepository::watched(ContentsType type, QString id)
{
    co_return rewrite(StorageKeys::watched(type), [&id](const QString &stored) {
        return PersonalLists::withWatched(stored, id);
    });
}

QCoro::Task<bool> PlayerRepository::saveToContinueWatching(ContentsType type, QString id,
                                                           double share)
{
    // NaN or infinity is refused before it can reach storage.
    if (!std::isfinite(share))
        co_return false; // a broken duration must not end up in the list
    // Episodes have their own list; every other kind goes to the movies' list.
    const QString &key = type == ContentsType::episod ? StorageKeys::continueWatchEpisods
                                                      : StorageKeys::continueWatchMovies;
    co_return rewrite(key, [&](const QString &stored) {
        return PersonalLists::withResume(stored, id, share);
    });
}

QCoro::Task<bool> PlayerRepository::removeFromContinueWatching(QString id)
{
    // Only the movies' list is touched.
    co_return rewrite(StorageKeys::continueWatchMovies, [&id](const QString &stored) {
        return PersonalLists::withoutResume(stored, id);
    });
}

// The playback half.

namespace {

const QString subtitleEnabledKey = QStringLiteral("subtitle-enabled");
const QString subtitleSizeKey = QStringLiteral("subtitle-size");
const QString subtitleColorKey = QStringLiteral("subtitle-color");
const QString subtitleBackgroundKey = QStringLiteral("subtitle-background-color");
const QString pipPositionKey = QStringLiteral("pip-position");
const QString pipSizeKey = QStringLiteral("pip-size");

constexpr double defaultSubtitleSize = 40;
constexpr QRgb defaultSubtitleColor = 0xffffffff; // opaque white
constexpr QRgb defaultSubtitleBackground = 0xdd000000; // black, alpha 221
constexpr int defaultPipPosition = 0;
constexpr double defaultPipSize = 400;

// seekStep is in seconds; volumeStep is in the player's volume units.
constexpr double seekStep = 10;
constexpr double volumeStep = 10;
constexpr int trackDialogWidth = 400;

} // namespace

QString PlayerRepository::setting(const QString &key) const
{
    // Without storage every getter below falls back to its default.
    return m_storage ? m_storage->getCoreData(key) : QString();
}

QString PlayerRepository::getPlayUrl(const QString &type, const QString &id,
                                     const QString &extension) const
{
    const ProcessValues &values = processValues();
    // type "live" with extension "mp4" still gives "ts".
    const QString suffix = type == QLatin1String("live") ? QStringLiteral("ts") : extension;
    return PanelStreamAddress::stream(values.panelBaseUrl, type, values.panelUsername,
                                      values.panelPassword, id, suffix);
}

QString PlayerRepository::getProgramPlayUrl(const QString &streamId,
                                            const ProgramModel &program) const
{
    const ProcessValues &values = processValues();
    // Both timestamps are seconds kept as text; a non-numeric value reads as 0.
    const qint64 start = program.startTimestamp.trimmed().toLongLong();
    const qint64 stop = program.stopTimestamp.trimmed().toLongLong();
    // The panel expects its own wall-clock time of the start, and whole minutes truncated
    // toward zero.
    const QDateTime panelStart = QDateTime::fromSecsSinceEpoch(start - values.panelTimeOffset);
    // start 7200, stop 10799, offset 3600 gives a panel start 3600 s after the epoch and 3599 / 60
    // = 59 minutes.
    return PanelStreamAddress::timeshift(values.panelBaseUrl, values.panelUsername,
                                         values.panelPassword, streamId, panelStart,
                                         int((stop - start) / 60));
}

PlayerRepository::TrackOffer PlayerRepository::offerTracks(const MediaTrackList &tracks,
                                                           const QString &currentId)
{
    TrackOffer offer;
    for (const MediaTrack &track : tracks) {
        // A real track with neither language nor title cannot be told apart from the others.
        if (track.isPseudo() || !track.language.isEmpty() || !track.title.isEmpty())
            offer.tracks.append(track);
    }
    // selected stays -1 when the current track is not among those offered.
    for (qsizetype i = 0; i < offer.tracks.size(); ++i) {
        if (offer.tracks.at(i).id == currentId) {
            offer.selected = int(i);
            break;
        }
    }
    return offer;
}

int PlayerRepository::trackDialogHeight(int offeredCount)
{
    // 3 tracks give 350; 8 or more reach the cap of 600.
    return std::min(200 + 50 * offeredCount, 600);
}

QString PlayerRepository::trackLabel(const MediaTrack &track)
{
    // The pseudo ids are checked before any title or language.
    if (track.id == MediaTrack::noId)
        return QStringLiteral("OFF");
    if (track.id == MediaTrack::autoId)
        return QStringLiteral("AUTO");
    if (!track.title.isEmpty())
        return track.title.toUpper();
    if (!track.language.isEmpty())
        return track.language.toUpper();
    return QStringLiteral("UNKNOWN");
}

void PlayerRepository::chooseTrack(MpvPlayer *player, bool subtitles,
                                   std::function<void(const MediaTrack &)> onChosen) const
{
    if (!player)
        return;
    const MediaTrackList &tracks = subtitles ? player->subtitleTracks() : player->audioTracks();
    const bool hasRealTrack
            = std::any_of(tracks.cbegin(), tracks.cend(),
                          [](const MediaTrack &track) { return !track.isPseudo(); });
    // Only pseudo tracks means nothing to choose, so a toast replaces the dialog.
    if (!hasRealTrack) {
        UtilRepository::showToast(AppLocalizations::text(subtitles ? "no_subtitle" : "no_audio"));
        return;
    }
    const TrackOffer offer
            = offerTracks(tracks, subtitles ? player->subtitleTrack() : player->audioTrack());
    UiBridge *bridge = UiBridge::current();
    // Without a bridge nothing is shown and onChosen is never called.
    if (!bridge)
        return;
    QVariantList entries;
    for (const MediaTrack &track : offer.tracks)
        entries.append(QVariantMap {{QStringLiteral("id"), track.id},
                                    {QStringLiteral("title"), track.title},
                                    {QStringLiteral("language"), track.language},
                                    {QStringLiteral("label"), trackLabel(track)}});
    bridge->showTrackChoice(AppLocalizations::text(subtitles ? "subtitle" : "audio_track"), entries,
                            offer.selected, trackDialogWidth,
                            trackDialogHeight(int(offer.tracks.size())),
                            [tracks = offer.tracks, onChosen = std::move(onChosen)](int index) {
                                if (index >= 0 && index < tracks.size() && onChosen)
                                    onChosen(tracks.at(index));
                            });
}

void PlayerRepository::setSubtitle(MpvPlayer *player,
                                   std::function<void(const MediaTrack &)> onChosen) const
{
    chooseTrack(player, true, std::move(onChosen));
}

void PlayerRepository::setAutioTrack(MpvPlayer *player,
                                     std::function<void(const MediaTrack &)> onChosen) const
{
    chooseTrack(player, false, std::move(onChosen));
}

void PlayerRepository::volumUp(MpvPlayer *player) const
{
    // No clamping here.
    if (player)
        player->setVolume(player->volume() + volumeStep);
}

void PlayerRepository::volumDown(MpvPlayer *player) const
{
    if (player)
        player->setVolume(player->volume() - volumeStep);
}

double PlayerRepository::seekForwardTarget(double position, double duration)
{
    // position 50 of 100 gives 60; position 95 gives 100, since 90 < 95.
    return duration - seekStep >= position ? position + seekStep : duration;
}

double PlayerRepository::seekBackTarget(double position)
{
    // position 25 gives 15; position 4 gives 0.
    return position >= seekStep ? position - seekStep : 0.0;
}

void PlayerRepository::seekForward(MpvPlayer *player) const
{
    if (player)
        player->seek(seekForwardTarget(player->position(), player->duration()));
}

void PlayerRepository::seekPreview(MpvPlayer *player) const
{
    if (player)
        player->seek(seekBackTarget(player->position()));
}

bool PlayerRepository::getSubtitleEnabled() const
{
    const QString stored = setting(subtitleEnabledKey);
    // Never saved means enabled; any stored value other than "1" means disabled.
    return stored.isEmpty() || stored == QLatin1String("1");
}

double PlayerRepository::getSubtitleSize() const
{
    bool ok = false;
    const double size = setting(subtitleSizeKey).toDouble(&ok);
    // Non-numbers and infinite or NaN values fall back to the default.
    return ok && std::isfinite(size) ? size : defaultSubtitleSize;
}

QColor PlayerRepository::getSubtitleColor(bool background) const
{
    bool ok = false;
    // The 32-bit ARGB value; a signed form of the same bits reads the same.
    const qlonglong stored
            = setting(background ? subtitleBackgroundKey : subtitleColorKey).toLongLong(&ok);
    if (!ok)
        return QColor::fromRgba(background ? defaultSubtitleBackground : defaultSubtitleColor);
    // Signed and unsigned text give the same bits: "-16777216" and "4278190080" both become
    // 0xff000000, opaque black.
    return QColor::fromRgba(QRgb(quint32(stored)));
}

int PlayerRepository::getPicturePostion() const
{
    bool ok = false;
    const int position = setting(pipPositionKey).toInt(&ok);
    // An unreadable stored value falls back to position 0.
    return ok ? position : defaultPipPosition;
}

double PlayerRepository::getPictureSize() const
{
    bool ok = false;
    const double size = setting(pipSizeKey).toDouble(&ok);
    // Non-numbers and infinite or NaN values fall back to the default.
    return ok && std::isfinite(size) ? size : defaultPipSize;
}
