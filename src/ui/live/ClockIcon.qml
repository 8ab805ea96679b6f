import QtQuick
import Qavora.Ui

// A small clock face: the programme or channel can be watched again.
Item {
    id: clock
    property color color: "white"
    implicitWidth: 16
    implicitHeight: 16
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1.5
        border.color: clock.color
    }
    Rectangle {
        x: clock.width / 2 - 0.75; y: clock.height * 0.22
        width: 1.5; height: clock.height * 0.3
        color: clock.color
    }
    Rectangle {
        x: clock.width / 2 - 0.75; y: clock.height / 2 - 0.75
        width: clock.width * 0.28; height: 1.5
        color: clock.color
    }
}
