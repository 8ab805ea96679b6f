import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The one application window: frameless, with our own title bar drawn by BackgroundWidget.
// Screens are pushed on the stack; start-up shows the window through the window-ready action.
ApplicationWindow {
    id: appWindow
    objectName: "appWindow"
    title: "Qavora"
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "#1a0824"
    visible: false
    font.family: "Roboto"

    // The large layout: wider than 1400 and taller than 900.
    readonly property bool isFullScreen: WindowShell.isFullScreen(width, height)
    readonly property alias screenStack: stack
    readonly property alias dialogs: dialogHost

    // Opens a screen by address (tests and tools reach screens directly this way).
    function pushForTest(url) {
        return stack.push(url)
    }

    // Whether a dialog or other popup holds the keys.
    function popupHoldsKeys() {
        for (let item = activeFocusItem; item; item = item.parent) {
            if (item === Overlay.overlay)
                return true
        }
        return false
    }

    // A screen that became the top of the stack takes the keys, unless a dialog opened meanwhile
    // (for example the home screen's own notices) holds them; the dialog gives them back on closing.
    function screenActivated(screen) {
        if (!popupHoldsKeys())
            screen.forceActiveFocus()
    }

    // Whether a deferred focus move inside `screen` may take the keys: the screen is on top (also
    // while it is still sliding in) and no dialog or popup holds the keys.
    function keysWithin(screen) {
        if (!screen || stack.currentItem !== screen)
            return false
        for (let item = activeFocusItem; item; item = item.parent) {
            if (item === screen)
                return true
        }
        return activeFocusItem === null || activeFocusItem === stack
                || activeFocusItem === contentItem
    }

    BackgroundWidget {
        anchors.fill: parent
        // A screen can hide the title bar (the player in picture-in-picture mode).
        showTitleBar: !(stack.currentItem && stack.currentItem.hidesTitleBar === true)
        window: appWindow

        StackView {
            id: stack
            objectName: "screenStack"
            anchors.fill: parent
            focus: true
            initialItem: splashScreen
        }
    }

    Component { id: splashScreen; SplashScreen {} }
    Component { id: homeScreen; HomeScreen {} }
    NoConnectView {
        id: noConnectView
        onReload: AppController.retryStart()
    }

    Connections {
        target: AppController
        function onNavigateHome() { stack.replace(null, homeScreen) }
        function onNavigateSplash() { stack.replace(null, splashScreen) }
        function onNoConnection() { noConnectView.open() }
    }

    DialogHost {
        id: dialogHost
        focusReturn: stack.currentItem
    }
}
