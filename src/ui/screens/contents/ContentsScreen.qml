import QtQuick
import QtQuick.Controls
import Qavora.Playback
import Qavora.Ui

// The contents host: a top bar (Back, Home, Live TV, Movies, Series, the search field, the
// logo) over the browser of the current type. It owns the player that the live browser shares
// between its preview and its full-screen view.
FocusScope {
    id: host
    objectName: "contentsScreen"
    focus: true
    // A dialog opened meanwhile (a question, the PIN prompt) keeps the keys.
    StackView.onActivated: if (!ApplicationWindow.window.popupHoldsKeys()) { browserLoader.item ? browserLoader.item.forceActiveFocus() : forceActiveFocus() }

    // From the opener.
    property string contentType: "channel"
    property bool fromSearch: false

    readonly property bool large: ApplicationWindow.window ? ApplicationWindow.window.isFullScreen : false
    property int topBarIndex: contentType === "channel" ? 1 : contentType === "movie" ? 2 : 3
    property bool channelCategoryOpened: false
    property bool movieCategoryOpened: false
    property bool seriesCategoryOpened: false
    property bool hideTopBar: false
    property bool showTitleBar: true
    // Read by the window frame: no title bar while the live player is in picture-in-picture.
    readonly property bool hidesTitleBar: !showTitleBar
    readonly property bool gridMode: !fromSearch && hostModel.gridSetting
    property bool closing: false
    readonly property var typeAt: ["", "channel", "movie", "series"]

    ContentsHostModel { id: hostModel }
    MpvPlayer { id: sharedPlayer; objectName: "sharedPlayer" }

    function setContentType(type) {
        if (type !== "channel")
            sharedPlayer.pause()
        contentType = type
    }

    function changeFocus(index) {
        topBarIndex = index
        topBarFocus.restart()
    }
    Timer {
        id: topBarFocus
        interval: 50
        onTriggered: {
            if (host.topBarIndex === 4)
                searchInput.forceActiveFocus()
            else
                topBar.forceActiveFocus()
        }
    }

    function onBack() {
        if (fromSearch) {
            goBack()
            return
        }
        if (contentType === "channel" && channelCategoryOpened)
            channelCategoryOpened = false
        else if (contentType === "movie" && movieCategoryOpened)
            movieCategoryOpened = false
        else if (contentType === "series" && seriesCategoryOpened)
            seriesCategoryOpened = false
        else
            goBack()
    }

    function goBack() {
        if (closing)
            return
        closing = true
        hostModel.closing(fromSearch)
        const stack = host.ApplicationWindow.window.screenStack
        if (stack.currentItem === host)
            stack.pop()
    }

    function runTopBar(index) {
        if (index === 0)
            goBack()
        else if (index >= 1 && index <= 3)
            setContentType(typeAt[index])
    }

    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        const inTopBar = topBar.activeFocus
        switch (event.key) {
        case Qt.Key_Tab:
            changeFocus(topBarIndex >= 4 ? 0 : topBarIndex + 1)
            event.accepted = true
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
            // Enter inside the browser belongs to the browser.
            if (inTopBar) {
                runTopBar(topBarIndex)
                event.accepted = true
            }
            break
        case Qt.Key_Down:
            if (inTopBar && browserLoader.item) {
                browserLoader.item.forceActiveFocus()
                event.accepted = true
            }
            break
        case Qt.Key_Left:
            if (inTopBar && topBarIndex > 0 && !searchInput.activeFocus) {
                changeFocus(topBarIndex - 1)
                event.accepted = true
            }
            break
        case Qt.Key_Right:
            if (inTopBar && topBarIndex < 4 && !searchInput.activeFocus) {
                changeFocus(topBarIndex + 1)
                event.accepted = true
            }
            break
        case Qt.Key_Escape:
            if (inTopBar) {
                onBack()
                event.accepted = true
            }
            break
        }
    }

    Component.onCompleted: Qt.callLater(() => {
        if (browserLoader.item)
            browserLoader.item.forceActiveFocus()
        else
            host.forceActiveFocus()
    })

    FocusScope {
        id: topBar
        objectName: "topBar"
        visible: !host.hideTopBar
        width: parent.width
        height: host.hideTopBar ? 0 : 64

        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            spacing: 10
            BackBtn {
                objectName: "topBackButton"
                visible: host.gridMode || host.fromSearch
                anchors.verticalCenter: parent.verticalCenter
                onTap: host.onBack()
            }
            TextBtn {
                objectName: "homeButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("home")
                isActive: host.topBarIndex === 0 && topBar.activeFocus
                onHover: host.changeFocus(0)
                onTap: host.goBack()
            }
            Rectangle { width: 2; height: 26; color: Theme.white24; anchors.verticalCenter: parent.verticalCenter }
            Repeater {
                model: [ { key: "live_tv", type: "channel" }, { key: "movies", type: "movie" },
                         { key: "series", type: "series" } ]
                delegate: TextBtn {
                    required property var modelData
                    required property int index
                    objectName: "topBar_" + modelData.type
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId(modelData.key)
                    isSelected: host.contentType === modelData.type
                    isActive: host.topBarIndex === index + 1 && topBar.activeFocus
                    onHover: host.changeFocus(index + 1)
                    onTap: {
                        host.setContentType(modelData.type)
                        host.changeFocus(index + 1)
                    }
                }
            }
            Rectangle {
                id: searchBox
                objectName: "searchField"
                anchors.verticalCenter: parent.verticalCenter
                width: host.large ? 360 : 260
                height: 40
                radius: 20
                color: Theme.white12
                border.width: searchInput.activeFocus ? 2 : 1
                border.color: searchInput.activeFocus ? Theme.amber : Theme.white24
                TextInput {
                    id: searchInput
                    objectName: "searchInput"
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    verticalAlignment: TextInput.AlignVCenter
                    color: "white"
                    font: AppFonts.bodyLarge
                    clip: true
                    onTextEdited: searchDelay.restart()
                    onActiveFocusChanged: if (activeFocus) host.topBarIndex = 4
                    Timer {
                        id: searchDelay
                        interval: 10
                        onTriggered: hostModel.search(searchInput.text)
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    visible: searchInput.text.length === 0
                    text: qsTrId("search")
                    textFormat: Text.PlainText
                    font: AppFonts.bodyLarge
                    color: Theme.inactiveText
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: host.changeFocus(4)
                }
            }
        }
        Image {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/assets/images/logo.svg"
            sourceSize.height: 80
            height: 40
            fillMode: Image.PreserveAspectFit
        }
    }

    Loader {
        id: browserLoader
        objectName: "browser"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        focus: true
        sourceComponent: host.contentType === "channel" ? channelsBrowser : emptyBrowser
    }

    Component {
        id: channelsBrowser
        ChannelsScreen {
            player: sharedPlayer
            gridMode: host.gridMode
            categoryOpened: host.channelCategoryOpened
            onCategoryOpenedRequested: (opened) => { host.channelCategoryOpened = opened }
            onFullScreenToggled: (on) => { host.hideTopBar = on }
            onBackRequested: host.onBack()
            onPictureModeToggled: (on) => { host.showTitleBar = !on }
        }
    }
    // Movies and series have no browser here yet.
    Component {
        id: emptyBrowser
        FocusScope {
            objectName: "emptyBrowser"
            focus: true
            Keys.onPressed: (event) => {
                if (!event.isAutoRepeat && event.key === Qt.Key_Escape)
                    host.onBack()
            }
        }
    }
}
