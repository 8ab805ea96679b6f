import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Qavora.Ui

// The main menu: eight tiles driven by the arrow keys, Tab, Enter and Escape, or the mouse.
FocusScope {
    id: home
    objectName: "homeScreen"
    focus: true
    // Keys go to the screen on top of the stack.
    StackView.onActivated: ApplicationWindow.window.screenActivated(home)

    readonly property bool large: ApplicationWindow.window ? ApplicationWindow.window.isFullScreen : false
    property int focusedTile: -1
    property bool navigationAllowed: true
    property bool exitQuestionShown: false
    readonly property string expiryText: AppController.expiryText

    // The arrow keys' moves: from tile -> to tile; tiles not listed stay.
    readonly property var moves: ({
        [Qt.Key_Down]: { 1: 2, 3: 4, 5: 6, 6: 7 },
        [Qt.Key_Up]: { 2: 1, 4: 3, 6: 5, 7: 6 },
        [Qt.Key_Right]: { 0: 1, 1: 3, 2: 4, 3: 5, 4: 6 },
        [Qt.Key_Left]: { 1: 0, 2: 0, 3: 1, 4: 2, 5: 3, 6: 4, 7: 4 }
    })

    // Text key, picture and look of each tile, in index order.
    readonly property var tileData: [
        { text: "live_tv", icon: "tv_icon.svg", kind: "large" },
        { text: "movies", icon: "movie_icon.svg", kind: "medium" },
        { text: "account", icon: "account_icon.svg", kind: "medium" },
        { text: "series", icon: "icon_series.svg", kind: "medium" },
        { text: "change_playlist", icon: "change_m3u_icon.svg", kind: "medium" },
        { text: "settings", icon: "setting.svg", kind: "small" },
        { text: "reload_portal", icon: "reload_icon.svg", kind: "small" },
        { text: "file", icon: "folder.svg", kind: "small" }
    ]
    property var tileItems: []

    function tileItem(index) { return tileItems[index] }

    component MenuTile: HomeTile {
        required property int tileIndex
        objectName: "tile" + tileIndex
        kind: home.tileData[tileIndex].kind
        large: home.large
        title: qsTrId(home.tileData[tileIndex].text)
        icon: tileIndex === 5 && AppState.updateAvailable ? "setting_with_noti.svg" : home.tileData[tileIndex].icon
        isFocused: home.focusedTile === tileIndex
        topGap: tileIndex === 6 ? (home.large ? 75 : 45) : 0
        bottomGap: tileIndex === 6 ? (home.large ? 75 : 45) : 0
        onHover: (entered) => home.changeFocus(entered ? tileIndex : -1)
        onTap: home.runTile(tileIndex)
        Component.onCompleted: {
            const items = home.tileItems
            items[tileIndex] = this
            home.tileItems = items
        }
    }

    function tileHoldingFocus() {
        for (let i = 0; i < 8; ++i) {
            if (tileItem(i) && tileItem(i).activeFocus)
                return i
        }
        return -1
    }

    function changeFocus(index) {
        // The pointer leaving a tile takes the focus off it, unless a dialog holds the keys.
        if (index === -1 && focusedTile >= 0 && tileItem(focusedTile)
                && home.ApplicationWindow.window.keysWithin(home))
            home.forceActiveFocus()
        focusedTile = index
        if (index >= 0)
            focusTimer.restartFor(index)
    }

    Timer {
        id: focusTimer
        property int target: -1
        interval: 50
        function restartFor(index) { target = index; restart() }
        // A screen or dialog opened meanwhile keeps the keys.
        onTriggered: if (target >= 0 && home.tileItem(target) && home.ApplicationWindow.window.keysWithin(home))
                         home.tileItem(target).forceActiveFocus()
    }

    function openScreen(url, properties) {
        if (!navigationAllowed || !ApplicationWindow.window)
            return
        navigationAllowed = false
        const stack = ApplicationWindow.window.screenStack
        const screen = stack.push(url, properties || {})
        if (screen)
            screen.StackView.removed.connect(() => { if (home) home.navigationAllowed = true })
        else
            navigationAllowed = true
    }

    function runTile(index) {
        switch (index) {
        case 0: openScreen("qrc:/Qavora/Ui/ContentsScreen.qml", { contentType: "channel" }); break
        case 1: openScreen("qrc:/Qavora/Ui/ContentsScreen.qml", { contentType: "movie" }); break
        case 2: showAccount(); break
        case 3: openScreen("qrc:/Qavora/Ui/ContentsScreen.qml", { contentType: "series" }); break
        case 4: openScreen("qrc:/Qavora/Ui/PlaylistScreen.qml"); break
        case 5: openScreen("qrc:/Qavora/Ui/SettingsScreen.qml"); break
        case 6: AppController.reloadPortal(); break
        case 7: fileDialog.open(); break
        }
    }

    function askExit() {
        exitQuestionShown = true
        UiServices.yesNo(qsTrId("exit"), qsTrId("exit_description"), 220, true,
                         () => UiServices.quit(),
                         () => { home.exitQuestionShown = false })
    }

    function showAccount() {
        ApplicationWindow.window.dialogs.showAlert({
            title: qsTrId("account"), height: 350, width: 700, titleAlign: Text.AlignHCenter,
            contentPadding: { left: 40, top: 20, right: 40, bottom: 20 },
            body: accountBody
        })
    }

    // Back from a dialog: the exit question, however it was closed, is no longer shown.
    onActiveFocusChanged: if (activeFocus) exitQuestionShown = false

    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        const key = event.key
        const arrow = key === Qt.Key_Up || key === Qt.Key_Down || key === Qt.Key_Left
                || key === Qt.Key_Right || key === Qt.Key_Tab
        if (arrow) {
            event.accepted = true
            const from = tileHoldingFocus()
            if (from < 0) {
                changeFocus(0)
                return
            }
            let to = from
            if (key === Qt.Key_Tab)
                to = from < 7 ? from + 1 : from
            else if (moves[key][from] !== undefined)
                to = moves[key][from]
            if (to !== from)
                changeFocus(to)
        } else if (key === Qt.Key_Return || key === Qt.Key_Enter) {
            event.accepted = true
            if (exitQuestionShown) {
                UiServices.quit()
                return
            }
            const f = tileHoldingFocus()
            if (f >= 0)
                runTile(f)
        } else if (key === Qt.Key_Escape) {
            event.accepted = true
            askExit()
        }
    }

    Component.onCompleted: {
        AppController.homeStarted()
        home.forceActiveFocus()
        Qt.callLater(afterFirstLayout)
    }

    function afterFirstLayout() {
        const launchFile = PlayerLaunch.takePendingFile()
        if (launchFile.length > 0)
            openScreen("qrc:/Qavora/Ui/PlayerScreen.qml", { contentType: "file", filePath: launchFile })
        if (AppState.updateAvailable) {
            UiServices.yesNo(qsTrId("update_title"),
                             qsTrId("update_descr").replace("@version", AppState.latestVersion),
                             300, true, () => AppController.updateApp(), null)
        }
        if (AppController.selectedPlaylistId === "0")
            return
        const days = AppController.daysUntil(expiryText)
        if (days === null || days === undefined || days >= 7)
            return
        const message = days < 0 ? qsTrId("playlist_already_expired")
                                 : qsTrId("playlist_in_days_expired").replace("@day", days)
        UiServices.yesNo(qsTrId("warning"), message, 300, false, null, null)
    }

    // The expiry line.
    Text {
        objectName: "expiryLine"
        anchors { top: parent.top; right: parent.right; margins: 20 }
        text: qsTrId("current_expired") + " " + home.expiryText
        font: AppFonts.sized(AppFonts.bodyLarge, 20, AppFonts.fontWeightBold)
        color: "white"
        textFormat: Text.PlainText
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: home.large ? 100 : 30
        spacing: 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/assets/images/logo.svg"
            sourceSize.height: 300
            height: home.large ? 150 : 120
            fillMode: Image.PreserveAspectFit
        }
        Item { width: 1; height: home.large ? 60 : 30 }

        Row {
            id: tileRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5
            MenuTile { tileIndex: 0 }
            Column { spacing: 5; MenuTile { tileIndex: 1 } MenuTile { tileIndex: 2 } }
            Column { spacing: 5; MenuTile { tileIndex: 3 } MenuTile { tileIndex: 4 } }
            Column { spacing: 5; MenuTile { tileIndex: 5 } MenuTile { tileIndex: 6 } MenuTile { tileIndex: 7 } }
        }
    }

    AppVersionWidget {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        label: qsTrId("version")
    }

    FileDialog {
        id: fileDialog
        title: qsTrId("file")
        fileMode: FileDialog.OpenFile
        nameFilters: ["Video (*.mp4 *.avi *.mov *.wmv *.flv *.m4a *.3gp *.mpeg *.mpg *.mjpeg *.ogg *.h263 *.h264 *.mkv *.ts *.webm)", "* (*)"]
        onAccepted: home.openScreen("qrc:/Qavora/Ui/PlayerScreen.qml",
                                    { contentType: "file", filePath: AppController.localPath(selectedFile) })
        onRejected: home.forceActiveFocus()
    }

    Component {
        id: accountBody
        Column {
            objectName: "accountBody"
            spacing: 0
            Repeater {
                model: [
                    { label: qsTrId("mac_address"), value: AppState.deviceMacAddress, selectable: true },
                    { label: qsTrId("device_key"), value: AppState.deviceKey, selectable: true },
                    { label: qsTrId("playlist_expire_date"), value: home.expiryText, selectable: false }
                ]
                // The rows share the dialog's height.
                delegate: Item {
                    required property var modelData
                    width: parent.width
                    height: Math.max(50, parent.height / 3)
                    Text {
                        width: parent.width * 3 / 5
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        font.pixelSize: 18
                        color: "white"
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    TextEdit {
                        x: parent.width * 3 / 5 + 20
                        width: parent.width * 2 / 5 - 20
                        anchors.verticalCenter: parent.verticalCenter
                        readOnly: true
                        selectByMouse: modelData.selectable
                        text: modelData.value
                        font.pixelSize: 18
                        font.bold: true
                        color: "white"
                        textFormat: TextEdit.PlainText
                    }
                }
            }
        }
    }
}
