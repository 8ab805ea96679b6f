import QtQuick
import Qavora.Ui

// Back button, logo, a bar and the screen's title.
Item {
    id: header
    property string title
    property real bottomPadding: 20
    signal back

    implicitHeight: 30 + row.height + bottomPadding
    Row {
        id: row
        x: 20
        y: 30
        spacing: 10
        BackBtn { anchors.verticalCenter: parent.verticalCenter; onTap: header.back() }
        Image {
            source: "qrc:/assets/images/logo.svg"
            sourceSize.width: 140
            width: 70
            fillMode: Image.PreserveAspectFit
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle { width: 1.5; height: 25; color: "white"; anchors.verticalCenter: parent.verticalCenter }
        Text {
            text: header.title
            font: AppFonts.sized(AppFonts.bodyLarge, 21)
            color: "white"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
