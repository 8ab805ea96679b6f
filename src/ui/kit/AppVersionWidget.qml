import QtQuick
import Qavora.Ui

Item {
    id: widget
    property string label
    implicitWidth: text.implicitWidth
    implicitHeight: text.implicitHeight + 20
    Text {
        id: text
        anchors.horizontalCenter: parent.horizontalCenter
        text: widget.label + " : " + AppState.appVersion
        font: AppFonts.titleMedium
        color: Theme.inactiveText
        textFormat: Text.PlainText
    }
}
