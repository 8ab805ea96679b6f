#include "playerrepository.h"

#include "storage/personallists.h"
#include "storage/storagekeys.h"
#include "storage/storagerepository.h"

#include <cmath>

PlayerRepository::PlayerRepository(std::shared_ptr<StorageRepository> storage)
    : m_storage(std::move(storage))
{ }

bool PlayerRepository::rewrite(const QString &key,
                               const std::function<QString(const QString &)> &edit)
{
    if (key.isEmpty() || !m_storage || !m_storage->hasPlaylistBox())
        return false;
    const QString stored = m_storage->getStringData(key);
    const QString changed = edit(stored);
    if (changed == stored)
        return true; // nothing to write
    return m_storage->saveStringData(key, changed);
}

QCoro::Task<bool> PlayerRepository::liked(ContentsType type, QString id)
{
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
    if (!std::isfinite(share))
        co_return false; // a broken duration must not end up in the list
    const QString &key = type == ContentsType::episod ? StorageKeys::continueWatchEpisods
                                                      : StorageKeys::continueWatchMovies;
    co_return rewrite(key, [&](const QString &stored) {
        return PersonalLists::withResume(stored, id, share);
    });
}

QCoro::Task<bool> PlayerRepository::removeFromContinueWatching(QString id)
{
    co_return rewrite(StorageKeys::continueWatchMovies, [&id](const QString &stored) {
        return PersonalLists::withoutResume(stored, id);
    });
}
