import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The language dialog: the 22 interface languages under their own names. Arrows move, Enter or
// Space chooses, Tab or Right reaches the buttons; OK applies the choice, Cancel or Escape leaves
// everything as it was.
AlertDialog {
    id: dialog
    objectName: "languageDialog"
    title: qsTrId("change_language")
    width: 600
    height: Math.min(600, (parent ? parent.height : 600) - 40)
    // Called after a language was applied.
    property var onChosen: null

    readonly property LanguageChoices choices: LanguageChoices {}
    property int focusedIndex: choices.selectedIndex
    // 0: the list, 1: OK, 2: Cancel
    property int zone: 0

    function confirm() {
        const applied = choices.apply()
        close()
        if (applied && typeof onChosen === "function")
            onChosen()
    }

    body: Component {
        FocusScope {
            id: bodyScope
            objectName: "languageBody"
            focus: true

            function moveTo(index) {
                dialog.focusedIndex = index
                focusTimer.restart()
            }
            Timer {
                id: focusTimer
                interval: 50
                onTriggered: list.positionViewAtIndex(dialog.focusedIndex, ListView.Contain)
            }

            Keys.onPressed: (event) => {
                if (event.isAutoRepeat)
                    return
                const count = dialog.choices.count
                const key = event.key
                if (dialog.zone === 0) {
                    if (key === Qt.Key_Down && dialog.focusedIndex < count - 1)
                        moveTo(dialog.focusedIndex + 1)
                    else if (key === Qt.Key_Up && dialog.focusedIndex > 0)
                        moveTo(dialog.focusedIndex - 1)
                    else if ((key === Qt.Key_Return || key === Qt.Key_Enter || key === Qt.Key_Space)
                             && dialog.focusedIndex >= 0)
                        dialog.choices.selectedIndex = dialog.focusedIndex
                    else if (key === Qt.Key_Tab || key === Qt.Key_Right)
                        dialog.zone = 1
                    else if (key !== Qt.Key_Down && key !== Qt.Key_Up)
                        return
                } else {
                    if (key === Qt.Key_Return || key === Qt.Key_Enter || key === Qt.Key_Space) {
                        if (dialog.zone === 1)
                            dialog.confirm()
                        else
                            dialog.close()
                    } else if (key === Qt.Key_Right || key === Qt.Key_Tab) {
                        dialog.zone = key === Qt.Key_Tab && dialog.zone === 2 ? 0 : 2
                    } else if (key === Qt.Key_Left) {
                        dialog.zone = dialog.zone === 2 ? 1 : 0
                    } else if (key === Qt.Key_Up) {
                        dialog.zone = 0
                    } else {
                        return
                    }
                }
                event.accepted = true
            }

            ListView {
                id: list
                objectName: "languageList"
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top
                          bottomMargin: 15 }
                clip: true
                model: dialog.choices
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: CheckItem {
                    required property int index
                    required property string name
                    required property bool selected
                    objectName: "language_" + index
                    width: ListView.view.width
                    label: name
                    isChecked: selected
                    isFocused: dialog.zone === 0 && dialog.focusedIndex === index
                    onTap: {
                        dialog.zone = 0
                        dialog.focusedIndex = index
                        dialog.choices.selectedIndex = index
                    }
                }
                NumberAnimation { id: openingScroll; target: list; property: "contentY"; duration: 300
                                  easing.type: Easing.OutCubic }
                Component.onCompleted: Qt.callLater(() => {
                    const top = dialog.choices.openingTopIndex()
                    if (top < 0 || !list.itemAtIndex(0))
                        return
                    openingScroll.to = Math.min(top * list.itemAtIndex(0).height,
                                                Math.max(0, list.contentHeight - list.height))
                    openingScroll.start()
                })
            }

            Row {
                id: buttons
                anchors { right: parent.right; bottom: parent.bottom }
                spacing: 20
                NormalBtn {
                    objectName: "languageOk"
                    text: qsTrId("ok").toUpperCase()
                    color: dialog.zone === 1 ? Theme.focusedSurface : Theme.buttonSurface
                    onTap: dialog.confirm()
                }
                NormalBtn {
                    objectName: "languageCancel"
                    text: qsTrId("cancel").toUpperCase()
                    color: dialog.zone === 2 ? Theme.focusedSurface : Theme.buttonSurface
                    onTap: dialog.close()
                }
            }
        }
    }
}
