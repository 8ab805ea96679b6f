import QtQuick

// The double shadow: a dark part offset down-right and a light part offset up-left, each
// `size` wide, behind the face it is anchored to.
Item {
    id: shadow
    property color color: Qt.rgba(1, 1, 1, 0.24)
    property color darkColor: Qt.rgba(0, 0, 0, 0.38)
    property real size: 2
    property real radius: 4
    visible: size > 0

    Repeater {
        model: [{ c: shadow.darkColor, d: 1 }, { c: shadow.color, d: -1 }]
        delegate: Item {
            required property var modelData
            x: modelData.d * shadow.size
            y: modelData.d * shadow.size
            width: shadow.width
            height: shadow.height
            // Soft edge: a few widening, fading outlines make the blur.
            Repeater {
                model: Math.max(1, Math.round(shadow.size))
                delegate: Rectangle {
                    required property int index
                    readonly property real grow: (index + 1)
                    x: -grow; y: -grow
                    width: parent.width + 2 * grow
                    height: parent.height + 2 * grow
                    radius: shadow.radius + grow
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.rgba(modelData.c.r, modelData.c.g, modelData.c.b,
                                          modelData.c.a * (1 - index / Math.max(1, shadow.size)))
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: shadow.radius
                color: modelData.c
            }
        }
    }
}
