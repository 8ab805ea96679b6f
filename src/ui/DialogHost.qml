import QtQuick
import QtQuick.Controls
import Qavora.Ui

// Shows the dialogs, toasts and busy indicator that C++ and the screens ask UiServices for,
// and gives keyboard focus back to the screen below when a dialog closes.
Item {
    id: host
    anchors.fill: parent
    z: 1000
    property Item focusReturn

    Component { id: yesNoComponent; YesNoDialog {} }
    Component { id: lockComponent; LockPrompt {} }
    Component { id: alertComponent; AlertDialog {} }
    Component { id: languageComponent; LanguageDialog {} }
    Component { id: trackChoiceComponent; TrackChoiceDialog {} }

    // The dialogs open now, the newest last: when one closes, the keys go to the one below it, or
    // back to the screen when none is left.
    property var openDialogs: []

    function track(dialog) {
        openDialogs = (openDialogs || []).concat([dialog])
        dialog.closed.connect(() => {
            if (host)
                host.openDialogs = (host.openDialogs || []).filter((d) => d !== dialog)
        })
    }

    function restoreFocus() {
        Qt.callLater(() => {
            const below = host.openDialogs.length > 0 ? host.openDialogs[host.openDialogs.length - 1] : null
            if (below && below.visible)
                below.forceActiveFocus()
            else if (host.focusReturn)
                host.focusReturn.forceActiveFocus()
        })
    }

    function finish(dialog) {
        if (dialog && typeof dialog.destroy === "function")
            dialog.destroy()
        host.restoreFocus()
    }

    // Opens the framed dialog: options { title, width, height, body (Component), titleAlign,
    // titleStyle, showBorder, contentPadding }. Returns the dialog.
    function showAlert(options) {
        const dialog = alertComponent.createObject(host, options)
        host.track(dialog)
        dialog.closed.connect(() => { if (host) host.finish(dialog) })
        dialog.open()
        return dialog
    }

    // Opens the language dialog; onChosen runs after a language was applied.
    function showLanguage(onChosen) {
        const dialog = languageComponent.createObject(host, { onChosen: onChosen || null })
        host.track(dialog)
        dialog.closed.connect(() => { if (host) host.finish(dialog) })
        dialog.open()
        return dialog
    }

    Connections {
        target: UiServices
        function onToastRequested(message, bottomPadding, width) {
            toast.show(message, bottomPadding, width)
        }
        function onTrackChoiceRequested(id, title, tracks, selected, width, height) {
            const dialog = trackChoiceComponent.createObject(host, { requestId: id, title: title,
                width: width, height: height, tracks: tracks, selected: selected })
            host.track(dialog)
            dialog.closed.connect(() => { if (host) host.finish(dialog) })
            dialog.open()
        }
        function onYesNoRequested(id, title, message, height, showNo) {
            const dialog = yesNoComponent.createObject(host, {
                title: title, message: message, height: height, showNo: showNo })
            host.track(dialog)
            dialog.closed.connect(() => {
                const result = dialog.result
                if (!host) // the window is closing
                    return
                host.finish(dialog)
                if (result === "")
                    UiServices.forget(id)
                else
                    UiServices.answer(id, result === "yes")
            })
            dialog.open()
        }
        function onProgressRequested(show) {
            if (show)
                busy.open()
            else
                busy.close()
        }
        function onLockRequested(id) {
            const prompt = lockComponent.createObject(host)
            host.track(prompt)
            let passed = false
            prompt.succeeded.connect(() => { passed = true })
            prompt.closed.connect(() => {
                if (!host)
                    return
                host.finish(prompt)
                Qt.callLater(() => passed ? UiServices.answer(id, true) : UiServices.forget(id))
            })
            prompt.open()
        }
    }

    Popup {
        id: busy
        objectName: "progressing"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.CloseOnPressOutside
        background: Item {}
        Overlay.modal: Rectangle { color: Theme.backdrop }
        contentItem: LoadingWidget {}
        onClosed: host.restoreFocus()
    }

    Toast {
        id: toast
        z: 2000
    }
}
