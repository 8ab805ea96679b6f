import QtQuick
import Qavora.Ui

// What a player shows when its stream does not play: a dark screen with a no-signal picture.
Rectangle {
    id: view
    property bool compact: false
    color: "black"
    Image {
        anchors.centerIn: parent
        width: Math.min(400, view.width * 0.8)
        height: width * 0.6
        source: "qrc:/assets/images/no_signal.svg"
        sourceSize: Qt.size(800, 480)
        fillMode: Image.PreserveAspectFit
    }
}
