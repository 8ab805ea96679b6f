import QtQuick
import QtQuick.Window
import Qavora.Ui

// The common screen frame: the background picture, our own title bar (logo, name, window
// buttons; its empty part drags the window), the content below it, and the resize border.
Item {
    id: frame
    default property alias content: contentArea.data
    property bool showTitleBar: true
    property Window window: Window.window
    readonly property int borderGrip: 6

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Image {
        anchors.fill: parent
        source: "qrc:/assets/images/background.svg"
        sourceSize: Qt.size(1920, 1080)
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
    }

    Item {
        id: titleBar
        objectName: "titleBar"
        visible: frame.showTitleBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: frame.showTitleBar ? 50 : 0

        // The empty part of the bar moves the window.
        DragHandler {
            target: null
            grabPermissions: PointerHandler.CanTakeOverFromAnything
            onActiveChanged: if (active && frame.window) frame.window.startSystemMove()
        }
        TapHandler {
            onDoubleTapped: windowButtons.toggleMaximized()
        }

        Row {
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            spacing: 10
            Image {
                source: "qrc:/assets/images/app-logo.svg"
                sourceSize: Qt.size(30, 30)
                width: 30; height: 30
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: "Qavora"
                color: "white"
                font { pixelSize: 12; bold: true; letterSpacing: 0.7 }
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        WindowButtons {
            id: windowButtons
            window: frame.window
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        }
    }

    Item {
        id: contentArea
        objectName: "contentArea"
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: parent.bottom }
        clip: true
    }

    // A transparent border 1 wide around the frame.
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "transparent"
        border.width: 1
    }

    // Resizing at the border of a normal (not maximised) window.
    Repeater {
        model: [
            { edges: Qt.LeftEdge, x: 0, y: 1, w: 0, h: -1, cursor: Qt.SizeHorCursor },
            { edges: Qt.RightEdge, x: -1, y: 1, w: 0, h: -1, cursor: Qt.SizeHorCursor },
            { edges: Qt.TopEdge, x: 1, y: 0, w: -1, h: 0, cursor: Qt.SizeVerCursor },
            { edges: Qt.BottomEdge, x: 1, y: -1, w: -1, h: 0, cursor: Qt.SizeVerCursor },
            { edges: Qt.LeftEdge | Qt.TopEdge, x: 0, y: 0, w: 0, h: 0, cursor: Qt.SizeFDiagCursor },
            { edges: Qt.RightEdge | Qt.BottomEdge, x: -1, y: -1, w: 0, h: 0, cursor: Qt.SizeFDiagCursor },
            { edges: Qt.RightEdge | Qt.TopEdge, x: -1, y: 0, w: 0, h: 0, cursor: Qt.SizeBDiagCursor },
            { edges: Qt.LeftEdge | Qt.BottomEdge, x: 0, y: -1, w: 0, h: 0, cursor: Qt.SizeBDiagCursor }
        ]
        delegate: MouseArea {
            required property var modelData
            readonly property int g: frame.borderGrip
            enabled: frame.window && frame.window.visibility === Window.Windowed
            x: modelData.x === -1 ? frame.width - g : modelData.x * g
            y: modelData.y === -1 ? frame.height - g : modelData.y * g
            width: modelData.w === -1 ? frame.width - 2 * g : g
            height: modelData.h === -1 ? frame.height - 2 * g : g
            cursorShape: modelData.cursor
            acceptedButtons: Qt.LeftButton
            onPressed: frame.window.startSystemResize(modelData.edges)
        }
    }
}
