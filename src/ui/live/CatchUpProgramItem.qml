import QtQuick
import Qavora.Ui

// A programme of the selected day: start time, live mark or archive clock, title and up to
// three lines of description.
Item {
    id: item
    required property var program
    property bool isSelected: false
    property bool isLive: false
    readonly property bool hovered: mouse.containsMouse
    signal tap
    implicitHeight: Math.max(70, body.implicitHeight + 16)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: 6
        color: item.hovered ? Theme.white24 : Theme.white12
        border.width: item.isSelected ? 2 : 0
        border.color: Theme.amber
    }
    Text {
        id: time
        x: 14
        y: 12
        width: 90
        text: item.program.time
        textFormat: Text.PlainText
        font: AppFonts.sized(AppFonts.titleMedium, 16)
        color: "white"
    }
    Column {
        id: body
        x: time.x + time.width + 10
        y: 10
        width: item.width - x - 14
        spacing: 4
        Row {
            spacing: 8
            width: parent.width
            LiveMarkWidget { id: live; visible: item.isLive }
            ClockIcon {
                id: clock
                visible: !item.isLive && item.program.hasArchive
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                width: parent.width - (live.visible ? live.width + 8 : 0) - (clock.visible ? clock.width + 8 : 0)
                text: item.program.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: AppFonts.sized(AppFonts.titleMedium, 16)
                color: "white"
            }
        }
        Text {
            width: parent.width
            text: item.program.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font: AppFonts.bodyMedium
            color: Theme.inactiveText
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: item.tap()
    }
}
