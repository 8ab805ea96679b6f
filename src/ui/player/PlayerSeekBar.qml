import QtQuick
import Qavora.Ui
import Qavora.Playback

// The position within the duration; a click or a drag seeks.
Item {
    id: seekBar
    property MpvPlayer player: null
    readonly property real duration: player ? player.duration : 0
    readonly property real fraction: duration > 0 && player ? Math.min(1, player.position / duration) : 0
    property real dragFraction: -1
    readonly property real shown: dragFraction >= 0 ? dragFraction : fraction

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 4
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.3)
        Rectangle {
            width: parent.width * seekBar.shown
            height: parent.height
            radius: 2
            color: Theme.amber
        }
    }
    Rectangle {
        x: seekBar.width * seekBar.shown - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 14; height: 14; radius: 7
        color: Theme.amber
    }
    MouseArea {
        anchors.fill: parent
        function at(x) { return Math.max(0, Math.min(1, x / seekBar.width)) }
        onPressed: (mouse) => seekBar.dragFraction = at(mouse.x)
        onPositionChanged: (mouse) => { if (pressed) seekBar.dragFraction = at(mouse.x) }
        onReleased: (mouse) => {
            if (seekBar.player && seekBar.duration > 0)
                seekBar.player.seek(at(mouse.x) * seekBar.duration)
            seekBar.dragFraction = -1
        }
        onCanceled: seekBar.dragFraction = -1
    }
}
