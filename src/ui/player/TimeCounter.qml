import QtQuick
import Qavora.Ui

// The current time in the clock format of the settings, redrawn every 10 seconds.
Text {
    id: clock
    objectName: "timeCounter"
    property date now: new Date()
    text: Qt.formatTime(now, PlayerControls.timeFormat())
    color: "white"
    font: AppFonts.sized(AppFonts.titleMedium, 18)
    Timer {
        interval: 10000
        running: true
        repeat: true
        onTriggered: clock.now = new Date()
    }
}
