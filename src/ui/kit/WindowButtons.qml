import QtQuick
import QtQuick.Window

// Minimise, maximise/restore and close. Minimise and maximise light up blue, close red.
Row {
    id: buttons
    property Window window
    readonly property bool maximized: window && window.visibility === Window.Maximized

    function toggleMaximized() {
        if (!window)
            return
        if (maximized)
            window.showNormal()
        else
            window.showMaximized()
    }

    WindowButton {
        objectName: "minimizeButton"
        icon: "qrc:/assets/images/window-minimize.svg"
        hoverColor: "#2f6fd6"
        onClicked: buttons.window.showMinimized()
    }
    WindowButton {
        objectName: "maximizeButton"
        icon: buttons.maximized ? "qrc:/assets/images/window-restore.svg"
                                : "qrc:/assets/images/window-maximize.svg"
        hoverColor: "#2f6fd6"
        onClicked: buttons.toggleMaximized()
    }
    WindowButton {
        objectName: "closeButton"
        icon: "qrc:/assets/images/window-close.svg"
        hoverColor: "#d62f3c"
        onClicked: buttons.window.close()
    }
}
