import QtQuick
import Qavora.Ui

// A text with a copy symbol; clicking the symbol puts the text on the clipboard.
Row {
    id: widget
    property string text
    property font textStyle: AppFonts.bodyLarge
    property real gap: 0
    property string message

    spacing: 8
    Item { width: widget.gap; height: 1 }
    Text {
        text: widget.text
        font: widget.textStyle
        color: "white"
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        anchors.verticalCenter: parent.verticalCenter
    }
    Image {
        objectName: "copyButton"
        source: "qrc:/assets/images/copy_icon.svg"
        sourceSize: Qt.size(15, 15)
        opacity: 0.7
        anchors.verticalCenter: parent.verticalCenter
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                UiServices.copyToClipboard(widget.text)
                if (widget.message.length > 0)
                    UiServices.toast(widget.message)
            }
        }
    }
}
