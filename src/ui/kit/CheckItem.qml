import QtQuick
import Qavora.Ui

// A labelled check box row.
Item {
    id: item
    property string label
    property bool isFocused: false
    property bool isChecked: false
    property color checkColor: Theme.amber
    signal tap

    implicitHeight: 50
    implicitWidth: 300

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 5; anchors.rightMargin: 5
        anchors.topMargin: 3; anchors.bottomMargin: 3
        radius: 6
        color: item.isFocused || mouse.containsMouse ? Qt.rgba(1, 1, 1, 0.24) : Qt.rgba(1, 1, 1, 0.10)
        border.width: 1
        border.color: item.isChecked ? item.checkColor : "transparent"

        MarqueeText {
            anchors { left: parent.left; leftMargin: 20; right: box.left; rightMargin: 20
                      verticalCenter: parent.verticalCenter }
            text: item.label
            font: AppFonts.bodyLarge
        }
        Rectangle {
            id: box
            width: 20; height: 20; radius: 3
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            color: item.isChecked ? item.checkColor : "transparent"
            border.width: 2
            border.color: item.isChecked ? item.checkColor : "white"
            Text {
                anchors.centerIn: parent
                visible: item.isChecked
                text: "\u2713"
                color: "black"
                font.pixelSize: 15
                font.bold: true
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: item.tap()
    }
}
