import QtQuick
import Qavora.Ui
import Qavora.Playback

// The picture of a player on black, letterboxed, with the subtitle text drawn in the user's
// style. With aspect43 the picture is fitted into a centred 4:3 box of the full height.
Item {
    id: video
    property MpvPlayer player: null
    property bool aspect43: false
    property bool subtitlesEnabled: true
    property real subtitleSize: 40
    property color subtitleColor: "white"
    property color subtitleBackground: Qt.rgba(0, 0, 0, 221 / 255)
    readonly property alias output: output

    Rectangle { anchors.fill: parent; color: "black" }

    VideoOutput {
        id: output
        objectName: "videoOutput"
        player: video.player
        anchors.centerIn: parent
        height: parent.height
        width: video.aspect43 ? Math.min(parent.width, parent.height * 1.33) : parent.width
    }

    Rectangle {
        id: subtitleBox
        objectName: "subtitleBox"
        visible: video.subtitlesEnabled && video.player !== null && subtitle.text.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 + parent.height * 0.06
        width: Math.min(subtitle.implicitWidth, video.width - 40) + 16
        height: subtitle.implicitHeight + 8
        radius: 4
        color: video.subtitleBackground
        Text {
            id: subtitle
            objectName: "subtitleText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, video.width - 40)
            text: video.player ? video.player.subtitleText : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: video.subtitleColor
            font: AppFonts.sized(AppFonts.titleMedium, Math.max(1, video.subtitleSize))
        }
    }
}
