import QtQuick
import Qavora.Ui

// The channel of a live or catch-up player: logo, name, and the current and next guide entries.
Column {
    id: view
    objectName: "playerChannelView"
    property var channel: ({})
    property var currentEntry: null
    property var nextEntry: null
    property real nowSeconds: 0
    property string videoSizeText: ""
    spacing: 6

    Row {
        spacing: 12
        Rectangle {
            width: 50; height: 50; radius: 8
            color: Theme.white12
            clip: true
            Image {
                id: logo
                anchors.fill: parent
                source: view.channel && view.channel.icon ? view.channel.icon : ""
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            Image {
                anchors.centerIn: parent
                width: 32; height: 32
                visible: logo.status !== Image.Ready
                source: "qrc:/assets/images/tv_icon.svg"
                sourceSize: Qt.size(64, 64)
            }
        }
        Text {
            objectName: "channelName"
            anchors.verticalCenter: parent.verticalCenter
            width: view.width - 70
            text: view.channel ? String(view.channel.name || view.channel.title || "") : ""
            textFormat: Text.PlainText
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: "white"
            font: AppFonts.sized(AppFonts.titleLarge, 20)
        }
    }
    Item {
        width: view.width
        height: Math.max(current.height, following.height)
        PlayerGuideLine {
            id: current
            entry: view.currentEntry
            current: true
            nowSeconds: view.nowSeconds
            videoSizeText: view.videoSizeText
            maximumWidth: view.width / 2 - 150
        }
        PlayerGuideLine {
            id: following
            anchors.right: parent.right
            entry: view.nextEntry
            current: false
            nowSeconds: view.nowSeconds
            maximumWidth: view.width / 2 - 150
        }
    }
}
