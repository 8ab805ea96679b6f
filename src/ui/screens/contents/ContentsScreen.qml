import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The contents host: live channels, movies or series under one top bar.
FocusScope {
    id: screen
    objectName: "contentsScreen"
    focus: true
    // Keys go to the screen on top of the stack.
    StackView.onActivated: forceActiveFocus()
    property string contentType: "channel"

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
        id: header
        width: parent.width
        title: qsTrId(screen.contentType === "channel" ? "live_tv"
                      : screen.contentType === "movie" ? "movies" : "series")
        onBack: screen.close()
    }
    PlaylistNoContentView {
        anchors.centerIn: parent
        onChangePlaylist: ApplicationWindow.window.screenStack.push(
                              "qrc:/Qavora/Ui/PlaylistScreen.qml")
    }
}
