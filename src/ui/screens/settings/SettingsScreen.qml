import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The settings screen.
FocusScope {
    id: screen
    objectName: "settingsScreen"
    focus: true
    // Keys go to the screen on top of the stack.
    StackView.onActivated: forceActiveFocus()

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

    HeaderView {
        width: parent.width
        title: qsTrId("settings")
        onBack: screen.close()
    }
}
