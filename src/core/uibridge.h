#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

// What the layers below the interface need from it: dialogs, toasts and the busy indicator.
// The interface implements it and installs it at start-up; until then (and in tests without a
// window) the calls do nothing.
class UiBridge
{
public:
    virtual ~UiBridge() = default;

    virtual void showToast(const QString &message, int bottomPadding = -1, int width = 300) = 0;
    virtual void showYesNo(const QString &title, const QString &message,
                           std::function<void()> onYes, std::function<void()> onNo = {},
                           bool showNo = true) = 0;
    virtual void showProgressing() = 0;
    virtual void hideProgressing() = 0;
    // The PIN prompt; onSuccess runs after a correct PIN.
    virtual void showLockAlert(std::function<void()> onSuccess) = 0;
    // The track-choice dialog of the player: a title, its size in logical pixels, the offered
    // tracks (maps with "id", "title", "language" and "label", the text to list), the entry
    // marked at first (-1: none). onChosen gets the index confirmed with OK; CANCEL calls
    // nothing. Shows nothing by default.
    virtual void showTrackChoice(const QString &title, const QVariantList &tracks, int selected,
                                 int width, int height, std::function<void(int)> onChosen);

    static UiBridge *current();
    static void install(UiBridge *bridge);
};
