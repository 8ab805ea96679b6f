import QtQuick
import QtQuick.Controls
import Qavora.Ui
import Qavora.Playback

// The layer over the video of every player: keys and buttons, the watchdog that turns the
// engine's state into a status (spinner, no-signal view), the bars that show on pointer
// movement for 7 s, the settings panel and picture-in-picture.
//
// Inputs: player, kind ("movie", "episod", "file", "channel" or "program"), item (a movie or
// episode map with id/title, the file path, or a channel map), siblingFiles (file kind),
// listItems/listIndex (the cards of the episode or file sheet: maps with title and icon),
// isPreview (no bars, no taps).
// Outputs (the host acts on them): exitRequested, skipRequested(next, index; -1 for none),
// reloadRequested, pictureModeRequested(on), subtitleSizeRequested(size), aspectRequested(is43).
FocusScope {
    id: bar
    objectName: "playerControlBar"
    focus: true

    property MpvPlayer player: null
    property string kind: "movie"
    property var item: ({})
    property var siblingFiles: []
    property var listItems: []
    property int listIndex: -1
    property bool isPreview: false
    // The host keeps the player paused on purpose (a paused preview): no judging then.
    property bool hostPaused: false

    signal exitRequested
    signal skipRequested(bool next, int index)
    signal reloadRequested
    signal pictureModeRequested(bool on)
    signal subtitleSizeRequested(real size)
    signal aspectRequested(bool is43)

    readonly property bool isChannel: kind === "channel"
    readonly property bool isChannelKind: kind === "channel" || kind === "program"
    property int status: PlayerControls.StatusNone
    property int aspectIndex: 0
    property string videoSizeText: ""
    property int corner: PlayerControls.pictureCorner()
    property real speed: 1.0
    property real subtitleSize: PlayerControls.barSubtitleSize()
    property bool paused: false
    property bool barsShown: false
    property bool pictureMode: false
    property bool loop: false
    property bool rewindFlash: false
    property bool forwardFlash: false
    property bool fullScreen: false
    property var savedVisibility: Window.Maximized
    readonly property real volume: player ? player.volume : 0
    readonly property bool largeLayout: WindowShell.isFullScreen(width, height)

    readonly property string title: {
        if (kind === "movie" || kind === "episod")
            return item && item.title !== undefined ? String(item.title) : ""
        if (kind === "file")
            return PlayerFiles.baseName(String(item))
        return ""
    }

    // The channel view's guide entries.
    property var guideList: isChannel && item && item.programs ? item.programs : []
    property var currentEntry: null
    property var nextEntry: null
    property real nowSeconds: Date.now() / 1000

    function itemMap() { return (kind === "movie" || kind === "episod") ? item : ({}) }

    Component.onCompleted: {
        PlayerControls.markWatched(kind, itemMap())
        forceActiveFocus()
        updateGuide()
    }

    // --- operations --------------------------------------------------------------------

    function onHover() {
        if (isPreview || barsShown)
            return
        barsShown = true
        hideTimer.restart()
    }
    function hideBars() {
        barsShown = false
        hideTimer.stop()
    }
    function onSeek(forward, isDoubleTap) {
        if (isChannel || !player)
            return
        if (forward)
            PlayerControls.seekForward(player)
        else
            PlayerControls.seekBack(player)
        if (isDoubleTap) {
            if (forward) forwardFlash = true
            else rewindFlash = true
            flashTimer.restart()
        }
    }
    function onSkip(next, index) {
        paused = false
        status = PlayerControls.StatusBuffering
        PlayerControls.resetCounters()
        skipRequested(next, index === undefined ? -1 : index)
    }
    function playOrPause() {
        if (!player)
            return
        player.playOrPause()
        paused = !paused
    }
    function setLoop() {
        if (!player)
            return
        player.setLoop(!loop)
        loop = !loop
    }
    function setSubtitle() {
        PlayerControls.chooseSubtitle(player, function (id) { if (bar.player) bar.player.setSubtitleTrack(id) })
    }
    function setAutioTrack() {
        PlayerControls.chooseAudioTrack(player, function (id) { if (bar.player) bar.player.setAudioTrack(id) })
    }
    function removeFromContinueWatch() {
        PlayerControls.removeFromContinueWatch(kind, itemMap())
    }
    function toggleFullScreen() {
        const window = bar.Window.window
        if (!window)
            return
        if (fullScreen) {
            window.visibility = savedVisibility
            fullScreen = false
        } else {
            savedVisibility = window.visibility
            window.visibility = Window.FullScreen
            fullScreen = true
        }
    }
    function goBack() {
        if (fullScreen) {
            toggleFullScreen()
            return
        }
        if (isChannel) {
            goBackAction()
            return
        }
        UiServices.yesNo(qsTrId("stop_playback"), qsTrId("playback_description"), 250, true,
                         function () { bar.goBackAction() })
    }
    function goBackAction() {
        if (aspectIndex === 1)
            PlayerWindow.restoreNormalSize(bar.Window.window)
        if (player)
            player.setSpeed(1)
        PlayerControls.resetCounters()
        exitRequested()
    }
    function setPictureMode(on) {
        pictureMode = on
        PlayerWindow.setPictureMode(bar.Window.window, on, corner)
        if (on)
            hideBars()
        pipOutButton.visible = false
        pictureModeRequested(on)
        bar.forceActiveFocus()
    }
    function selectEpisod() {
        sheet.open()
    }
    function setSpeed(value) {
        if (value !== speed && player) {
            player.setSpeed(value)
            speed = value
        }
        settingsPanel.close()
    }
    function setCorner(value) {
        if (value !== corner) {
            PlayerControls.storePictureCorner(value)
            corner = value
        }
        settingsPanel.close()
    }
    function setSubtitleSize(value) {
        subtitleSize = value
        PlayerControls.storeSubtitleSize(value)
        subtitleSizeRequested(value)
    }
    function setAspect(index) {
        if (index !== aspectIndex) {
            aspectIndex = index
            aspectRequested(index === 1)
        }
        settingsPanel.close()
    }

    // The current and next guide entries of the channel view.
    function updateGuide() {
        nowSeconds = Date.now() / 1000
        if (kind === "program") {
            const index = PlayAddress.selectedProgramIndex
            currentEntry = index >= 0 ? PlayAddress.program(index) : null
            const following = PlayAddress.program(index + 1)
            nextEntry = following.id !== undefined ? following : null
            return
        }
        if (!isChannel || !guideList || guideList.length === 0) {
            currentEntry = null
            nextEntry = null
            return
        }
        const now = Math.floor(nowSeconds)
        let current = -1
        for (let i = 0; i < guideList.length; ++i) {
            const entry = guideList[i]
            if (Number(entry.startTimestamp) < now && now < Number(entry.stopTimestamp)) {
                current = i
                break
            }
        }
        currentEntry = current >= 0 ? guideList[current] : null
        const nextIndex = current >= 0 ? current + 1 : 1
        nextEntry = nextIndex < guideList.length ? guideList[nextIndex] : null
    }
    onItemChanged: updateGuide()
    Connections {
        target: PlayAddress
        function onProgramsChanged() { if (bar.kind === "program") bar.updateGuide() }
    }

    // --- engine events and the watchdog ---------------------------------------------------

    function tick() {
        if (!player)
            return
        if (!paused && !hostPaused) {
            const result = PlayerControls.tick(status, player.playing, player.buffering, player.duration)
            status = result.status
            if (result.reload)
                reloadRequested()
        }
        videoSizeText = player.hasVideoSize ? player.videoWidth + " x " + player.videoHeight : ""
        if (kind === "movie") {
            const d = Math.floor(player.duration)
            const p = Math.floor(player.position)
            if (d > 0 && p > 0 && d - p > 5 && d - p < 30)
                removeFromContinueWatch()
        }
        if (isChannelKind)
            updateGuide()
    }
    Timer {
        id: watchdog
        interval: 1000
        running: true
        repeat: true
        onTriggered: bar.tick()
    }
    Connections {
        target: bar.player
        function onCompletedChanged() {
            if (!bar.player.completed)
                return
            if (!bar.isChannel) {
                bar.removeFromContinueWatch()
                bar.paused = true
            }
            if ((bar.kind === "episod" || bar.kind === "file") && !bar.loop) {
                bar.paused = false
                PlayerControls.resetCounters()
                bar.skipRequested(true, -1)
            }
        }
        function onBufferingChanged() {
            if (bar.player.buffering)
                bar.status = PlayerControls.StatusBuffering
        }
    }
    Timer { id: hideTimer; interval: 7000; onTriggered: bar.barsShown = false }
    Timer { id: flashTimer; interval: 500; onTriggered: { bar.rewindFlash = false; bar.forwardFlash = false } }

    // --- keys --------------------------------------------------------------------------

    Keys.onPressed: (event) => {
        if (event.isAutoRepeat) {
            event.accepted = true
            return
        }
        switch (event.key) {
        case Qt.Key_Escape:
            if (!pictureMode)
                goBack()
            break
        case Qt.Key_Space: playOrPause(); break
        case Qt.Key_Right: onSeek(true, false); break
        case Qt.Key_Left: onSeek(false, false); break
        case Qt.Key_Up: if (player && volume < 200) PlayerControls.volumeUp(player); break
        case Qt.Key_Down: if (player && volume > 0) PlayerControls.volumeDown(player); break
        default: return
        }
        event.accepted = true
    }

    // --- pointer -----------------------------------------------------------------------

    // Movement anywhere over the player shows the bars; a passive handler, so the buttons'
    // own hover does not count as leaving.
    HoverHandler {
        id: hover
        cursorShape: bar.barsShown || bar.pictureMode ? Qt.ArrowCursor : Qt.BlankCursor
        onPointChanged: {
            if (!hovered)
                return
            if (bar.pictureMode)
                pipOutButton.show()
            else
                bar.onHover()
        }
        onHoveredChanged: {
            if (!hovered) {
                bar.hideBars()
                pipOutButton.visible = false
            }
        }
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        acceptedButtons: bar.isPreview ? Qt.NoButton : Qt.LeftButton
        cursorShape: bar.barsShown || bar.pictureMode ? Qt.ArrowCursor : Qt.BlankCursor
        property point pressPoint
        // In picture mode the whole window is a drag area.
        onPositionChanged: (mouse) => {
            if (bar.pictureMode && pressed)
                PlayerWindow.moveBy(bar.Window.window, mouse.x - pressPoint.x, mouse.y - pressPoint.y)
        }
        onPressed: (mouse) => pressPoint = Qt.point(mouse.x, mouse.y)
        onClicked: {
            if (bar.pictureMode)
                pipOutButton.show()
            else
                bar.onHover()
        }
    }

    // --- status view -------------------------------------------------------------------

    LoadingWidget {
        objectName: "playerSpinner"
        anchors.centerIn: parent
        width: 80
        height: 80
        visible: !bar.pictureMode && bar.status === PlayerControls.StatusBuffering
    }
    PlayerNoSignalView {
        objectName: "noSignalView"
        anchors.fill: parent
        visible: !bar.pictureMode && bar.status === PlayerControls.StatusError
                 && (!bar.player || bar.player.duration < 1)
        compact: bar.isPreview
    }

    // --- bars --------------------------------------------------------------------------

    Item {
        id: bars
        objectName: "playerBars"
        anchors.fill: parent
        visible: bar.barsShown && !bar.isPreview && !bar.pictureMode

        Rectangle {
            id: topBar
            anchors.left: parent.left
            anchors.right: parent.right
            height: 60
            color: Qt.rgba(0, 0, 0, 0.54)
            BackBtn {
                id: backButton
                objectName: "playerBackButton"
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                onTap: bar.goBack()
            }
            Text {
                objectName: "playerTitle"
                anchors.centerIn: parent
                width: parent.width - 2 * 220
                horizontalAlignment: Text.AlignHCenter
                text: bar.title
                textFormat: Text.PlainText
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                color: "white"
                font: AppFonts.sized(AppFonts.titleMedium, 18)
            }
            TimeCounter {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Item {
            id: middle
            anchors.top: topBar.bottom
            anchors.bottom: bottomBar.top
            anchors.left: parent.left
            anchors.right: parent.right

            Column {
                id: volumeColumn
                width: 100
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                PlayerButton {
                    objectName: "volumeUpButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: "qrc:/assets/images/player_volume_up.svg"
                    opacity: bar.volume < 200 ? 1 : 0
                    enabled: bar.volume < 200
                    onTap: PlayerControls.volumeUp(bar.player)
                }
                Slider {
                    objectName: "volumeSlider"
                    anchors.horizontalCenter: parent.horizontalCenter
                    orientation: Qt.Vertical
                    height: Math.max(60, middle.height - 140)
                    focusPolicy: Qt.NoFocus
                    from: 0
                    to: 1
                    value: bar.volume / 200
                    onMoved: if (bar.player) bar.player.setVolume(value * 200)
                }
                PlayerButton {
                    objectName: "volumeDownButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: "qrc:/assets/images/player_volume_down.svg"
                    opacity: bar.volume > 0 ? 1 : 0
                    enabled: bar.volume > 0
                    onTap: PlayerControls.volumeDown(bar.player)
                }
            }
            Repeater {
                model: 2
                MouseArea {
                    required property int index
                    readonly property bool forward: index === 1
                    x: forward ? middle.width / 2 : volumeColumn.width
                    width: forward ? middle.width / 2 : middle.width / 2 - volumeColumn.width
                    height: middle.height
                    onClicked: bar.hideBars()
                    onDoubleClicked: bar.onSeek(forward, true)
                }
            }
            PlayerButton {
                objectName: "pipInButton"
                z: 1 // above the tap areas the Repeater adds later
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 12
                icon: "qrc:/assets/images/pip_in.svg"
                onTap: bar.setPictureMode(true)
            }
        }

        Rectangle {
            id: bottomBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: bottomColumn.implicitHeight + 16
            color: Qt.rgba(0, 0, 0, 0.54)
            Column {
                id: bottomColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 6

                PlayerChannelView {
                    width: parent.width
                    visible: bar.isChannelKind
                    channel: bar.isChannelKind ? bar.item : ({})
                    currentEntry: bar.currentEntry
                    nextEntry: bar.nextEntry
                    nowSeconds: bar.nowSeconds
                    videoSizeText: bar.videoSizeText
                }
                PlayerSeekBar {
                    objectName: "seekBar"
                    width: parent.width
                    height: 20
                    visible: !bar.isChannel
                    player: bar.player
                }
                PlayerIndicatorLine {
                    width: parent.width
                    kind: bar.kind
                    player: bar.player
                    currentEntry: bar.currentEntry
                    nowSeconds: bar.nowSeconds
                    videoSizeText: bar.videoSizeText
                }
                Item {
                    width: parent.width
                    height: 52
                    Row {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        PlayerButton { objectName: "audioButton"; icon: "qrc:/assets/images/player_audio.svg"; onTap: bar.setAutioTrack() }
                        PlayerButton { objectName: "subtitleButton"; icon: "qrc:/assets/images/player_subtitle.svg"; onTap: bar.setSubtitle() }
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 12
                        PlayerButton { objectName: "previousButton"; icon: "qrc:/assets/images/player_previous.svg"; onTap: bar.onSkip(false, -1) }
                        PlayerButton { objectName: "rewindButton"; icon: "qrc:/assets/images/player_rewind.svg"; onTap: bar.onSeek(false, false) }
                        PlayerButton {
                            objectName: "playPauseButton"
                            size: 52
                            icon: bar.paused ? "qrc:/assets/images/player_play.svg" : "qrc:/assets/images/player_pause.svg"
                            onTap: bar.playOrPause()
                        }
                        PlayerButton { objectName: "forwardButton"; icon: "qrc:/assets/images/player_forward.svg"; onTap: bar.onSeek(true, false) }
                        PlayerButton { objectName: "nextButton"; icon: "qrc:/assets/images/player_next.svg"; onTap: bar.onSkip(true, -1) }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        PlayerButton {
                            objectName: "loopButton"
                            icon: bar.loop ? "qrc:/assets/images/exit-loop.svg" : "qrc:/assets/images/loop.svg"
                            onTap: bar.setLoop()
                        }
                        PlayerButton { objectName: "settingsButton"; icon: "qrc:/assets/images/player_settings.svg"; onTap: settingsPanel.open() }
                        PlayerButton { objectName: "fullScreenButton"; icon: "qrc:/assets/images/player_fullscreen.svg"; onTap: bar.toggleFullScreen() }
                    }
                }
                PlayerButton {
                    objectName: "episodeListButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: bar.kind === "episod" || bar.kind === "file"
                    size: 32
                    icon: "qrc:/assets/images/arrow_down.svg"
                    onTap: bar.selectEpisod()
                }
            }
        }
    }

    // The seek flashes of a double tap.
    Image {
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width / 4 - width / 2
        width: 72; height: 72
        visible: bar.rewindFlash
        source: "qrc:/assets/images/player_rewind.svg"
        sourceSize: Qt.size(144, 144)
    }
    Image {
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width * 3 / 4 - width / 2
        width: 72; height: 72
        visible: bar.forwardFlash
        source: "qrc:/assets/images/player_forward.svg"
        sourceSize: Qt.size(144, 144)
    }

    // Picture mode's way back, shown for 7 s after pointer movement.
    PlayerButton {
        id: pipOutButton
        objectName: "pipOutButton"
        visible: false
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 8
        icon: "qrc:/assets/images/pip_out.svg"
        onTap: bar.setPictureMode(false)
        function show() {
            visible = bar.pictureMode
            pipOutTimer.restart()
        }
        Timer { id: pipOutTimer; interval: 7000; onTriggered: pipOutButton.visible = false }
    }

    PlayerSettingsPanel {
        id: settingsPanel
        controlBar: bar
    }

    PlayerListSheet {
        id: sheet
        items: bar.listItems
        currentIndex: bar.listIndex
        onChosen: (index) => {
            sheet.close()
            if (index >= 0)
                bar.onSkip(true, index)
            bar.forceActiveFocus()
        }
        onClosed: bar.forceActiveFocus()
    }
}
