import QtQuick
import Qavora.Ui

// The red "Live" badge.
Rectangle {
    objectName: "liveMark"
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 4
    color: Theme.errorRed
    Text {
        id: label
        anchors.centerIn: parent
        text: "Live"
        textFormat: Text.PlainText
        font: AppFonts.titleSmall
        color: "white"
    }
}
