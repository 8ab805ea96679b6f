import QtQuick
import Qavora.Ui

// One programme row under the preview: start - stop, then the title on one line.
Item {
    id: row
    required property var program
    property bool isCurrent: false
    signal tap(var program)
    implicitHeight: 30
    readonly property bool hovered: mouse.containsMouse

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: row.hovered ? Theme.white12 : "transparent"
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 6
        width: parent.width - 12
        spacing: 10
        Text {
            id: times
            text: row.program.times
            textFormat: Text.PlainText
            font: AppFonts.sized(AppFonts.bodyMedium, 15)
            color: row.isCurrent ? Theme.amber : "white"
        }
        Text {
            width: parent.width - times.width - 10
            text: row.program.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: AppFonts.sized(AppFonts.bodyMedium, 15)
            color: row.isCurrent ? Theme.amber : "white"
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.tap(row.program)
    }
}
