/*
 * Keeps the playlist state and publishes each change through emitState, which drops a state equal
 * to the current one. updatePlayList and selectPlayList each copy the current state, set the
 * status and one field, and emit.
 */
#include "playlistbloc.h"

#include "account/playlistrepository.h"
#include "core/serviceregistry.h"

PlayListBloc::PlayListBloc(Selector selector, QObject *parent)
    : QObject(parent)
    , m_selector(std::move(selector))
{ }

void PlayListBloc::emitState(PlayListState next)
{
    // The equality compares record pointers, so publishing the same records with the same status,
    // or selecting the same id twice, emits nothing.
    if (next == m_state)
        return;
    m_state = std::move(next);
    emit stateChanged(m_state);
}

void PlayListBloc::updatePlayList(QList<PlayListPtr> playlists)
{
    PlayListState next = m_state;
    next.status = PlayListProcessStatus::UPDATED;
    next.playlists = std::move(playlists);
    emitState(std::move(next));
}

QCoro::Task<> PlayListBloc::selectPlayList(QString playlistId, bool alreadyDone)
{
    if (!alreadyDone) {
        if (m_selector)
            co_await m_selector(playlistId);
        else
            co_await service<PlaylistRepository>().select(playlistId, false);
    }
    // The copy is taken after the await, so a list published while the selection work ran is kept.
    PlayListState next = m_state;
    next.status = PlayListProcessStatus::SELECTED;
    next.selectedPlaylistId = playlistId;
    emitState(std::move(next));
}
