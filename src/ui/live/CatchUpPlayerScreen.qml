import QtQuick
import QtQuick.Controls
import Qavora.Playback
import Qavora.Ui

// The catch-up player route: plays one archived programme on a player of its own; Escape
// closes it. Stands in until the channel player with its control bar takes this place.
FocusScope {
    id: screen
    objectName: "catchUpPlayerScreen"
    focus: true
    StackView.onActivated: forceActiveFocus()
    property string address

    MpvPlayer { id: ownPlayer }

    function close() {
        ownPlayer.stop()
        const stack = screen.ApplicationWindow.window.screenStack
        if (stack.currentItem === screen)
            stack.pop()
    }
    Keys.onPressed: (event) => {
        if (!event.isAutoRepeat && (event.key === Qt.Key_Escape || event.key === Qt.Key_Back)) {
            event.accepted = true
            close()
        }
    }
    Component.onCompleted: forceActiveFocus()

    LivePlayerView {
        anchors.fill: parent
        isPreview: false
        player: ownPlayer
        address: screen.address
        play: true
    }
}
