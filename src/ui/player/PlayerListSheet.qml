import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The bottom sheet of the episodes of the season or the files of the folder: a row of cards.
// items: maps with "title" and optionally "icon". chosen(index) reports the card, -1 for none.
Popup {
    id: sheet
    objectName: "playerListSheet"
    property var items: []
    property int currentIndex: -1
    property int highlighted: -1
    readonly property bool large: parent ? WindowShell.isFullScreen(parent.width, parent.height) : false
    signal chosen(int index)
    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: large ? 260 : 240
    y: parent ? parent.height - height : 0
    modal: true
    focus: true
    padding: 10
    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.87) }
    closePolicy: Popup.NoAutoClose

    onOpened: {
        highlighted = currentIndex
        row.forceActiveFocus()
        scrollTimer.start()
    }
    Timer {
        id: scrollTimer
        interval: 16
        onTriggered: if (sheet.highlighted > 5) sheet.scrollTo(sheet.highlighted - 2)
    }
    function scrollTo(index) {
        if (items.length === 0)
            return
        const target = Math.max(0, Math.min(row.contentWidth - row.width, (index % items.length) * (cardWidth + row.spacing)))
        scrollAnimation.to = target
        scrollAnimation.restart()
    }
    readonly property real cardWidth: large ? 200 : 180
    readonly property real cardHeight: large ? 180 : 110
    NumberAnimation { id: scrollAnimation; target: row; property: "contentX"; duration: 300; easing.type: Easing.InOutCubic }

    contentItem: Column {
        spacing: 6
        ListView {
            id: row
            objectName: "playerListRow"
            width: parent.width
            height: sheet.cardHeight + 12
            orientation: ListView.Horizontal
            spacing: 12
            clip: true
            model: sheet.items
            onActiveFocusChanged: if (activeFocus && sheet.highlighted > 2) sheet.scrollTo(sheet.highlighted - 2)
            Keys.onPressed: (event) => {
                if (event.isAutoRepeat) { event.accepted = true; return }
                switch (event.key) {
                case Qt.Key_Right:
                    if (sheet.highlighted < sheet.items.length - 1) ++sheet.highlighted
                    if (sheet.highlighted > 2) sheet.scrollTo(sheet.highlighted - 2)
                    break
                case Qt.Key_Left:
                    if (sheet.highlighted > 0) --sheet.highlighted
                    if (sheet.highlighted > 2) sheet.scrollTo(sheet.highlighted - 2)
                    break
                case Qt.Key_Return:
                case Qt.Key_Enter:
                    sheet.chosen(sheet.highlighted)
                    break
                case Qt.Key_Escape:
                    sheet.chosen(-1)
                    break
                default:
                    return
                }
                event.accepted = true
            }
            delegate: Item {
                id: card
                required property var modelData
                required property int index
                width: sheet.cardWidth
                height: sheet.cardHeight + 12
                Rectangle {
                    anchors.centerIn: parent
                    width: sheet.cardWidth + (hover.containsMouse ? 10 : 0) - 12
                    height: sheet.cardHeight + (hover.containsMouse ? 10 : 0) - 2
                    color: Theme.white12
                    border.width: hover.containsMouse || sheet.highlighted === card.index ? 2 : 0
                    border.color: hover.containsMouse ? "white" : Theme.amber
                    clip: true
                    Image {
                        id: picture
                        anchors.fill: parent
                        anchors.bottomMargin: 60
                        anchors.margins: 2
                        source: card.modelData.icon ? card.modelData.icon : ""
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                    Image {
                        anchors.centerIn: picture
                        width: 48; height: 48
                        visible: picture.status !== Image.Ready
                        source: "qrc:/assets/images/video_file.svg"
                        sourceSize: Qt.size(96, 96)
                    }
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 2
                        height: 60
                        color: Qt.rgba(0, 0, 0, 0.6)
                        clip: true
                        Text {
                            anchors.fill: parent
                            anchors.margins: 4
                            visible: !hover.containsMouse
                            text: String(card.modelData.title || "")
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            color: "white"
                            font: AppFonts.bodyMedium
                        }
                        MarqueeText {
                            anchors.fill: parent
                            anchors.margins: 4
                            visible: hover.containsMouse
                            text: String(card.modelData.title || "")
                            font: AppFonts.bodyMedium
                        }
                    }
                }
                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        sheet.highlighted = card.index
                        sheet.chosen(card.index)
                    }
                }
            }
        }
        PlayerButton {
            objectName: "sheetCloseButton"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 36
            icon: "qrc:/assets/images/arrow_down.svg"
            onTap: sheet.chosen(-1)
        }
    }
}
