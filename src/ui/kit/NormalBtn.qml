import QtQuick
import Qavora.Ui

// A text button with an optional leading picture. Hover changes only its looks.
Item {
    id: button
    required property string text
    property url icon
    property real faceWidth: 120
    property real faceHeight: 40
    property real radius: 4
    property color color: Qt.rgba(1, 1, 1, 0.12)
    property color shadowColor: Qt.rgba(1, 1, 1, 0.24)
    property real shadowSize: 2
    property font textStyle: AppFonts.sized(AppFonts.titleMedium, 15)
    readonly property bool hovered: mouse.containsMouse
    signal tap

    implicitWidth: faceWidth + 10
    implicitHeight: faceHeight + 10
    width: implicitWidth
    height: implicitHeight

    Item {
        id: face
        anchors.fill: parent
        anchors.margins: button.hovered ? 2 : 5
        BoxShadow {
            anchors.fill: parent
            color: button.shadowColor
            size: button.shadowSize
            radius: button.radius
        }
        Rectangle {
            anchors.fill: parent
            radius: button.radius
            color: button.color
            border.width: 1.5
            border.color: button.hovered ? "white" : "transparent"
        }
        Row {
            anchors.centerIn: parent
            spacing: 10
            Image {
                visible: button.icon.toString() !== ""
                source: button.icon
                sourceSize.height: button.faceHeight * 0.5
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: " " + button.text
                font: button.textStyle
                color: button.hovered ? Theme.amber : "white"
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tap()
    }
}
