import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The audio or subtitle track choice: one check row per offered track, OK and CANCEL. Only OK
// applies the marked track; the answer goes back to UiServices under requestId.
AlertDialog {
    id: dialog
    objectName: "trackChoiceDialog"
    property int requestId: -1
    property var tracks: []
    property int selected: -1
    property bool answered: false

    function confirm() {
        answered = true
        if (selected >= 0)
            UiServices.answerTrackChoice(requestId, selected)
        close()
    }
    onClosed: if (!answered) UiServices.answerTrackChoice(requestId, -1)

    body: Component {
        FocusScope {
            focus: true
            Component.onCompleted: list.forceActiveFocus()
            ListView {
                id: list
                objectName: "trackChoiceList"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: buttons.top
                anchors.bottomMargin: 10
                clip: true
                focus: true
                model: dialog.tracks
                boundsBehavior: Flickable.StopAtBounds
                delegate: CheckItem {
                    required property var modelData
                    required property int index
                    objectName: "trackChoice" + index
                    width: ListView.view.width
                    label: modelData.label
                    isChecked: dialog.selected === index
                    checkColor: Theme.amber
                    onTap: dialog.selected = index
                }
                // After the first frame, a selection far down the list is brought into view.
                NumberAnimation { id: scroll; target: list; property: "contentY"; duration: 300 }
                Timer {
                    interval: 16
                    running: true
                    onTriggered: {
                        if (dialog.selected > 7) {
                            scroll.to = Math.min(list.contentHeight - list.height,
                                                 (dialog.selected - 3) * 50)
                            scroll.start()
                        }
                    }
                }
                Keys.onPressed: (event) => {
                    if (event.isAutoRepeat) { event.accepted = true; return }
                    switch (event.key) {
                    case Qt.Key_Down:
                        if (dialog.selected < dialog.tracks.length - 1) ++dialog.selected
                        list.positionViewAtIndex(dialog.selected, ListView.Contain)
                        break
                    case Qt.Key_Up:
                        if (dialog.selected > 0) --dialog.selected
                        list.positionViewAtIndex(dialog.selected, ListView.Contain)
                        break
                    case Qt.Key_Return:
                    case Qt.Key_Enter:
                        dialog.confirm()
                        break
                    case Qt.Key_Escape:
                        dialog.close()
                        break
                    default:
                        return
                    }
                    event.accepted = true
                }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: 10
                NormalBtn {
                    objectName: "trackChoiceOk"
                    text: qsTrId("ok").toUpperCase()
                    onTap: dialog.confirm()
                }
                NormalBtn {
                    objectName: "trackChoiceCancel"
                    text: qsTrId("cancel").toUpperCase()
                    onTap: dialog.close()
                }
            }
        }
    }
}
