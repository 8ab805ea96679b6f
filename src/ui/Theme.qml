pragma Singleton
import QtQuick

// Colours with a meaning across the interface.
QtObject {
    readonly property color dialogSurface: "#2C0F38"
    readonly property color buttonSurface: "#591A72"
    readonly property color menuSurface: "#7A0A16"
    readonly property color focusedSurface: "#A80919"
    readonly property color amber: "#FFC107"
    readonly property color inactiveText: Qt.rgba(1, 1, 1, 0.54)
    readonly property color white12: Qt.rgba(1, 1, 1, 0.12)
    readonly property color white24: Qt.rgba(1, 1, 1, 0.24)
    readonly property color black38: Qt.rgba(0, 0, 0, 0.38)
    readonly property color backdrop: Qt.rgba(0, 0, 0, 0.87)
    readonly property color liveGreen: "#2ECC71"
    readonly property color errorRed: "#E53935"
}
