import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The PIN prompt guarding adult content: OK (or Enter) checks the PIN; a wrong one clears the
// field and shows the error line; CANCEL closes without success.
AlertDialog {
    id: prompt
    objectName: "lockPrompt"
    signal succeeded
    width: 400
    height: 350
    title: qsTrId("parent_control").replace(/:/g, "").toUpperCase()
    property bool wrong: false
    property int focusedButton: -1

    function check() {
        const input = bodyItem.pinField
        if (UiServices.isCorrectPin(input.text)) {
            close()
            succeeded()
        } else {
            input.text = ""
            wrong = true
            input.forceActiveFocus()
        }
    }

    onOpened: Qt.callLater(() => bodyItem.pinField.forceActiveFocus())

    body: FocusScope {
        property alias pinField: lock.field
        Keys.onPressed: (event) => {
            if (event.isAutoRepeat)
                return
            if (event.key === Qt.Key_Down && lock.field.activeFocus) {
                prompt.focusedButton = 0
                forceActiveFocus()
            } else if (event.key === Qt.Key_Up) {
                prompt.focusedButton = -1
                lock.field.forceActiveFocus()
            } else if (event.key === Qt.Key_Left && prompt.focusedButton === 1) {
                prompt.focusedButton = 0
            } else if (event.key === Qt.Key_Right && prompt.focusedButton === 0) {
                prompt.focusedButton = 1
            } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                       && prompt.focusedButton >= 0) {
                if (prompt.focusedButton === 0)
                    prompt.check()
                else
                    prompt.close()
            } else {
                return
            }
            event.accepted = true
        }
        Column {
            anchors.fill: parent
            spacing: 8
            LockInputWidget {
                id: lock
                width: parent.width
                isValid: !prompt.wrong
                onSubmit: prompt.check()
            }
            Text {
                objectName: "pinError"
                text: prompt.wrong ? qsTrId("pin_is_wrong") : ""
                color: Theme.errorRed
                font: AppFonts.bodySmall
            }
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            NormalBtn {
                objectName: "pinOk"
                faceWidth: 120
                color: prompt.focusedButton === 0 ? Theme.focusedSurface : Theme.buttonSurface
                text: qsTrId("ok").toUpperCase()
                onTap: prompt.check()
            }
            NormalBtn {
                objectName: "pinCancel"
                faceWidth: 120
                color: prompt.focusedButton === 1 ? Theme.focusedSurface : Theme.buttonSurface
                text: qsTrId("cancel").toUpperCase()
                onTap: prompt.close()
            }
        }
    }
}
