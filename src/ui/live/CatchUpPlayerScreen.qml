import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The catch-up player route: the channel player on a player of its own, playing the programme
// the content state has selected; its exit closes the route.
FocusScope {
    id: screen
    objectName: "catchUpPlayerScreen"
    focus: true
    // A dialog opened meanwhile (a question, the PIN prompt) keeps the keys.
    StackView.onActivated: if (!ApplicationWindow.window.popupHoldsKeys()) player.forceActiveFocus()
    property var channel: ({})

    function close() {
        const stack = screen.ApplicationWindow.window.screenStack
        if (stack.currentItem === screen)
            stack.pop()
    }

    ChannelPlayer {
        id: player
        anchors.fill: parent
        focus: true
        player: null
        type: "program"
        channel: screen.channel
        play: true
        disposePlayerOnExit: true
        isPreview: false
        onExit: screen.close()
    }
}
