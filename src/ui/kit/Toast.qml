import QtQuick
import Qavora.Ui

// A short floating message, shown for one second.
Rectangle {
    id: toast
    objectName: "toast"
    property string message
    property real bottomPadding: -1
    property real toastWidth: 300

    width: toastWidth
    height: label.implicitHeight + 30
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.3)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - (bottomPadding >= 0 ? bottomPadding : parent.height / 2 - 30) : 0
    visible: false

    function show(text, padding, width) {
        message = text
        bottomPadding = padding
        toastWidth = width > 0 ? width : 300
        visible = true
        timer.restart()
    }

    Text {
        id: label
        anchors.centerIn: parent
        width: parent.width - 30
        text: toast.message
        color: "white"
        font: AppFonts.bodyLarge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }
    Timer {
        id: timer
        interval: 1000
        onTriggered: toast.visible = false
    }
}
