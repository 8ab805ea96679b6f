import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The form for adding or changing a playlist: a plain M3U address or an IPTV panel account.
FocusScope {
    id: screen
    objectName: "playlistEditScreen"
    focus: true
    // Keys go to the screen on top of the stack.
    StackView.onActivated: ApplicationWindow.window.screenActivated(screen)

    property var playlist: null
    readonly property bool adding: playlist === null || playlist === undefined
    readonly property bool large: ApplicationWindow.window ? ApplicationWindow.window.isFullScreen : false
    property bool m3uMode: true
    property bool submitted: false

    function close() {
        const stack = ApplicationWindow.window.screenStack
        if (stack.currentItem === screen)
            stack.pop()
    }

    function save() {
        submitted = true
        const name = nameField.text.trim()
        let address = addressField.text.trim()
        const user = userField.text.trim()
        const password = passwordField.text.trim()
        if (name.length === 0 || address.length === 0)
            return
        if (!m3uMode && (user.length === 0 || password.length === 0))
            return
        UiServices.progressing(true)
        if (!m3uMode)
            address = AppController.panelPlaylistAddress(address, user, password)
        const verb = adding ? "add" : "edit"
        AppController.editPlaylist(adding ? "" : playlist.id, name, address, m3uMode ? "general" : "xc",
                                   (ok) => {
            UiServices.progressing(false)
            if (!ok) {
                UiServices.toast("Failed to " + verb + "  playlist")
                return
            }
            UiServices.toast("Success to " + verb + " playlist")
            if (AppController.selectedPlaylistId === "0")
                AppController.restartFromSplash()
            else
                screen.close()
        })
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Escape && !event.isAutoRepeat) {
            event.accepted = true
            close()
        }
    }

    Component.onCompleted: {
        if (!adding) {
            nameField.text = playlist.name
            addressField.text = playlist.url
        }
        forceActiveFocus()
    }

    HeaderView {
        id: header
        width: parent.width
        title: (screen.adding ? qsTrId("add_playlist") : qsTrId("str_edit_playlist")).toUpperCase()
        bottomPadding: screen.large ? 80 : 50
        onBack: screen.close()
    }

    Row {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        spacing: 20
        Repeater {
            model: [{ key: "add_m3u", m3u: true }, { key: "xtreme_codes", m3u: false }]
            delegate: Column {
                required property var modelData
                spacing: 10
                Text {
                    id: tabText
                    objectName: "tab_" + modelData.key
                    text: qsTrId(modelData.key).toUpperCase()
                    font: AppFonts.titleMedium
                    color: activeFocus ? Theme.amber : "white"
                    // Tab reaches the mode tabs too; Enter or Space switches to the focused one.
                    activeFocusOnTab: true
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                || event.key === Qt.Key_Space) {
                            event.accepted = true
                            screen.m3uMode = modelData.m3u
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: screen.m3uMode = modelData.m3u
                    }
                }
                Rectangle {
                    width: tabText.width
                    height: 2
                    color: screen.m3uMode === modelData.m3u ? Theme.amber : "transparent"
                }
            }
        }
    }

    Rectangle {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: tabs.bottom
        anchors.topMargin: 30
        width: parent.width - 200
        height: form.implicitHeight + 80
        radius: 6
        color: Qt.rgba(1, 1, 1, 0.12)

        Column {
            id: form
            x: 30; y: 40
            width: parent.width - 60
            spacing: 30
            Item {
                width: parent.width
                height: 24
                Row {
                    spacing: 10
                    anchors.verticalCenter: parent.verticalCenter
                    Image {
                        source: "qrc:/assets/images/account_icon.svg"
                        sourceSize.width: 36
                        width: 18; height: 18
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text { text: qsTrId("mac_address"); color: "white"; font: AppFonts.bodyLarge }
                }
                Text {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: AppState.deviceMacAddress
                    color: "white"
                    font: AppFonts.make(16, 300, 1)
                    textFormat: Text.PlainText
                }
            }
            Row {
                width: parent.width
                spacing: 50
                NormalInputWidget {
                    id: nameField
                    objectName: "nameField"
                    width: (parent.width - 50) / 2
                    label: qsTrId("playlist_name")
                    hint: "name"
                    isValid: !screen.submitted || text.length > 0
                }
                NormalInputWidget {
                    id: addressField
                    objectName: "addressField"
                    width: (parent.width - 50) / 2
                    label: screen.m3uMode ? qsTrId("enter_m3u") : "URL + Port"
                    hint: "http://server_domain:8080"
                    isValid: !screen.submitted || text.length > 0
                }
            }
            Row {
                visible: !screen.m3uMode
                width: parent.width
                spacing: 50
                NormalInputWidget {
                    id: userField
                    objectName: "userField"
                    width: (parent.width - 50) / 2
                    label: qsTrId("username")
                    hint: "Username"
                    isValid: !screen.submitted || text.length > 0
                }
                NormalInputWidget {
                    id: passwordField
                    objectName: "passwordField"
                    width: (parent.width - 50) / 2
                    label: qsTrId("password")
                    hint: "Password"
                    isValid: !screen.submitted || text.length > 0
                }
            }
        }
    }

    NormalBtn {
        id: saveButton
        objectName: "saveButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: panel.bottom
        anchors.topMargin: 50
        faceWidth: 250
        faceHeight: 50
        radius: 8
        color: activeFocus ? Theme.focusedSurface : Theme.buttonSurface
        textStyle: AppFonts.titleSmall
        text: (screen.adding ? qsTrId("add_playlist") : qsTrId("str_update_playlist")).toUpperCase()
        activeFocusOnTab: true
        Keys.onReturnPressed: screen.save()
        Keys.onEnterPressed: screen.save()
        onTap: screen.save()
    }
}
