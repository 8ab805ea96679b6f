import QtQuick

Image {
    id: back
    objectName: "backButton"
    signal tap
    source: "qrc:/assets/images/back_icon.svg"
    sourceSize.width: 25
    width: 25
    fillMode: Image.PreserveAspectFit
    MouseArea {
        anchors.fill: parent
        anchors.margins: -8
        cursorShape: Qt.PointingHandCursor
        onClicked: back.tap()
    }
}
