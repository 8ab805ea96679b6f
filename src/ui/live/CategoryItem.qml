import QtQuick
import Qavora.Ui

// A category as a list row (name and count) or a grid tile (name, divider, count and kind).
// The screen that owns it decides what a tap does (the lock prompt for adult titles).
Item {
    id: item
    required property string categoryId
    required property string title
    required property int itemCount
    property string type: "channel"
    property bool isSelected: false
    property bool isFocused: false
    property bool isGrid: false
    property color selectedColor: Theme.liveGreen
    property bool large: false
    readonly property bool hovered: mouse.containsMouse
    signal tap

    readonly property string displayName: categoryId === "all" ? qsTrId("all")
        : categoryId === "recent" ? qsTrId("recently_viewed")
        : categoryId === "continue-watching" ? qsTrId("resume_to_watch")
        : categoryId === "favorites" ? qsTrId("favorite") : title
    readonly property string kindText: (type === "channel" ? qsTrId("channels")
        : type === "movie" ? qsTrId("movies") : qsTrId("series")).toLowerCase()
    readonly property real textSize: (large ? 18 : 15) + (isSelected || hovered ? 2 : 0)

    Rectangle {
        id: face
        anchors.fill: parent
        anchors.margins: item.isGrid ? 6 : (item.hovered ? 1 : 3)
        radius: item.isGrid ? 10 : 6
        color: item.isFocused || item.hovered ? Theme.white24 : Theme.white12
        border.width: item.isSelected ? 2 : 0
        border.color: item.selectedColor

        // List style: name and count on one row.
        Row {
            visible: !item.isGrid
            anchors.verticalCenter: parent.verticalCenter
            x: 12
            width: parent.width - 24
            spacing: 8
            MarqueeText {
                width: parent.width - count.width - 8
                text: item.displayName
                running: item.isSelected || item.hovered
                font: AppFonts.sized(AppFonts.titleMedium, item.textSize)
            }
            Text {
                id: count
                text: item.itemCount
                textFormat: Text.PlainText
                font: AppFonts.sized(AppFonts.bodyMedium, item.textSize - 2)
                color: Theme.inactiveText
            }
        }

        // Grid style: a tile.
        Column {
            visible: item.isGrid
            anchors.verticalCenter: parent.verticalCenter
            x: 14
            width: parent.width - 28
            spacing: 8
            Row {
                width: parent.width
                spacing: 6
                MarqueeText {
                    width: parent.width - tileIcon.width - 6
                    text: item.displayName
                    running: item.isSelected || item.hovered
                    font: AppFonts.sized(AppFonts.titleMedium, item.textSize)
                }
                Image {
                    id: tileIcon
                    source: "qrc:/assets/images/image_connection.svg"
                    sourceSize.width: 48
                    width: 24; height: 24
                    fillMode: Image.PreserveAspectFit
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.white24 }
            Text {
                text: item.itemCount + " " + item.kindText
                textFormat: Text.PlainText
                font: AppFonts.sized(AppFonts.bodyMedium, item.textSize - 2)
                color: Theme.inactiveText
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: item.tap()
    }
}
