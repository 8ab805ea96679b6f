import QtQuick
import Qavora.Ui

// A picture with a title: the menu and tile control. The face grows into its margin when
// focused; the screen owns the focus and is told about hovering through hover().
Item {
    id: button
    property string title
    property font titleStyle: AppFonts.titleMedium
    property string icon
    property real iconSize: 40
    property color iconColor: "transparent"
    property bool vertical: true
    property real gap: 10
    property real faceWidth: 200
    property real faceHeight: 100
    property real margin: 10
    property real padding: 10
    property real paddingHorizontal: padding
    property bool isFocused: false
    property color color: Theme.menuSurface
    property color borderColor: "transparent"
    property color focusedBorderColor: "transparent"
    property real borderWidth: 1
    property real radius: 12
    property bool hasShadow: true
    property real shadowSize: 3
    signal hover(bool entered)
    signal tap

    width: faceWidth + margin
    height: faceHeight + margin

    Item {
        id: face
        anchors.fill: parent
        anchors.margins: button.isFocused ? 0 : button.margin / 2
        Behavior on anchors.margins { NumberAnimation { duration: 100 } }

        BoxShadow {
            anchors.fill: parent
            visible: button.hasShadow
            color: Qt.rgba(1, 1, 1, 0.12)
            size: button.shadowSize
            radius: button.radius
        }
        Rectangle {
            anchors.fill: parent
            radius: button.radius
            color: button.isFocused ? Theme.focusedSurface : button.color
            border.width: button.borderWidth
            border.color: button.isFocused ? button.focusedBorderColor : button.borderColor
        }

        Item {
            id: inner
            anchors.fill: parent
            anchors.leftMargin: button.paddingHorizontal
            anchors.rightMargin: button.paddingHorizontal
            anchors.topMargin: button.padding
            anchors.bottomMargin: button.padding

            TintedImage {
                id: picture
                source: button.icon ? "qrc:/assets/images/" + button.icon : ""
                tint: button.iconColor
                width: button.iconSize + (button.isFocused ? 5 : 0)
                height: width
                Behavior on width { NumberAnimation { duration: 100 } }
                x: button.vertical ? (inner.width - width) / 2 : 0
                y: button.vertical ? Math.max(0, (inner.height - height - button.gap - title.height) / 2)
                                   : (inner.height - height) / 2
            }
            MarqueeText {
                id: title
                text: button.title
                font: button.titleStyle
                horizontalAlignment: button.vertical ? Text.AlignHCenter : Text.AlignLeft
                x: button.vertical ? 0 : picture.width + button.gap
                y: button.vertical ? picture.y + picture.height + button.gap : (inner.height - height) / 2
                width: button.vertical ? inner.width : inner.width - picture.width - button.gap
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: button.hover(true)
        onExited: button.hover(false)
        onClicked: button.tap()
    }
}
