import QtQuick
import QtQuick.Controls
import Qavora.Ui

// A modal question with a yes and (optionally) a no button. Left and right move between the
// buttons, Enter answers, Escape closes without an answer.
Popup {
    id: dialog
    objectName: "yesNoDialog"
    property string title
    property string message
    property bool showNo: true
    property int focusedButton: 0
    // "yes" or "no" once answered; the host runs the matching action after the dialog closed.
    property string result

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 600
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: Theme.backdrop }

    function answer(isYes) {
        result = isYes ? "yes" : "no"
        close()
    }

    background: Rectangle {
        color: Theme.dialogSurface
        radius: 8
        border.width: 1.5
        border.color: "white"
    }
    contentItem: FocusScope {
        focus: true
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        Keys.onPressed: (event) => {
            if (event.isAutoRepeat)
                return
            switch (event.key) {
            case Qt.Key_Left:
                dialog.focusedButton = 0
                break
            case Qt.Key_Right:
                if (dialog.showNo)
                    dialog.focusedButton = 1
                break
            case Qt.Key_Return:
            case Qt.Key_Enter:
                dialog.answer(dialog.focusedButton === 0)
                break
            default:
                return
            }
            event.accepted = true
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 40
            Text {
                width: parent.width
                text: dialog.title
                font: AppFonts.headlineMedium
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
            }
            Item { width: 1; height: 20 }
            Text {
                objectName: "yesNoMessage"
                width: parent.width
                text: dialog.message
                font: AppFonts.bodyLarge
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
            }
            Item { width: 1; height: 40 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 100
                NormalBtn {
                    objectName: "yesButton"
                    faceWidth: 150
                    color: dialog.focusedButton === 0 ? Theme.focusedSurface : Theme.buttonSurface
                    textStyle: AppFonts.bodyLarge
                    text: qsTrId("yes")
                    onTap: dialog.answer(true)
                }
                NormalBtn {
                    objectName: "noButton"
                    visible: dialog.showNo
                    faceWidth: 150
                    color: dialog.focusedButton === 1 ? Theme.focusedSurface : Theme.buttonSurface
                    textStyle: AppFonts.bodyLarge
                    text: qsTrId("no")
                    onTap: dialog.answer(false)
                }
            }
        }
    }
}
