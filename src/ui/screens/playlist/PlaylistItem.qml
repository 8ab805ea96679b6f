import QtQuick
import Qavora.Ui

// One playlist tile, or the add tile. Its looks follow the mouse and the connection.
Item {
    id: item
    property var playlist
    property bool isConnected: false
    property bool isAddTile: false
    readonly property bool hovered: mouse.containsMouse
    signal hover
    signal tap

    height: 130

    Item {
        anchors.fill: parent
        anchors.margins: item.hovered ? 0 : 5
        BoxShadow { anchors.fill: parent; size: 2; radius: 8 }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Qt.rgba(0x59 / 255, 0x1A / 255, 0x72 / 255, item.hovered ? 0.5 : 0.7)
            border.width: 2
            border.color: item.isConnected ? Theme.amber : item.hovered ? "white" : "transparent"
        }
        Column {
            visible: !item.isAddTile
            anchors { fill: parent; margins: 10 }
            spacing: 5
            Text {
                width: parent.width
                text: item.playlist ? item.playlist.name : ""
                font: AppFonts.sized(AppFonts.titleMedium, 20)
                color: "white"
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width
                text: !item.playlist ? "" : item.playlist.isProtected ? qsTrId("protected") : item.playlist.url
                font: AppFonts.bodyLarge
                color: "white"
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }
        Rectangle {
            visible: item.isConnected
            anchors { left: parent.left; bottom: parent.bottom; margins: 10 }
            width: badge.implicitWidth + 16
            height: badge.implicitHeight + 6
            radius: height / 2
            color: "#448AFF"
            Text {
                id: badge
                anchors.centerIn: parent
                text: "Connected"
                font.pixelSize: 10
                color: "white"
            }
        }
        Column {
            visible: item.isAddTile
            anchors.centerIn: parent
            spacing: 10
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40; height: 40; radius: 20
                color: Qt.rgba(0x59 / 255, 0x1A / 255, 0x72 / 255, 0.5)
                Text { anchors.centerIn: parent; text: "+"; color: "white"; font.pixelSize: 30 }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("add_playlist")
                font: AppFonts.bodyLarge
                color: "white"
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: item.hover()
        onClicked: item.tap()
    }
}
