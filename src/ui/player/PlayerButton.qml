import QtQuick
import Qavora.Ui

// A round icon button of the control bar. It never takes the keyboard focus: the keys stay
// with the bar.
Item {
    id: button
    property url icon
    property string glyph
    property real size: 44
    property real iconSize: size * 0.6
    property real rotationAngle: 0
    signal tap
    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: mouse.containsMouse ? Qt.rgba(1, 1, 1, 0.24) : "transparent"
    }
    Image {
        anchors.centerIn: parent
        visible: button.icon.toString().length > 0
        source: button.icon
        width: button.iconSize
        height: button.iconSize
        sourceSize: Qt.size(width * 2, height * 2)
        rotation: button.rotationAngle
        fillMode: Image.PreserveAspectFit
    }
    Text {
        anchors.centerIn: parent
        visible: button.icon.toString().length === 0
        text: button.glyph
        color: "white"
        font: AppFonts.sized(AppFonts.titleLarge, button.iconSize)
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tap()
    }
}
