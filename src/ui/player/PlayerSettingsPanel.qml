import QtQuick
import QtQuick.Controls
import Qavora.Ui

// The control bar's settings: speed, picture-in-picture corner, subtitle size and aspect. It
// slides in from the right edge.
Popup {
    id: panel
    objectName: "playerSettingsPanel"
    property Item controlBar
    parent: Overlay.overlay
    x: parent ? parent.width - width : 0
    y: parent ? Math.max(0, (parent.height - height) / 2) : 0
    width: 300
    height: Math.min(650, parent ? parent.height : 650)
    modal: false
    focus: true
    padding: 16
    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.54) }
    enter: Transition { NumberAnimation { property: "x"; from: panel.parent.width; to: panel.parent.width - panel.width; duration: 200 } }
    onClosed: if (controlBar) controlBar.forceActiveFocus()

    component Heading: Text {
        color: "white"
        font: AppFonts.sized(AppFonts.titleMedium, 17)
        topPadding: 4
    }

    contentItem: Flickable {
        clip: true
        contentHeight: column.implicitHeight
        Column {
            id: column
            width: parent.width
            spacing: 4

            Heading { text: qsTrId("play_speed") }
            Repeater {
                model: [0.5, 1.0, 1.5, 2.0]
                CheckItem {
                    required property var modelData
                    objectName: "speedChoice" + modelData
                    width: column.width
                    height: 44
                    label: "x" + Number(modelData).toFixed(1)
                    isChecked: panel.controlBar && panel.controlBar.speed === modelData
                    onTap: panel.controlBar.setSpeed(modelData)
                }
            }

            Heading { text: qsTrId("pip_position") }
            Repeater {
                model: [{ corner: 0, key: "pip_bottom_right", turn: 90 },
                        { corner: 1, key: "pip_top_right", turn: 0 },
                        { corner: 2, key: "pip_top_left", turn: -90 }]
                Row {
                    required property var modelData
                    spacing: 8
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28; height: 28
                        source: "qrc:/assets/images/pip_position.svg"
                        sourceSize: Qt.size(56, 56)
                        rotation: modelData.turn
                    }
                    CheckItem {
                        objectName: "cornerChoice" + modelData.corner
                        width: column.width - 36
                        height: 44
                        label: qsTrId(modelData.key)
                        isChecked: panel.controlBar && panel.controlBar.corner === modelData.corner
                        onTap: panel.controlBar.setCorner(modelData.corner)
                    }
                }
            }

            Heading {
                text: qsTrId("subtitel_size") + " (" + Math.round(panel.controlBar ? panel.controlBar.subtitleSize : 0) + ")"
            }
            Slider {
                objectName: "subtitleSizeSlider"
                width: column.width
                focusPolicy: Qt.NoFocus
                from: 20
                to: 100
                stepSize: 8
                snapMode: Slider.SnapAlways
                value: panel.controlBar ? panel.controlBar.subtitleSize : 40
                onMoved: panel.controlBar.setSubtitleSize(value)
            }

            Heading { text: qsTrId("aspect_rate") }
            Repeater {
                model: ["16 : 9", "4 : 3"]
                CheckItem {
                    required property var modelData
                    required property int index
                    objectName: "aspectChoice" + index
                    width: column.width
                    height: 44
                    label: modelData
                    isChecked: panel.controlBar && panel.controlBar.aspectIndex === index
                    onTap: panel.controlBar.setAspect(index)
                }
            }
        }
    }
}
