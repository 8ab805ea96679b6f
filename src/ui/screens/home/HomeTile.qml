import QtQuick
import Qavora.Ui

// One home tile in its large, medium or small look.
Item {
    id: tile
    property string kind: "medium"
    property bool large: false
    property alias title: button.title
    property alias icon: button.icon
    property alias isFocused: button.isFocused
    property real topGap: 0
    property real bottomGap: 0
    signal hover(bool entered)
    signal tap

    width: button.width
    height: button.height + topGap + bottomGap
    activeFocusOnTab: false

    IconBtn {
        id: button
        y: tile.topGap
        readonly property bool isLarge: tile.kind === "large"
        readonly property bool isSmall: tile.kind === "small"
        faceWidth: isLarge ? (tile.large ? 380 : 320) : isSmall ? 250 : (tile.large ? 270 : 225)
        faceHeight: isLarge ? (tile.large ? 380 : 320) : isSmall ? 70 : (tile.large ? 180 : 150)
        iconSize: isLarge ? (tile.large ? 150 : 120) : isSmall ? 30 : (tile.large ? 60 : 50)
        titleStyle: isLarge ? AppFonts.sized(AppFonts.titleLarge, 25)
                            : isSmall ? AppFonts.titleLarge : AppFonts.sized(AppFonts.titleMedium, 18)
        vertical: !isSmall
        gap: isLarge ? 20 : isSmall ? 30 : 10
        margin: isSmall ? 5 : 10
        padding: 10
        paddingHorizontal: isSmall ? 20 : 10
        color: isSmall ? "transparent" : Theme.menuSurface
        iconColor: "white"
        radius: isSmall ? 8 : 12
        hasShadow: !isSmall
        shadowSize: 3
        borderWidth: isSmall ? 2 : 1
        borderColor: isSmall ? Theme.menuSurface : "transparent"
        focusedBorderColor: "transparent"
        onHover: (entered) => tile.hover(entered)
        onTap: tile.tap()
    }
}
