#pragma once

#include "account/playliststate.h"

#include <QCoroTask>
#include <QObject>
#include <functional>

// Holds the device's playlists and the id of the playlist in use; the back-end client publishes
// into it and every playlist selection goes through it.
class PlayListBloc : public QObject
{
    Q_OBJECT
public:
    // The selection work (PlaylistRepository::select for a user's choice) for a playlist id.
    using Selector = std::function<QCoro::Task<>(const QString &playlistId)>;

    // Without a selector the registry's PlaylistRepository does the selection work.
    explicit PlayListBloc(Selector selector = {}, QObject *parent = nullptr);

    const PlayListState &state() const { return m_state; }

    // UpdatePlayList: the new list, status UPDATED, the selection unchanged.
    void updatePlayList(QList<PlayListPtr> playlists);
    // SelectPlayList: unless already done, runs the selection work and waits for it; then
    // records the id with status SELECTED on the state current at that moment.
    QCoro::Task<> selectPlayList(QString playlistId, bool alreadyDone);

signals:
    void stateChanged(const PlayListState &state);

private:
    void emitState(PlayListState next);

    Selector m_selector;
    PlayListState m_state;
};
