/*
 * Wraps two boxes from BoxStore: the core box and the current playlist box. read and write route
 * every access through an open check and log one warning per refusal. initDataStroage switches the
 * current playlist box, using a request counter so only the latest of overlapping calls installs
 * its box. openAndCloseDataStorage opens a box only to close it again, unless it is or is about to
 * become the current one.
 */
#include "storagerepository.h"

#include "storage/box.h"
#include "storage/boxstore.h"
#include "storage/storagekeys.h"

#include <QDebug>

namespace {

const QString listSeparator = QStringLiteral(",");

bool isUsable(const std::shared_ptr<Box> &box)
{
    // A held pointer can outlive BoxStore::close elsewhere, so the box must also still be open.
    return box && box->isOpen();
}

} // namespace

QCoro::Task<bool> StorageRepository::initCoreStorage()
{
    if (isUsable(m_core))
        co_return true;
    const BoxOpenResult result = co_await BoxStore::openAsync(StorageKeys::coreBox);
    if (!result.box) {
        qWarning().noquote() << "Storage: the core box cannot be opened:" << result.error;
        co_return false;
    }
    m_core = result.box;
    co_return true;
}

QString StorageRepository::setBoxName(const QString &playlistId) const
{
    return StorageKeys::playlistBoxPrefix + playlistId;
}

QCoro::Task<bool> StorageRepository::initDataStroage(const QString &playlistId)
{
    // Lower-cased the same way BoxStore keys its names, so the name comparisons below ignore case.
    const QString name = setBoxName(playlistId).toLower();
    if (isUsable(m_playlist) && m_playlist->name() == name) {
        // The counter still advances, so an earlier call still awaiting its open sees it has been
        // superseded and leaves m_playlist alone.
        m_requestedPlaylistBox = name;
        ++m_playlistRequest;
        co_return true;
    }
    // For example, selecting A (request 1) and then B (request 2) before A's open ends makes A's
    // call return false when it resumes.
    const quint64 request = ++m_playlistRequest;
    m_requestedPlaylistBox = name;

    const BoxOpenResult result = co_await BoxStore::openAsync(name);

    if (request != m_playlistRequest) {
        // Another playlist was selected meanwhile; that request decides what is current.
        if (result.box && name != m_requestedPlaylistBox && result.box != m_playlist
            && result.box != m_core)
            BoxStore::close(name);
        co_return false;
    }

    // Installed even when null, so after a failure no playlist box is current.
    std::shared_ptr<Box> previous = std::exchange(m_playlist, result.box);
    // The previous box is closed unless the same box was reopened or it is the core box.
    if (previous && previous != m_playlist && previous != m_core)
        BoxStore::close(previous->name());
    if (!result.box) {
        qWarning().noquote() << "Storage: the playlist box cannot be opened:" << result.error;
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> StorageRepository::openAndCloseDataStorage(const QString &playlistId)
{
    const QString name = setBoxName(playlistId).toLower();
    // Closing a box that is current or being selected would take it away from that request.
    if ((isUsable(m_playlist) && m_playlist->name() == name) || name == m_requestedPlaylistBox)
        co_return true;
    const BoxOpenResult result = co_await BoxStore::openAsync(name);
    if (!result.box) {
        qWarning().noquote() << "Storage: the playlist box cannot be opened:" << result.error;
        co_return false;
    }
    // It may have been selected while it opened.
    if (result.box != m_playlist && name != m_requestedPlaylistBox)
        BoxStore::close(name);
    co_return true;
}

bool StorageRepository::hasCoreBox() const
{
    return isUsable(m_core);
}

bool StorageRepository::hasPlaylistBox() const
{
    return isUsable(m_playlist);
}

QString StorageRepository::read(const std::shared_ptr<Box> &box, const QString &key,
                                const QString &fallback, const char *operation) const
{
    if (!isUsable(box)) {
        qWarning("Storage: %s(\"%s\") before its box was opened", operation, qPrintable(key));
        return fallback;
    }
    // A present key that gives no text is logged apart from an absent one. Both return the
    // fallback.
    if (std::optional<QString> text = box->text(key))
        return *text;
    if (box->contains(key))
        qWarning("Storage: %s(\"%s\"): the stored value is not text", operation, qPrintable(key));
    return fallback;
}

bool StorageRepository::write(const std::shared_ptr<Box> &box, const QString &key,
                              const QString &value, const char *operation)
{
    if (!isUsable(box)) {
        qWarning("Storage: %s(\"%s\") before its box was opened", operation, qPrintable(key));
        return false;
    }
    if (!box->put(key, value)) {
        qWarning("Storage: %s: the key \"%s\" cannot be stored", operation, qPrintable(key));
        return false;
    }
    return true;
}

QString StorageRepository::getCoreData(const QString &key, const QString &defaultVal) const
{
    return read(m_core, key, defaultVal, "getCoreData");
}

bool StorageRepository::saveCoreData(const QString &key, const QString &value)
{
    return write(m_core, key, value, "saveCoreData");
}

QString StorageRepository::getStringData(const QString &key) const
{
    return read(m_playlist, key, QString(), "getStringData");
}

bool StorageRepository::saveStringData(const QString &key, const QString &value)
{
    return write(m_playlist, key, value, "saveStringData");
}

QStringList StorageRepository::getListData(const QString &key) const
{
    // Splitting keeps empty entries, so "" gives one empty text and ",a" gives "", "a".
    return read(m_playlist, key, QString(), "getListData").split(listSeparator);
}

bool StorageRepository::saveListData(const QString &key, const QStringList &list)
{
    return write(m_playlist, key, list.join(listSeparator), "saveListData");
}

QStringList StorageRepository::typedList(const QString &key, const char *operation) const
{
    // An empty key comes from a kind without such a list, so there is no read and no warning.
    if (key.isEmpty())
        return {};
    const QString stored = read(m_playlist, key, QString(), operation);
    // Unlike getListData, an empty stored value gives an empty list rather than one empty entry.
    if (stored.isEmpty())
        return {};
    return stored.split(listSeparator);
}

QStringList StorageRepository::getFavoriteContents(ContentsType type) const
{
    return typedList(StorageKeys::favorites(type), "getFavoriteContents");
}

QStringList StorageRepository::getWatchedContents(ContentsType type) const
{
    return typedList(StorageKeys::watched(type), "getWatchedContents");
}

QStringList StorageRepository::getLockedCategories(ContentsType type) const
{
    return typedList(StorageKeys::lockedCategories(type), "getLockedCategories");
}

void StorageRepository::flush()
{
    if (isUsable(m_core))
        m_core->flush();
    if (isUsable(m_playlist))
        m_playlist->flush();
}
