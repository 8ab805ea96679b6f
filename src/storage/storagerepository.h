#pragma once

#include "core/contentstype.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>

class Box;

// The only gateway to stored data: the core box (settings, device, back-end answers) and the
// box of the selected playlist (catalogue cache, personal lists). Every value is text; lists
// are stored joined with ",".
//
// Nothing fails outward. Reading from a box that is not open reads as an absent key, writing to
// it is refused; both print one diagnostic line.
class StorageRepository
{
public:
    StorageRepository() = default;

    // Opens the core box in the store's home. False when it cannot be opened.
    QCoro::Task<bool> initCoreStorage();
    // The box name of a playlist.
    QString setBoxName(const QString &playlistId) const;
    // Opens the playlist's box and makes it the current playlist box. The previously current
    // playlist box is closed. On failure no playlist box is current.
    QCoro::Task<bool> initDataStroage(const QString &playlistId);
    // Opens the playlist's box and closes it again (deleting a playlist does this). Leaves the
    // current playlist box alone.
    QCoro::Task<bool> openAndCloseDataStorage(const QString &playlistId);

    QString getCoreData(const QString &key, const QString &defaultVal = {}) const;
    bool saveCoreData(const QString &key, const QString &value);

    // Playlist box. An absent key reads as the empty text.
    QString getStringData(const QString &key) const;
    bool saveStringData(const QString &key, const QString &value);
    // The stored text split at ","; absent or empty gives one empty text.
    QStringList getListData(const QString &key) const;
    bool saveListData(const QString &key, const QStringList &list);

    // The kind's list; empty for an absent or empty value and for kinds without such a list.
    QStringList getFavoriteContents(ContentsType type) const;
    QStringList getWatchedContents(ContentsType type) const;
    QStringList getLockedCategories(ContentsType type) const;

    bool hasCoreBox() const;
    bool hasPlaylistBox() const;
    std::shared_ptr<Box> coreBox() const { return m_core; }
    std::shared_ptr<Box> playlistBox() const { return m_playlist; }

    // Blocks until every write made so far reached the disk.
    void flush();

private:
    QString read(const std::shared_ptr<Box> &box, const QString &key, const QString &fallback,
                 const char *operation) const;
    bool write(const std::shared_ptr<Box> &box, const QString &key, const QString &value,
               const char *operation);
    QStringList typedList(const QString &key, const char *operation) const;

    std::shared_ptr<Box> m_core;
    std::shared_ptr<Box> m_playlist;
    QString m_requestedPlaylistBox;
    quint64 m_playlistRequest = 0;
};
