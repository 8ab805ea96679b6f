import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The settings screen. For now it offers the interface language; Enter or a click opens the
// language dialog, and the screen redraws in the new language when one is chosen.
FocusScope {
    id: screen
    objectName: "settingsScreen"
    focus: true
    // Keys go to the screen on top of the stack.
    StackView.onActivated: ApplicationWindow.window.screenActivated(screen)
    property int focusedEntry: -1

    function close() {
        const stack = ApplicationWindow.window.screenStack
        if (stack.currentItem === screen)
            stack.pop()
    }
    function openLanguage() {
        focusedEntry = 0
        ApplicationWindow.window.dialogs.showLanguage(null)
    }
    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        switch (event.key) {
        case Qt.Key_Escape: close(); break
        case Qt.Key_Down:
        case Qt.Key_Right:
        case Qt.Key_Tab: focusedEntry = 0; break
        case Qt.Key_Return:
        case Qt.Key_Enter: if (focusedEntry === 0) openLanguage(); break
        default: return
        }
        event.accepted = true
    }
    Component.onCompleted: forceActiveFocus()

    HeaderView {
        id: header
        width: parent.width
        title: qsTrId("settings")
        onBack: screen.close()
    }

    Rectangle {
        objectName: "setting_change_language"
        anchors { top: header.bottom; topMargin: 40; horizontalCenter: parent.horizontalCenter }
        width: 260
        height: 170
        radius: 10
        color: screen.focusedEntry === 0 || mouse.containsMouse ? Theme.focusedSurface : Theme.buttonSurface
        Column {
            anchors.centerIn: parent
            spacing: 15
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/assets/images/language.svg"
                sourceSize: Qt.size(64, 64)
            }
            Text {
                width: 240
                text: qsTrId("change_language")
                font: AppFonts.bodyLarge
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onEntered: screen.focusedEntry = 0
            onClicked: screen.openLanguage()
        }
    }
}
