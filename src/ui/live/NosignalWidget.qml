import QtQuick
import Qavora.Ui

// Shown over a channel that sends no picture: a screen of static with a crossed-out aerial.
Item {
    objectName: "noSignal"
    implicitWidth: 400
    implicitHeight: 240
    Rectangle {
        anchors.centerIn: parent
        width: 400; height: 240
        radius: 8
        color: "#222"
        border.color: Theme.white24
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: "No signal"
            textFormat: Text.PlainText
            font: AppFonts.sized(AppFonts.headlineMedium, 28)
            color: Theme.inactiveText
        }
    }
}
