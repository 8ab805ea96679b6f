pragma Singleton
import QtQuick

// The text styles: Roboto, white; screens change only size, colour or weight.
QtObject {
    readonly property string family: "Roboto"
    readonly property int fontWeightLight: 200
    readonly property int fontWeightRegular: 300
    readonly property int fontWeightMedium: 500
    readonly property int fontWeightBold: 700

    function make(size, weight, spacing) {
        return Qt.font({ family: family, pixelSize: size, weight: weight, letterSpacing: spacing })
    }
    // A style with another size (and optionally weight).
    function sized(style, size, weight) {
        return Qt.font({ family: style.family, pixelSize: size,
                         weight: weight === undefined ? style.weight : weight,
                         letterSpacing: style.letterSpacing })
    }

    readonly property font headlineLarge: make(32, 700, 0.4)
    readonly property font headlineMedium: make(22, 500, 1.0)
    readonly property font headlineSmall: make(18, 500, 0.4)
    readonly property font titleLarge: make(20, 500, 0.8)
    readonly property font titleMedium: make(16, 500, 0.8)
    readonly property font titleSmall: make(14, 500, 0.8)
    readonly property font bodyLarge: make(16, 300, 0.8)
    readonly property font bodyMedium: make(14, 300, -0.4)
    readonly property font bodySmall: make(12, 300, -0.4)
    readonly property font displayLarge: make(16, 200, 0.8)
    readonly property font displayMedium: make(14, 200, -0.4)
}
