import QtQuick
import Qavora.Playback
import Qavora.Ui

// Plays a live or catch-up address on a given player: opens it unless the player already plays
// it, and applies play or pause. Stands in the preview and full-screen places until the channel
// player with its control bar takes them.
Rectangle {
    id: view
    objectName: "livePlayerView"
    property MpvPlayer player
    property string address
    property bool play: true
    property bool isPreview: true
    signal clicked
    color: "black"

    function sync() {
        if (!player || address === "")
            return
        if (player.source !== address || (!player.playing && !player.paused))
            player.open(address)
        if (play)
            player.play()
        else
            player.pause()
    }
    onAddressChanged: sync()
    onPlayChanged: sync()
    onPlayerChanged: sync()
    Component.onCompleted: sync()

    VideoOutput {
        anchors.fill: parent
        player: view.player
    }
    NosignalWidget {
        anchors.centerIn: parent
        scale: Math.min(1, view.width / 500)
        visible: view.player !== null && view.player.hasError
    }
    MouseArea {
        anchors.fill: parent
        onClicked: view.clicked()
    }
}
