import QtQuick

// One title-bar button; it never takes keyboard focus away from the screen.
Rectangle {
    id: button
    property url icon
    property color hoverColor
    signal clicked

    width: 46
    height: parent ? parent.height : 50
    color: mouse.pressed ? Qt.darker(hoverColor, 1.2) : mouse.containsMouse ? hoverColor : "transparent"

    Image {
        anchors.centerIn: parent
        source: button.icon
        sourceSize: Qt.size(14, 14)
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
