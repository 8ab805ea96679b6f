import QtQuick

// A ring of fading orange dots, one turn every 1200 ms.
Item {
    id: loading
    objectName: "loadingWidget"
    implicitWidth: 80
    implicitHeight: 80
    readonly property int dots: 12

    Item {
        id: ring
        anchors.fill: parent
        Repeater {
            model: loading.dots
            Rectangle {
                required property int index
                readonly property real angle: index / loading.dots * 2 * Math.PI
                width: loading.width * 0.12
                height: width
                radius: width / 2
                color: "#FF8C1A"
                opacity: 0.15 + 0.85 * (index / (loading.dots - 1))
                x: loading.width / 2 + Math.cos(angle) * (loading.width / 2 - width) - width / 2
                y: loading.height / 2 + Math.sin(angle) * (loading.height / 2 - width) - width / 2
            }
        }
        RotationAnimation on rotation {
            from: 0; to: 360
            duration: 1200
            loops: Animation.Infinite
            running: loading.visible
        }
    }
}
