#pragma once

#include "core/contentstype.h"
#include "mediatrack.h"

#include <QColor>
#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>

class MpvPlayer;
class ProgramModel;
class StorageRepository;

// The player's service: the personal lists it writes (favourites, watched marks and resume
// positions of the current playlist). Each operation yields true when the change was stored
// and false when it could not be (no playlist box open, a kind without that list).
// Its playback half builds the panel's play addresses, offers the track choice, steps the
// volume and the position of a player, and reads the subtitle and picture-in-picture settings.
class PlayerRepository
{
public:
    explicit PlayerRepository(std::shared_ptr<StorageRepository> storage);

    // Adds id to the kind's favourites, or removes it when it is there.
    QCoro::Task<bool> liked(ContentsType type, QString id);
    // Puts id in front of the kind's watched list unless it is there; never removes.
    QCoro::Task<bool> watched(ContentsType type, QString id);
    // Records a resume position: an episode's id is series id + ":" + episode id; any other
    // kind goes to the movies' list.
    QCoro::Task<bool> saveToContinueWatching(ContentsType type, QString id, double share);
    // Forgets a movie's resume position.
    QCoro::Task<bool> removeFromContinueWatching(QString id);

    // The play address of a panel item: base/type/user/password/id.extension, where type is
    // "live" (always .ts), "movie" or "series". User name, password and id are percent-encoded
    // as path segments, so that "@", "/", "#" or a space in a password cannot change the address.
    QString getPlayUrl(const QString &type, const QString &id, const QString &extension) const;
    // The catch-up address of a past programme of a channel: its start in the panel's own
    // wall-clock time and its length in whole minutes.
    QString getProgramPlayUrl(const QString &streamId, const ProgramModel &program) const;

    // The track choice: a toast when the player has no real track of the kind, else the
    // dialog; onChosen gets the track the user confirmed.
    void setSubtitle(MpvPlayer *player, std::function<void(const MediaTrack &)> onChosen) const;
    void setAutioTrack(MpvPlayer *player, std::function<void(const MediaTrack &)> onChosen) const;

    // Steps of 10 from the last reported volume, unclamped (callers keep it within 0 to 200).
    void volumUp(MpvPlayer *player) const;
    void volumDown(MpvPlayer *player) const;
    // Ten seconds forward (at most to the end) or back (at least to the start).
    void seekForward(MpvPlayer *player) const;
    void seekPreview(MpvPlayer *player) const;

    bool getSubtitleEnabled() const;
    double getSubtitleSize() const;
    // The subtitle text colour, or with background set the colour behind it.
    QColor getSubtitleColor(bool background) const;
    int getPicturePostion() const;
    double getPictureSize() const;

    // The tracks the choice offers, in the player's order, and the entry of the current one.
    struct TrackOffer
    {
        MediaTrackList tracks;
        int selected = -1;
    };
    static TrackOffer offerTracks(const MediaTrackList &tracks, const QString &currentId);
    static int trackDialogHeight(int offeredCount);
    // The label of a track in the choice list, in capitals: OFF, AUTO, its title, its language,
    // or UNKNOWN.
    static QString trackLabel(const MediaTrack &track);
    static double seekForwardTarget(double position, double duration);
    static double seekBackTarget(double position);

protected:
    std::shared_ptr<StorageRepository> m_storage;

private:
    void chooseTrack(MpvPlayer *player, bool subtitles,
                     std::function<void(const MediaTrack &)> onChosen) const;
    QString setting(const QString &key) const;

    bool rewrite(const QString &key, const std::function<QString(const QString &)> &edit);
};
