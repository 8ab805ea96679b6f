import QtQuick
import Qavora.Ui

// The four-digit PIN field, masked.
Rectangle {
    id: widget
    property alias text: field.text
    property alias field: field
    property bool isDark: false
    property bool isValid: true
    signal submit(string text)

    implicitWidth: 200
    height: 50
    radius: 4
    border.width: 2
    border.color: field.activeFocus ? Theme.amber : (isValid ? "white" : Theme.errorRed)
    color: isDark ? Qt.rgba(0, 0, 0, 0.54) : Qt.rgba(1, 1, 1, 0.10)

    TextInput {
        id: field
        objectName: "pinField"
        anchors.fill: parent
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        echoMode: TextInput.Password
        passwordCharacter: "\u2022"
        maximumLength: 4
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
        font: AppFonts.make(20, 500, 20)
        color: "white"
        onAccepted: { focus = false; widget.submit(text) }
        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            visible: field.text.length === 0
            text: "****"
            color: Theme.inactiveText
            font: field.font
        }
    }
}
