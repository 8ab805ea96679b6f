import QtQuick
import Qavora.Ui

// A labelled one-line text field.
Column {
    id: widget
    property alias text: field.text
    property string label
    property string hint
    property bool isValid: true
    property alias field: field
    property alias echoMode: field.echoMode
    signal changed(string text)
    signal submitted

    spacing: 10

    Text {
        text: widget.label
        font: AppFonts.bodyLarge
        color: "white"
        textFormat: Text.PlainText
    }
    Rectangle {
        width: widget.width
        height: 40
        radius: 6
        color: Theme.black38
        border.width: 1
        border.color: widget.isValid ? (field.activeFocus ? Theme.amber : "transparent") : Theme.errorRed

        TextInput {
            id: field
            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
            verticalAlignment: TextInput.AlignVCenter
            font: AppFonts.bodyLarge
            color: "white"
            selectionColor: Theme.buttonSurface
            clip: true
            selectByMouse: true
            activeFocusOnTab: true
            onTextEdited: widget.changed(text)
            // Finishing the entry gives the keyboard focus back to the screen.
            onAccepted: { focus = false; widget.submitted() }
            Text {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: field.text.length === 0
                text: widget.hint
                color: Theme.inactiveText
                font: field.font
                textFormat: Text.PlainText
            }
        }
    }
}
