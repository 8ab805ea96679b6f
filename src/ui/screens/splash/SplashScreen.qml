import QtQuick
import Qavora.Ui

// The first screen: logo and busy ring while the device identity and the start sequence run.
// It handles no keys; the start sequence replaces it with the home screen.
FocusScope {
    id: splash
    objectName: "splashScreen"
    // The values stored by an earlier run, read once when the screen starts.
    property string macAddress
    property string deviceKey

    Component.onCompleted: {
        macAddress = AppController.storedMacAddress()
        deviceKey = AppController.storedDeviceKey()
        AppController.startSequence()
    }

    Column {
        anchors.centerIn: parent
        spacing: 50
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/assets/images/logo.svg"
            sourceSize.height: 240
            height: 120
            fillMode: Image.PreserveAspectFit
        }
        LoadingWidget { anchors.horizontalCenter: parent.horizontalCenter }
    }

    Column {
        x: 20; y: 20
        visible: splash.macAddress.length > 0 && splash.deviceKey.length > 0
        spacing: 6
        TextEdit {
            objectName: "splashMac"
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            text: qsTrId("mac_address") + " : " + splash.macAddress
            font: AppFonts.sized(AppFonts.titleMedium, 18)
            color: Theme.amber
        }
        TextEdit {
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            text: qsTrId("device_key") + " : " + splash.deviceKey
            font: AppFonts.sized(AppFonts.titleMedium, 18)
            color: Theme.amber
        }
    }
}
