import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The device's playlists as tiles, with the web site's QR code and the device's address and key.
FocusScope {
    id: screen
    objectName: "playlistScreen"
    focus: true
    // Keys go to the screen on top of the stack.
    StackView.onActivated: ApplicationWindow.window.screenActivated(screen)

    readonly property bool large: ApplicationWindow.window ? ApplicationWindow.window.isFullScreen : false
    readonly property var playlists: AppController.playlists
    readonly property int tileCount: playlists.length + 1
    property int focusedTile: -1
    property bool busy: false
    property bool navigationAllowed: true

    function close() {
        const stack = ApplicationWindow.window.screenStack
        if (stack.currentItem === screen)
            stack.pop()
    }

    function selectItem(index) {
        focusedTile = index
        if (index >= 0)
            focusTimer.restartFor(index)
    }
    Timer {
        id: focusTimer
        property int target: -1
        interval: 50
        function restartFor(index) { target = index; restart() }
        onTriggered: {
            // A screen or dialog opened meanwhile keeps the keys.
            if (!screen.ApplicationWindow.window.keysWithin(screen))
                return
            const item = grid.itemAtIndex(target)
            if (item)
                item.forceActiveFocus()
            grid.positionViewAtIndex(target, GridView.Contain)
        }
    }

    function activate(index) {
        if (index === playlists.length)
            openEdit(null)
        else if (index >= 0 && index < playlists.length)
            showActions(playlists[index])
    }

    function showActions(playlist) {
        actionDialog.playlist = playlist
        actionDialog.open()
    }

    function connect(playlist) {
        if (playlist.id === AppController.selectedPlaylistId) {
            close()
            return
        }
        busy = true
        AppController.selectPlaylist(playlist.id)
        connectTimer.start()
    }
    Timer {
        id: connectTimer
        interval: AppController.connectWaitMs
        onTriggered: { screen.busy = false; screen.close() }
    }

    function openEdit(playlist) {
        if (playlist && playlist.id === "0") {
            UiServices.toast("You can't edit demo playlist")
            return
        }
        if (playlist && playlist.isProtected) {
            UiServices.toast("Disabled to edit playlist")
            return
        }
        if (!navigationAllowed)
            return
        navigationAllowed = false
        const stack = ApplicationWindow.window.screenStack
        const editor = stack.push("qrc:/Qavora/Ui/PlaylistEditScreen.qml",
                                  { playlist: playlist })
        if (editor)
            editor.StackView.removed.connect(() => {
                if (!screen) // a restart replaced every screen
                    return
                screen.navigationAllowed = true
                screen.forceActiveFocus()
            })
        else
            navigationAllowed = true
    }

    function askDelete(playlist) {
        UiServices.yesNo(qsTrId("delete_playlist"), qsTrId("delete_playlist_desc"), 220, true,
                         () => screen.deletePlaylist(playlist), null)
    }

    function deletePlaylist(playlist) {
        if (playlist.id === "0") {
            UiServices.toast("You can't delete demo playlist")
            return
        }
        UiServices.progressing(true)
        AppController.deletePlaylist(playlist.id, (ok) => {
            UiServices.progressing(false)
            UiServices.toast(ok ? "Success to delete playlist" : "Failed to delete  playlist")
            afterDelete.start()
        })
    }
    Timer {
        id: afterDelete
        interval: 50
        onTriggered: {
            if (AppController.playlists.length === 0)
                AppController.restartFromSplash()
            else if (screen.focusedTile >= screen.tileCount)
                screen.selectItem(screen.tileCount - 1)
        }
    }

    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        const f = focusedTile
        switch (event.key) {
        case Qt.Key_Escape: close(); break
        case Qt.Key_Down: if (f + 3 < tileCount) selectItem(f + 3); break
        case Qt.Key_Up: if (f - 3 >= 0) selectItem(f - 3); break
        case Qt.Key_Right:
        case Qt.Key_Tab: if (f + 1 < tileCount) selectItem(f + 1); break
        case Qt.Key_Left: if (f - 1 >= 0) selectItem(f - 1); break
        case Qt.Key_Return:
        case Qt.Key_Enter: if (f >= 0) activate(f); break
        default: return
        }
        event.accepted = true
    }

    Component.onCompleted: forceActiveFocus()

    Item {
        id: left
        width: parent.width * 5 / 7
        height: parent.height

        Row {
            id: header
            x: 20; y: 20
            spacing: 10
            BackBtn { anchors.verticalCenter: parent.verticalCenter; onTap: screen.close() }
            Image {
                source: "qrc:/assets/images/logo.svg"
                sourceSize.width: 140
                width: 70
                fillMode: Image.PreserveAspectFit
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle { width: 1.5; height: 25; color: "white"; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: qsTrId("change_playlist")
                font: AppFonts.sized(AppFonts.bodyLarge, 21)
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        GridView {
            id: grid
            objectName: "playlistGrid"
            anchors {
                left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top
                leftMargin: 20; rightMargin: 20; topMargin: 50; bottomMargin: 30
            }
            clip: true
            cellWidth: width / 3
            cellHeight: 135
            model: screen.tileCount
            keyNavigationEnabled: false
            interactive: true
            boundsBehavior: Flickable.StopAtBounds
            delegate: PlaylistItem {
                required property int index
                width: grid.cellWidth
                playlist: index < screen.playlists.length ? screen.playlists[index] : null
                isAddTile: index === screen.playlists.length
                isConnected: !isAddTile && playlist && playlist.id === AppController.selectedPlaylistId
                onHover: screen.selectItem(index)
                onTap: {
                    screen.selectItem(index)
                    screen.activate(index)
                }
            }
        }

        Column {
            id: footer
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
            spacing: 10
            Text {
                width: parent.width
                text: qsTrId("qavora_description")
                font: AppFonts.titleLarge
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width - 40
                x: 20
                text: qsTrId("qavora_general_player")
                font: AppFonts.bodyLarge
                lineHeight: 1.5
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Item { width: 1; height: 20 }
            AppVersionWidget { anchors.horizontalCenter: parent.horizontalCenter; label: qsTrId("version") }
        }
    }

    Rectangle {
        x: left.width
        width: 2
        height: parent.height
        color: "white"
    }

    Flickable {
        x: left.width + 2 + 30
        y: 100
        width: parent.width - x - 30
        height: parent.height - y - 30
        contentHeight: side.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: side
            width: parent.width
            spacing: screen.large ? 25 : 15
            Image {
                objectName: "qrCode"
                anchors.horizontalCenter: parent.horizontalCenter
                source: "image://qr/" + encodeURIComponent(AppController.websiteUrl)
                width: screen.large ? 150 : 120
                height: width
                sourceSize: Qt.size(width * 2, width * 2)
                smooth: false
            }
            Text {
                width: parent.width
                text: qsTrId("scan_code")
                color: Theme.amber
                font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width
                text: AppController.websiteUrl
                color: Theme.amber
                font.pixelSize: 21
                font.underline: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAnywhere
                textFormat: Text.PlainText
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: UiServices.openUrl(AppController.managePlaylistsUrl)
                }
            }
            Text {
                width: parent.width
                text: qsTrId("to_add_manage")
                color: "white"
                font.pixelSize: 17
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Item { width: 1; height: 10 }
            Text { text: qsTrId("mac_address"); color: "white"; font.pixelSize: 20 }
            CopyTextWidget {
                text: AppState.deviceMacAddress
                textStyle: AppFonts.make(20, 500, 0.8)
                gap: 30
                message: "Copied MAC address"
            }
            Text { text: qsTrId("device_key"); color: "white"; font.pixelSize: 20 }
            CopyTextWidget {
                text: AppState.deviceKey
                textStyle: AppFonts.make(20, 500, 0.8)
                gap: 35
                message: "Copied Device Key"
            }
        }
    }

    Popup {
        id: actionDialog
        objectName: "playlistActions"
        property var playlist
        property int focusedButton: 0
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 300
        height: 300
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        Overlay.modal: Rectangle { color: Theme.backdrop }
        background: Item {}
        onOpened: { focusedButton = 0; actionColumn.forceActiveFocus() }
        onClosed: if (!screen.busy) screen.forceActiveFocus()

        function run(index) {
            const playlist = actionDialog.playlist
            close()
            if (index === 0)
                screen.connect(playlist)
            else if (index === 1)
                screen.openEdit(playlist)
            else
                screen.askDelete(playlist)
        }

        contentItem: Column {
            id: actionColumn
            focus: true
            anchors.centerIn: parent
            Keys.onPressed: (event) => {
                if (event.isAutoRepeat)
                    return
                if (event.key === Qt.Key_Down)
                    actionDialog.focusedButton = Math.min(2, actionDialog.focusedButton + 1)
                else if (event.key === Qt.Key_Up)
                    actionDialog.focusedButton = Math.max(0, actionDialog.focusedButton - 1)
                else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    actionDialog.run(actionDialog.focusedButton)
                else
                    return
                event.accepted = true
            }
            Repeater {
                model: ["connect", "edit", "delete"]
                delegate: Item {
                    required property string modelData
                    required property int index
                    width: button.width
                    height: button.height + (index === 1 ? 40 : 0)
                    NormalBtn {
                        id: button
                        objectName: "action_" + modelData
                        y: index === 1 ? 20 : 0
                        faceWidth: 250
                        color: actionDialog.focusedButton === index ? Theme.focusedSurface : Theme.buttonSurface
                        textStyle: AppFonts.bodyLarge
                        text: qsTrId(modelData)
                        onTap: actionDialog.run(index)
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: screen.busy
        color: Qt.rgba(0, 0, 0, 0.5)
        z: 100
        MouseArea { anchors.fill: parent }
        LoadingWidget { anchors.centerIn: parent }
    }
}
