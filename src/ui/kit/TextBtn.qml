import QtQuick
import Qavora.Ui

// A text-only button: amber when selected; larger and white when active.
Item {
    id: button
    property string text
    property bool isSelected: false
    property bool isActive: false
    signal tap
    signal hover

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        textFormat: Text.PlainText
        font: AppFonts.sized(AppFonts.titleMedium, button.isActive ? 20 : 18)
        color: button.isSelected ? Theme.amber : button.isActive ? "white" : Theme.inactiveText
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: button.hover()
        onClicked: button.tap()
    }
}
