import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The framed modal dialog: a title row and the caller's content.
Popup {
    id: dialog
    property string title
    property int titleAlign: Text.AlignLeft
    property font titleStyle: AppFonts.sized(AppFonts.titleMedium, 18)
    property bool showBorder: true
    property var contentPadding: ({ left: 15, top: 30, right: 15, bottom: 20 })
    property Component body
    readonly property Item bodyItem: bodyLoader.item

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: Theme.backdrop }

    background: Rectangle {
        color: Theme.dialogSurface
        radius: 8
        border.width: 1.5
        border.color: "white"
    }
    contentItem: Item {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        Item {
            id: titleRow
            x: 15; y: 15
            width: parent.width - 30
            height: 55
            Text {
                anchors.fill: parent
                anchors.bottomMargin: 8
                text: dialog.title
                font: dialog.titleStyle
                color: "white"
                textFormat: Text.PlainText
                horizontalAlignment: dialog.titleAlign
                verticalAlignment: Text.AlignVCenter
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1.5
                color: dialog.showBorder ? "white" : "transparent"
            }
        }
        Loader {
            id: bodyLoader
            anchors {
                left: parent.left; right: parent.right; top: titleRow.bottom; bottom: parent.bottom
                topMargin: 10 + dialog.contentPadding.top
                leftMargin: dialog.contentPadding.left
                rightMargin: dialog.contentPadding.right
                bottomMargin: dialog.contentPadding.bottom
            }
            sourceComponent: dialog.body
            focus: true
        }
    }
}
