import QtQuick
import Qavora.Ui
import Qavora.Playback

// Under the seek bar: position and duration, or for a live channel the progress of the
// running guide entry.
Item {
    id: line
    property string kind: "movie"
    property MpvPlayer player: null
    property var currentEntry: null
    property real nowSeconds: 0
    property string videoSizeText: ""
    readonly property real start: currentEntry ? Number(currentEntry.startTimestamp) : 0
    readonly property real stop: currentEntry ? Number(currentEntry.stopTimestamp) : 0
    readonly property bool inEntry: currentEntry !== null && start <= nowSeconds && nowSeconds <= stop
    height: kind !== "channel" ? 26 : (currentEntry === null ? 30 : (inEntry ? 30 : 3))

    Item {
        anchors.fill: parent
        visible: line.kind !== "channel"
        Text {
            objectName: "positionText"
            anchors.left: parent.left
            text: PlayerControls.durationText(line.player ? line.player.position : 0)
            color: "white"
            font: AppFonts.sized(AppFonts.titleMedium, 20)
        }
        Text {
            objectName: "durationText"
            anchors.right: parent.right
            text: PlayerControls.durationText(line.player ? line.player.duration : 0)
            color: "white"
            font: AppFonts.sized(AppFonts.titleMedium, 20)
        }
    }
    Column {
        anchors.fill: parent
        visible: line.kind === "channel" && line.currentEntry === null
        spacing: 4
        Row {
            spacing: 8
            PlayerLiveMark { }
            Text {
                text: line.videoSizeText
                color: "white"
                font: AppFonts.sized(AppFonts.bodyLarge, 15)
            }
        }
        Rectangle { width: line.width; height: 3; color: "white" }
    }
    Column {
        anchors.fill: parent
        visible: line.kind === "channel" && line.currentEntry !== null
        spacing: 4
        Rectangle {
            width: line.width
            height: 3
            color: line.inEntry ? Qt.rgba(1, 1, 1, 0.3) : "white"
            Rectangle {
                visible: line.inEntry
                height: 3
                color: "white"
                width: line.stop > line.start ? parent.width * (line.nowSeconds - line.start) / (line.stop - line.start) : 0
            }
        }
        Item {
            width: line.width
            height: 20
            visible: line.inEntry
            Text {
                text: line.currentEntry ? PlayerControls.programTime(String(line.currentEntry.startTimestamp)) : ""
                color: "white"
                font: AppFonts.bodyLarge
            }
            Text {
                anchors.right: parent.right
                text: line.currentEntry ? PlayerControls.programTime(String(line.currentEntry.stopTimestamp)) : ""
                color: "white"
                font: AppFonts.bodyLarge
            }
        }
    }
}
