#pragma once

#include "core/playlistmodel.h"

#include <optional>

enum class PlayListProcessStatus { INIT, SELECTED, UPDATED };

// The device's playlists and the one in use. Immutable; changed by copying.
struct PlayListState
{
    PlayListProcessStatus status = PlayListProcessStatus::INIT;
    // None until the start sequence publishes a list; observers read none as empty.
    std::optional<QList<PlayListPtr>> playlists;
    std::optional<QString> selectedPlaylistId;

    QList<PlayListPtr> playlistsOrEmpty() const { return playlists.value_or(QList<PlayListPtr>()); }

    // Records are compared as the same record (by identity), not by content.
    bool operator==(const PlayListState &other) const
    {
        return status == other.status && playlists == other.playlists
                && selectedPlaylistId == other.selectedPlaylistId;
    }
};
