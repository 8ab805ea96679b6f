import QtQuick
import Qavora.Ui

// The red "Live" badge of a running guide entry.
Rectangle {
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 4
    color: Theme.errorRed
    Text {
        id: label
        anchors.centerIn: parent
        text: "Live"
        color: "white"
        font: AppFonts.titleSmall
    }
}
