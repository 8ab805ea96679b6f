/*
 * Fixed names for storage: the core box, the prefix that turns a playlist id into a box name, and
 * the per-kind keys of the personal lists.
 */
#pragma once

#include "core/contentstype.h"

#include <QString>

// The names of the boxes and the keys of the personal lists.
namespace StorageKeys {

inline const QString coreBox = QStringLiteral("hive-qavora-box");
// StorageRepository::setBoxName prepends this, so playlist "42" lives in box "qavora-42".
inline const QString playlistBoxPrefix = QStringLiteral("qavora-");

inline const QString continueWatchMovies = QStringLiteral("continue-watch-movies");
inline const QString continueWatchEpisods = QStringLiteral("continue-watch-episods");

// The key of a kind's list; empty for the kinds that have none.
inline QString favorites(ContentsType type)
{
    // Kinds not listed get an empty key. StorageRepository::typedList turns an empty key into an
    // empty list without reading anything.
    switch (type) {
    case ContentsType::movie:
        return QStringLiteral("favorite-movies");
    case ContentsType::episod:
        return QStringLiteral("favorite-episods");
    case ContentsType::series:
        return QStringLiteral("favorite-series");
    case ContentsType::channel:
        return QStringLiteral("favorite-channels");
    default:
        return {};
    }
}

inline QString watched(ContentsType type)
{
    switch (type) {
    case ContentsType::movie:
        return QStringLiteral("watched-movies");
    case ContentsType::episod:
        return QStringLiteral("watched-episods");
    case ContentsType::series:
        return QStringLiteral("watched-series");
    case ContentsType::channel:
        return QStringLiteral("watched-channels");
    default:
        return {};
    }
}

// Only three kinds are listed here: episod, unlike in the other two maps, gets the empty key.
inline QString lockedCategories(ContentsType type)
{
    switch (type) {
    case ContentsType::movie:
        return QStringLiteral("locked-movies");
    case ContentsType::series:
        return QStringLiteral("locked-series");
    case ContentsType::channel:
        return QStringLiteral("locked-channels");
    default:
        return {};
    }
}

} // namespace StorageKeys
