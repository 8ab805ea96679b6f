import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The player for movies, episodes and local files.
FocusScope {
    id: screen
    objectName: "playerScreen"
    focus: true
    // Keys go to the screen on top of the stack.
    StackView.onActivated: forceActiveFocus()
    property string contentType: "file"
    property string filePath

    function close() {
        const stack = ApplicationWindow.window.screenStack
        if (stack.currentItem === screen)
            stack.pop()
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Escape && !event.isAutoRepeat) {
            event.accepted = true
            close()
        }
    }
    Component.onCompleted: forceActiveFocus()

    Rectangle { anchors.fill: parent; color: "black" }
    Text {
        anchors.centerIn: parent
        text: screen.filePath
        color: "white"
        textFormat: Text.PlainText
    }
}
