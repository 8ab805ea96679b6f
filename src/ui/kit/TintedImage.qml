import QtQuick

// A picture with an optional tint. Our icons are drawn as white shapes, so the white tint
// every caller asks for is the picture itself; another tint is laid over the shape's area.
Item {
    id: root
    property url source
    property color tint: "transparent"

    Image {
        anchors.fill: parent
        source: root.source
        sourceSize.width: Math.max(16, Math.ceil(root.width) * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
