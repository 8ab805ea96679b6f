import QtQuick
import QtQuick.Controls
import Qavora.Playback
import Qavora.Ui

// The live channels browser shown by the contents host: categories, the channels of the
// selected category and a preview with the programme rows; the previewed channel a second time
// goes full screen. Keys: arrows, Enter and Escape (Tab belongs to the host).
FocusScope {
    id: screen
    objectName: "channelsScreen"
    focus: true

    // From the host.
    property MpvPlayer player
    property bool categoryOpened: false
    property bool gridMode: false
    signal categoryOpenedRequested(bool opened)
    signal fullScreenToggled(bool on)
    signal backRequested
    signal reloadRequested
    signal pictureModeToggled(bool on)

    readonly property bool large: ApplicationWindow.window ? ApplicationWindow.window.isFullScreen : false
    readonly property int columns: large ? 4 : 3
    property bool categoryZoneActive: true
    property bool fullScreen: false
    property bool playPreview: true
    property bool catchUpOpen: false
    property int draggedIndex: -1

    readonly property alias model: vm
    readonly property int categoryCount: vm.categories.count
    readonly property int channelCount: vm.channels.count
    readonly property int cat: vm.selectedCategoryIndex
    readonly property int ch: vm.selectedChannelIndex
    readonly property bool showCategoryGrid: gridMode && !categoryOpened

    ChannelsViewModel {
        id: vm
        gridMode: screen.gridMode
        categoryOpened: screen.categoryOpened
    }

    // A move selects at once; the list scrolls and the keys come back here 50 ms later.
    Timer {
        id: categoryFocus
        interval: 50
        property int target: 0
        onTriggered: {
            if (!screen.gridMode)
                channelList.positionViewAtBeginning()
            const view = screen.showCategoryGrid ? categoryGrid : categoryList
            view.positionViewAtIndex(target, ListView.Contain)
            screen.takeKeys()
        }
    }
    Timer {
        id: channelFocus
        interval: 50
        property int target: 0
        onTriggered: {
            channelList.positionViewAtIndex(target, ListView.Contain)
            screen.takeKeys()
        }
    }
    function takeKeys() {
        if (!screen.catchUpOpen)
            screen.forceActiveFocus()
    }

    function selectCategory(index, isKeyboard) {
        vm.selectCategory(index)
        if (gridMode && !isKeyboard)
            categoryOpenedRequested(true)
        categoryZoneActive = true
        categoryFocus.target = index
        categoryFocus.restart()
    }

    function selectChannel(index) {
        categoryZoneActive = false
        const previewed = vm.channelIdAt(index) === vm.previewId
        if (!previewed)
            PlayerControls.resetCounters()
        if (vm.selectChannel(index)) {
            enterFullScreen()
            return
        }
        channelFocus.target = index
        channelFocus.restart()
    }

    function enterFullScreen() {
        fullScreen = true
        fullScreenToggled(true)
        vm.addToRecent()
    }

    function exitFullScreen() {
        fullScreen = false
        fullScreenToggled(false)
        vm.leftFullScreen()
        afterFullScreen.start()
    }
    Timer {
        id: afterFullScreen
        interval: 20
        onTriggered: {
            if (screen.cat > 8)
                categoryList.positionViewAtIndex(screen.cat - 3, ListView.Beginning)
            if (screen.ch > 8)
                channelList.positionViewAtIndex(screen.ch - 3, ListView.Beginning)
            screen.forceActiveFocus()
        }
    }

    function skip(next) {
        PlayerControls.resetCounters()
        if (vm.skip(next))
            channelList.positionViewAtIndex(Math.max(vm.selectedChannelIndex, 0), ListView.Contain)
    }

    function goBack() {
        if (gridMode && categoryOpened) {
            categoryOpenedRequested(false)
            categoryZoneActive = true
        } else {
            backRequested()
        }
    }

    // The keys reach the screen only while it (or an item inside it) holds the focus.
    function checkFocusExist() {
        if (screen.activeFocus)
            return true
        if (categoryZoneActive)
            selectCategory(Math.max(cat, 0), false)
        else
            selectChannel(Math.max(ch, 0))
        return false
    }

    function categoryGate(a) {
        if (vm.categoryNeedsCode(a))
            UiServices.lockPrompt(() => screen.selectCategory(a, true))
        else
            selectCategory(a, true)
    }
    function channelGate(i) {
        if (vm.channelNeedsCode(i))
            UiServices.lockPrompt(() => screen.selectChannel(i))
        else
            selectChannel(i)
    }
    function openCategoryTile() {
        categoryOpenedRequested(true)
        categoryZoneActive = false
    }

    function finishDrag(target) {
        const from = draggedIndex
        draggedIndex = -1
        if (target < 3 || target === from || from < 3)
            return
        vm.dropCategory(from, target)
        if (!gridMode)
            selectCategory(target, false)
    }

    function onCatchUp() {
        if (vm.previewId === "none" || catchUpOpen)
            return
        playPreview = false
        catchUpOpen = true
        const stack = screen.ApplicationWindow.window.screenStack
        const page = stack.push("qrc:/Qavora/Ui/CatchUpScreen.qml", { channelId: vm.previewId })
        const back = () => {
            if (!screen)
                return
            screen.playPreview = true
            screen.catchUpOpen = false
            screen.forceActiveFocus()
        }
        if (page)
            page.StackView.removed.connect(back)
        else
            back()
    }

    function handleKey(key) {
        const step = gridMode ? columns : 1
        let a, i
        // In full screen the player's control bar owns the keys (leaving, seeking, volume).
        if (fullScreen)
            return
        switch (key) {
        case Qt.Key_Escape:
            goBack()
            break
        case Qt.Key_Down:
            if (categoryZoneActive) {
                a = cat < 0 ? 0 : cat + step
                if (a < categoryCount) categoryGate(a)
            } else {
                i = ch + 1
                if (i < channelCount) channelGate(i)
            }
            break
        case Qt.Key_Up:
            if (categoryZoneActive) {
                a = cat < 0 ? 0 : cat - step
                if (a >= 0) categoryGate(a)
            } else {
                i = ch - 1
                if (i >= 0) channelGate(i)
            }
            break
        case Qt.Key_Left:
            if (gridMode) {
                if (categoryZoneActive || !categoryOpened) {
                    a = cat < 0 ? 0 : cat - 1
                    if (a >= 0) categoryGate(a)
                }
            } else if (!categoryZoneActive) {
                selectCategory(Math.max(cat, 0), true)
            }
            break
        case Qt.Key_Right:
            if (gridMode) {
                if (!categoryOpened) {
                    a = cat < 0 ? 0 : cat + 1
                    if (a < categoryCount) categoryGate(a)
                }
            } else if (categoryZoneActive) {
                selectChannel(Math.max(ch, 0))
            }
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
            if (!checkFocusExist())
                break
            if (gridMode && !categoryOpened)
                openCategoryTile()
            else if (!categoryZoneActive)
                selectChannel(Math.max(ch, 0))
            break
        }
    }

    // Never consumes the event: the host sees every key too.
    Keys.onPressed: (event) => {
        if (!event.isAutoRepeat)
            handleKey(event.key)
        event.accepted = false
    }

    Component.onCompleted: {
        forceActiveFocus()
        Qt.callLater(afterFirstLayout)
    }
    function afterFirstLayout() {
        if (ch > 10)
            channelList.positionViewAtIndex(ch - 3, ListView.Beginning)
        if (cat > 10)
            categoryList.positionViewAtIndex(cat - 3, ListView.Beginning)
    }

    // While the catalogue loads, or when there are no channels.
    LoadingWidget {
        anchors.centerIn: parent
        visible: vm.loading
    }
    PlaylistNoContentView {
        objectName: "noChannels"
        anchors.centerIn: parent
        visible: !vm.loading && !vm.hasChannels
        onChangePlaylist: ApplicationWindow.window.screenStack.push("qrc:/Qavora/Ui/PlaylistScreen.qml")
    }

    Item {
        id: panes
        anchors.fill: parent
        visible: !vm.loading && vm.hasChannels && !screen.fullScreen
        readonly property real leftWidth: screen.showCategoryGrid ? width : width * 5 / 9

        Item {
            id: leftArea
            width: panes.leftWidth
            height: parent.height

            // Category column (list mode).
            ListView {
                id: categoryList
                objectName: "categoryList"
                visible: !screen.gridMode
                width: screen.gridMode ? 0 : leftArea.width * 4 / 9
                height: parent.height
                clip: true
                model: vm.categories
                boundsBehavior: Flickable.StopAtBounds
                highlightMoveDuration: 100
                interactive: screen.draggedIndex < 0
                delegate: categoryDelegate
            }
            // Category tiles (grid mode, no category opened).
            GridView {
                id: categoryGrid
                objectName: "categoryGrid"
                visible: screen.showCategoryGrid
                anchors.fill: parent
                anchors.margins: 10
                clip: true
                model: screen.showCategoryGrid ? vm.categories : null
                cellWidth: width / screen.columns
                cellHeight: screen.large ? 130 : 110
                boundsBehavior: Flickable.StopAtBounds
                interactive: screen.draggedIndex < 0
                delegate: categoryDelegate
            }
            // Channel column.
            ListView {
                id: channelList
                objectName: "channelList"
                visible: !screen.showCategoryGrid
                x: screen.gridMode ? 0 : categoryList.width
                width: leftArea.width - x
                height: parent.height
                clip: true
                model: vm.channels
                boundsBehavior: Flickable.StopAtBounds
                reuseItems: true
                delegate: ChannelItem {
                    required property int index
                    objectName: "channel" + index
                    width: ListView.view.width
                    isSelected: index === screen.ch
                    onTap: {
                        if (vm.channelClickNeedsCode(index))
                            UiServices.lockPrompt(() => screen.selectChannel(index))
                        else
                            screen.selectChannel(index)
                    }
                }
            }
        }

        // Preview pane.
        Item {
            id: preview
            objectName: "previewPane"
            visible: !screen.showCategoryGrid
            x: leftArea.width
            width: parent.width - leftArea.width
            height: parent.height

            Column {
                visible: vm.previewId !== "none"
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8

                Item {
                    id: previewArea
                    width: parent.width
                    height: parent.height - infoColumn.height - 8
                    Loader {
                        id: previewLoader
                        anchors.fill: parent
                        // The preview and the full-screen player never hold the shared player
                        // at the same time.
                        active: !screen.fullScreen
                        // The preview takes neither keys nor taps: disabled, its control bar
                        // cannot take the keyboard focus from the lists.
                        enabled: false
                        sourceComponent: ChannelPlayer {
                            objectName: "previewPlayer"
                            focus: false
                            player: screen.player
                            type: "channel"
                            channel: vm.previewChannel
                            play: screen.playPreview
                            isPreview: true
                            onSkip: (next) => screen.skip(next)
                            onReload: refresh()
                        }
                    }
                    // The preview takes no taps itself: a click goes full screen.
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (!screen.fullScreen) screen.enterFullScreen()
                    }
                }
                Column {
                    id: infoColumn
                    width: parent.width
                    spacing: 4
                    MarqueeText {
                        objectName: "previewName"
                        width: parent.width
                        text: vm.previewName
                        font: AppFonts.sized(AppFonts.headlineMedium, screen.large ? 26 : 22)
                    }
                    Repeater {
                        objectName: "programRows"
                        model: vm.shownPrograms.slice(0, 4)
                        delegate: ProgramItem {
                            required property var modelData
                            required property int index
                            objectName: "programRow" + index
                            width: infoColumn.width
                            program: modelData
                            isCurrent: index === 0
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        spacing: 6
                        NormalBtn {
                            objectName: "catchUpButton"
                            text: qsTrId("catch_up")
                            faceWidth: 150
                            onTap: screen.onCatchUp()
                        }
                        NormalBtn {
                            objectName: "favoriteButton"
                            text: vm.previewLiked ? qsTrId("remove_favorites") : qsTrId("add_to_favorite")
                            faceWidth: 220
                            onTap: vm.toggleFavorite()
                        }
                    }
                }
            }
        }
    }

    // The full-screen player replaces the panes; a new one each time, so that its exit
    // reaches this screen every time.
    Loader {
        id: fullLoader
        anchors.fill: parent
        active: screen.fullScreen
        focus: screen.fullScreen
        sourceComponent: ChannelPlayer {
            objectName: "fullScreenPlayer"
            focus: true
            player: screen.player
            type: "channel"
            channel: vm.previewChannel
            play: screen.playPreview
            isPreview: false
            onExit: screen.exitFullScreen()
            onSkip: (next) => screen.skip(next)
            onReload: refresh()
            onPictureMode: (on) => screen.pictureModeToggled(on)
        }
        onLoaded: item.forceActiveFocus()
    }

    // The dragged category follows the pointer; its own slot is drawn empty.
    Rectangle {
        id: dragProxy
        objectName: "dragProxy"
        visible: screen.draggedIndex >= 0
        z: 10
        width: Math.min(Math.max(100, categoryList.width), ApplicationWindow.window ? ApplicationWindow.window.width / 4 : 300)
        height: 50
        radius: 6
        color: Theme.white24
        border.color: Theme.liveGreen
        property string label
        Text {
            anchors.centerIn: parent
            text: dragProxy.label
            textFormat: Text.PlainText
            font: AppFonts.titleMedium
            color: "white"
        }
    }

    Component {
        id: categoryDelegate
        CategoryItem {
            id: tile
            required property int index
            objectName: "category" + index
            width: screen.gridMode ? categoryGrid.cellWidth : categoryList.width
            height: screen.gridMode ? categoryGrid.cellHeight : (screen.large ? 56 : 48)
            opacity: screen.draggedIndex === index ? 0 : 1
            isGrid: screen.gridMode
            large: screen.large
            isSelected: index === screen.cat
            isFocused: !screen.gridMode && isSelected && screen.categoryZoneActive
            onTap: {
                if (vm.categoryNeedsCode(index))
                    UiServices.lockPrompt(() => screen.selectCategory(index, false))
                else
                    screen.selectCategory(index, false)
            }
            // Long press from the fourth place on picks the category up.
            MouseArea {
                anchors.fill: parent
                enabled: tile.index >= 3
                pressAndHoldInterval: 500
                propagateComposedEvents: true
                property bool dragging: false
                onClicked: (mouse) => { mouse.accepted = false; tile.tap() }
                onPressAndHold: (mouse) => {
                    dragging = true
                    screen.draggedIndex = tile.index
                    dragProxy.label = tile.displayName
                    move(mouse)
                }
                onPositionChanged: (mouse) => { if (dragging) move(mouse) }
                function move(mouse) {
                    const p = mapToItem(screen, mouse.x, mouse.y)
                    dragProxy.x = screen.gridMode ? p.x - dragProxy.width / 2 : 0
                    dragProxy.y = p.y - dragProxy.height / 2
                }
                onReleased: (mouse) => {
                    if (!dragging)
                        return
                    dragging = false
                    const view = screen.showCategoryGrid ? categoryGrid : categoryList
                    const p = mapToItem(view.contentItem, mouse.x, mouse.y)
                    const target = view.indexAt(p.x, p.y)
                    // Last: the drop forms the lists again and replaces this delegate.
                    screen.finishDrag(target)
                }
                onCanceled: { dragging = false; screen.draggedIndex = -1 }
            }
        }
    }
}
