import QtQuick
import Qavora.Ui

// A channel row: number, logo, catch-up clock, name and the favourite star.
Item {
    id: row
    required property int number
    required property string channelId
    required property string name
    required property string icon
    required property bool hasArchive
    required property bool liked
    property bool isSelected: false
    readonly property bool hovered: mouse.containsMouse
    signal tap
    implicitHeight: 56

    Rectangle {
        anchors.fill: parent
        anchors.margins: row.hovered ? 1 : 3
        radius: 6
        color: row.hovered ? Theme.white24 : Theme.white12
        border.width: row.isSelected ? 2 : 0
        border.color: Theme.amber
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        width: parent.width - 20
        spacing: 10
        Text {
            id: numberText
            width: 40
            anchors.verticalCenter: parent.verticalCenter
            text: row.number
            textFormat: Text.PlainText
            font: AppFonts.sized(AppFonts.titleMedium, row.hovered ? 16 : 15)
            color: Theme.inactiveText
        }
        Item {
            id: logoBox
            width: 40; height: 40
            anchors.verticalCenter: parent.verticalCenter
            Image {
                id: logo
                anchors.fill: parent
                source: row.icon
                asynchronous: true
                cache: true
                sourceSize.width: 80
                fillMode: Image.PreserveAspectFit
                visible: status === Image.Ready
            }
            // While loading, without an icon and on failure.
            Image {
                anchors.fill: parent
                visible: logo.status !== Image.Ready
                source: "qrc:/assets/images/logo.svg"
                sourceSize.width: 80
                fillMode: Image.PreserveAspectFit
                opacity: 0.6
            }
        }
        ClockIcon {
            id: clock
            visible: row.hasArchive
            anchors.verticalCenter: parent.verticalCenter
        }
        MarqueeText {
            width: parent.width - numberText.width - logoBox.width - (clock.visible ? clock.width + 10 : 0)
                   - (star.visible ? star.width + 10 : 0) - 30
            anchors.verticalCenter: parent.verticalCenter
            text: row.name
            running: row.hovered
            font: AppFonts.sized(AppFonts.titleMedium, row.hovered ? 17 : 16)
        }
        Text {
            id: star
            visible: row.liked
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2605"
            textFormat: Text.PlainText
            font.pixelSize: 20
            color: Theme.amber
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.tap()
    }
}
