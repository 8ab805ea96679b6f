import QtQuick
import Qavora.Ui

// Shown when the selected playlist has nothing to show.
Column {
    id: view
    signal changePlaylist
    spacing: 0
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/assets/images/image_connection.svg"
        sourceSize.width: 300
        width: 300
        fillMode: Image.PreserveAspectFit
        opacity: 0.5
    }
    Item { width: 1; height: 10 }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Current playlist doesn't have contents, or is expired."
        font: AppFonts.bodyLarge
        color: "white"
    }
    Item { width: 1; height: 30 }
    NormalBtn {
        anchors.horizontalCenter: parent.horizontalCenter
        faceWidth: 200
        color: Theme.buttonSurface
        text: qsTrId("change_playlist")
        onTap: view.changePlaylist()
    }
}
