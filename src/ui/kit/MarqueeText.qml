import QtQuick
import Qavora.Ui

// One line of text that scrolls sideways endlessly at 50 pixels per second when it does not
// fit, with faded edges.
Item {
    id: marquee
    property string text
    property font font: AppFonts.bodyLarge
    property color color: "white"
    property int horizontalAlignment: Text.AlignLeft
    property bool running: true
    readonly property bool overflows: measure.implicitWidth > width + 0.5
    readonly property real gap: 40

    implicitHeight: measure.implicitHeight
    clip: true

    Text {
        id: measure
        visible: !marquee.overflows
        width: marquee.width
        anchors.verticalCenter: parent.verticalCenter
        text: marquee.text
        font: marquee.font
        color: marquee.color
        textFormat: Text.PlainText
        horizontalAlignment: marquee.horizontalAlignment
        maximumLineCount: 1
    }

    Row {
        id: strip
        visible: marquee.overflows
        spacing: marquee.gap
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: 2
            Text {
                text: marquee.text
                font: marquee.font
                color: marquee.color
                textFormat: Text.PlainText
            }
        }
        NumberAnimation on x {
            running: marquee.overflows && marquee.running && marquee.visible
            loops: Animation.Infinite
            from: 0
            to: -(measure.implicitWidth + marquee.gap)
            duration: Math.max(1, (measure.implicitWidth + marquee.gap) / 50 * 1000)
        }
    }

    // Faded edges while scrolling.
    Rectangle {
        visible: marquee.overflows
        width: 12; height: parent.height
        anchors.left: parent.left
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.35) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        visible: marquee.overflows
        width: 12; height: parent.height
        anchors.right: parent.right
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.35) }
        }
    }
}
