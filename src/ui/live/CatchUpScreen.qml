import QtQuick
import QtQuick.Controls
import Qavora.Ui

// One channel's guide by day; an archived programme plays through the panel's timeshift address.
FocusScope {
    id: screen
    objectName: "catchUpScreen"
    focus: true
    // A dialog opened meanwhile (a question, the PIN prompt) keeps the keys.
    StackView.onActivated: if (!ApplicationWindow.window.popupHoldsKeys()) forceActiveFocus()

    property alias channelId: vm.channelId
    property bool dayZoneActive: true
    property bool playerClosed: true
    readonly property int d: vm.selectedDayIndex
    readonly property int p: vm.selectedProgramIndex
    readonly property int dayCount: vm.days.length
    readonly property int programCount: vm.dayPrograms.length
    readonly property bool loadedOnce: vm.loaded

    CatchUpViewModel { id: vm }

    function close() {
        const stack = screen.ApplicationWindow.window.screenStack
        if (stack.currentItem === screen)
            stack.pop()
    }

    function selectDay(index) {
        vm.selectDay(index)
        dayZoneActive = true
        programList.positionViewAtBeginning()
        dayFocus.target = index
        dayFocus.restart()
    }
    Timer {
        id: dayFocus
        interval: 50
        property int target: 0
        onTriggered: { dayList.positionViewAtIndex(target, ListView.Contain); screen.forceActiveFocus() }
    }
    function selectProgram(index) {
        vm.selectProgram(index)
        dayZoneActive = false
        programFocus.target = index
        programFocus.restart()
    }
    Timer {
        id: programFocus
        interval: 50
        property int target: 0
        onTriggered: { programList.positionViewAtIndex(target, ListView.Contain); screen.forceActiveFocus() }
    }

    function onClickProgram(index) {
        vm.selectProgram(index)
        playDelay.target = index
        playDelay.restart()
    }
    Timer {
        id: playDelay
        interval: 50
        property int target: 0
        onTriggered: {
            if (!vm.hasArchiveAt(target)) {
                UiServices.toast("Unavailable to play the program")
                return
            }
            if (!screen.playerClosed)
                return
            screen.playerClosed = false
            const stack = screen.ApplicationWindow.window.screenStack
            const page = stack.push("qrc:/Qavora/Ui/CatchUpPlayerScreen.qml",
                                    { channel: vm.channel })
            if (page)
                page.StackView.removed.connect(() => {
                    if (!screen)
                        return
                    screen.playerClosed = true
                    screen.forceActiveFocus()
                })
            else
                screen.playerClosed = true
        }
    }

    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        let n
        switch (event.key) {
        case Qt.Key_Escape: close(); break
        case Qt.Key_Down:
            if (dayZoneActive) { n = d < 0 ? 0 : d + 1; if (n < dayCount) selectDay(n) }
            else if (p + 1 < programCount) selectProgram(p + 1)
            break
        case Qt.Key_Up:
            if (dayZoneActive) { n = d < 0 ? 0 : d - 1; if (n >= 0) selectDay(n) }
            else if (p - 1 >= 0) selectProgram(p - 1)
            break
        case Qt.Key_Left: if (dayCount > 0) selectDay(Math.max(d, 0)); break
        case Qt.Key_Right: if (programCount > 0) selectProgram(Math.max(p, 0)); break
        case Qt.Key_Tab:
            if (dayZoneActive) { if (programCount > 0) selectProgram(Math.max(p, 0)) }
            else if (dayCount > 0) selectDay(Math.max(d, 0))
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
            if (p >= 0) onClickProgram(p)
            break
        default: return
        }
        event.accepted = true
    }

    Component.onCompleted: {
        forceActiveFocus()
        vm.load()
    }
    Connections {
        target: vm
        function onLoadedChanged() { initialScroll.start() }
    }
    Timer {
        id: initialScroll
        interval: 100
        onTriggered: if (screen.d > 4) dayList.positionViewAtIndex(screen.d - 3, ListView.Beginning)
    }

    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.35) }

    // Day column.
    Item {
        id: dayColumn
        width: parent.width / 4
        height: parent.height
        Row {
            id: dayHeader
            x: 16
            height: 70
            spacing: 14
            BackBtn {
                objectName: "catchUpBack"
                anchors.verticalCenter: parent.verticalCenter
                onTap: screen.close()
            }
            Rectangle { width: 2; height: 30; color: Theme.white24; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("catch_up")
                textFormat: Text.PlainText
                font: AppFonts.sized(AppFonts.headlineMedium, 24)
                color: "white"
            }
        }
        ListView {
            id: dayList
            objectName: "dayList"
            anchors.top: dayHeader.bottom
            anchors.bottom: parent.bottom
            x: 10
            width: parent.width - 20
            clip: true
            model: vm.days
            boundsBehavior: Flickable.StopAtBounds
            delegate: CatchUpDayItem {
                required property var modelData
                required property int index
                objectName: "day" + index
                width: ListView.view.width
                day: modelData
                isSelected: index === screen.d
                onTap: screen.selectDay(index)
            }
        }
    }

    // Programme column.
    Item {
        x: dayColumn.width
        width: parent.width - dayColumn.width
        height: parent.height
        Row {
            id: programHeader
            anchors.right: parent.right
            anchors.rightMargin: 20
            height: 70
            spacing: 12
            Item {
                width: 60; height: 60
                anchors.verticalCenter: parent.verticalCenter
                Rectangle { anchors.fill: parent; color: Theme.white12; visible: logo.status !== Image.Ready }
                Image {
                    id: logo
                    anchors.fill: parent
                    source: vm.channelIcon
                    asynchronous: true
                    sourceSize.width: 120
                    fillMode: Image.PreserveAspectFit
                }
            }
            Text {
                objectName: "catchUpChannelName"
                anchors.verticalCenter: parent.verticalCenter
                text: vm.channelName
                textFormat: Text.PlainText
                font: AppFonts.sized(AppFonts.headlineMedium, 24, AppFonts.fontWeightBold)
                color: "white"
            }
        }
        ListView {
            id: programList
            objectName: "programList"
            anchors.top: programHeader.bottom
            anchors.bottom: parent.bottom
            x: 10
            width: parent.width - 30
            clip: true
            model: vm.dayPrograms
            boundsBehavior: Flickable.StopAtBounds
            delegate: CatchUpProgramItem {
                required property var modelData
                required property int index
                objectName: "catchUpProgram" + index
                width: ListView.view.width
                program: modelData
                isSelected: index === screen.p
                isLive: modelData.isLive
                onTap: screen.onClickProgram(index)
            }
        }
    }

    LoadingWidget {
        anchors.centerIn: parent
        visible: !vm.loaded
    }
}
