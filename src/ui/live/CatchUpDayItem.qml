import QtQuick
import Qavora.Ui

// A day of the guide: weekday name over the short date; amber when selected.
Item {
    id: item
    required property var day
    property bool isSelected: false
    readonly property bool hovered: mouse.containsMouse
    signal tap
    implicitHeight: 64

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: 6
        color: item.hovered ? Theme.white24 : Theme.white12
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        spacing: 2
        Text {
            text: item.day.weekday
            textFormat: Text.PlainText
            font: AppFonts.sized(AppFonts.titleMedium, 17)
            color: item.isSelected ? Theme.amber : "white"
        }
        Text {
            text: item.day.date
            textFormat: Text.PlainText
            font: AppFonts.bodyMedium
            color: item.isSelected ? Theme.amber : "white"
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: item.tap()
    }
}
