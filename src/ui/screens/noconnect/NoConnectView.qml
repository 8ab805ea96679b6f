import QtQuick
import QtQuick.Controls
import Qavora.Ui

// Shown when the back end could not be reached and no stored playlists exist: reload or exit.
// Taps outside do not close it.
Popup {
    id: view
    objectName: "noConnectView"
    signal reload
    property int focusedButton: 0

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Rectangle { color: Theme.backdrop }
    background: Item {}

    contentItem: Column {
        objectName: "noConnectBody"
        focus: true
        spacing: 30
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        Keys.onPressed: (event) => {
            if (event.isAutoRepeat)
                return
            if (event.key === Qt.Key_Left)
                view.focusedButton = 0
            else if (event.key === Qt.Key_Right)
                view.focusedButton = 1
            else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                if (view.focusedButton === 0) {
                    view.close()
                    view.reload()
                } else {
                    UiServices.quit()
                }
            } else
                return
            event.accepted = true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "We are currently in the process of updating our server\nand will be back online shortly."
            color: "white"
            font: AppFonts.titleLarge
            horizontalAlignment: Text.AlignHCenter
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/assets/images/image_connection.svg"
            sourceSize.width: 400
            width: 400
            fillMode: Image.PreserveAspectFit
            opacity: 0.7
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40
            NormalBtn {
                objectName: "noConnectReload"
                faceWidth: 170
                color: view.focusedButton === 0 ? Theme.focusedSurface : Theme.buttonSurface
                text: qsTrId("reload_portal").toUpperCase()
                onTap: { view.close(); view.reload() }
            }
            NormalBtn {
                objectName: "noConnectExit"
                faceWidth: 170
                color: view.focusedButton === 1 ? Theme.focusedSurface : Theme.buttonSurface
                text: qsTrId("exit").toUpperCase()
                onTap: UiServices.quit()
            }
        }
    }
}
