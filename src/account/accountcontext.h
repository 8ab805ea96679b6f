#pragma once

#include <QString>
#include <functional>

class ContentBloc;
class PlayListBloc;
class UserBloc;

// What the back-end client and playlist selection need from the interface tree: its state
// managers and a few actions. The interface fills it once at start-up; empty actions do nothing.
struct AccountContext
{
    PlayListBloc *playListBloc = nullptr;
    UserBloc *userBloc = nullptr;
    // Asked to load the selected playlist's catalogue and to empty it when the only playlist is
    // deleted, unless the two actions below are given in its place.
    ContentBloc *contentBloc = nullptr;
    // In place of ContentBloc.loadContents: "" loads the panel source, else the M3U address.
    std::function<void(const QString &m3uUrl)> loadContents;
    // In place of ContentBloc.clear.
    std::function<void()> clearContents;
    // Replaces every screen with the home screen.
    std::function<void()> goHome;
    // Shows the no-connection view; its reload button runs the action.
    std::function<void(std::function<void()> reload)> showNoConnectAlert;
};
