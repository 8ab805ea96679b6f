import QtQuick
import Qavora.Ui

// One guide entry: its start time, three spaces and its title; the live mark beside it while it
// runs (on the left for the current entry, with the video size; on the right for the next).
Row {
    id: line
    property var entry: null
    property bool current: true
    property real nowSeconds: 0
    property string videoSizeText: ""
    property real maximumWidth: 400
    readonly property bool running: entry !== null && Number(entry.startTimestamp) < nowSeconds
                                    && nowSeconds < Number(entry.stopTimestamp)
    spacing: 8
    visible: entry !== null
    PlayerLiveMark { visible: line.running && line.current; anchors.verticalCenter: parent.verticalCenter }
    Text {
        visible: line.running && line.current && line.videoSizeText.length > 0
        text: line.videoSizeText
        color: "white"
        font: AppFonts.sized(AppFonts.bodyLarge, 15)
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        width: Math.min(implicitWidth, line.maximumWidth)
        text: line.entry ? PlayerControls.programTime(String(line.entry.startTimestamp)) + "   "
                           + UiServices.decodeBase64(String(line.entry.title)) : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: "white"
        font: AppFonts.sized(AppFonts.titleMedium, 17)
        anchors.verticalCenter: parent.verticalCenter
    }
    PlayerLiveMark { visible: line.running && !line.current; anchors.verticalCenter: parent.verticalCenter }
}
