import QtQuick
import QtQuick.Controls
import Qavora.Ui
import Qavora.Playback

// The player for movies, episodes and local files, pushed as a screen of its own. It owns its
// engine from opening to closing.
//
// Input properties (set them when pushing the screen):
//   contentType  "movie", "episod" or "file".
//   item         movie or episode as a map: id, title, extension, m3uUrl, progress (0 to 1,
//                the saved share; 0 or missing when none), icon; an episode also seriesId.
//   siblings     the movies of the same category, or the episodes of the selected season, in
//                the order the browser shows them (maps as item); previous/next and the episode
//                sheet move through them. May be empty.
//   filePath     the file to play (file mode); its folder's video files become the siblings.
FocusScope {
    id: screen
    objectName: "playerScreen"
    focus: true

    property string contentType: "file"
    property var item: ({})
    property var siblings: []
    property string filePath

    readonly property bool fileMode: contentType === "file"
    property var siblingFiles: []
    property string currentAddress
    property real savedFraction: 0
    property bool resumeAsked: false
    property bool aspect43: false
    property bool pictureMode: false
    property bool leaving: false
    readonly property bool subtitlesEnabled: PlayerControls.subtitleEnabled()
    property real subtitleSize: PlayerControls.subtitleSize()
    readonly property color subtitleColor: PlayerControls.subtitleColor(false)
    readonly property color subtitleBackground: PlayerControls.subtitleColor(true)
    readonly property alias player: engine
    readonly property alias controlBar: bar

    // A dialog opened meanwhile (a question, the PIN prompt) keeps the keys.
    StackView.onActivated: if (!ApplicationWindow.window.popupHoldsKeys()) bar.forceActiveFocus()

    MpvPlayer { id: engine }
    KeepDisplayAwake { active: screen.visible && !screen.leaving }

    function itemAddress(entry) {
        return contentType === "episod" ? PlayAddress.episodeUrl(entry) : PlayAddress.movieUrl(entry)
    }
    function openCurrent() {
        engine.open(currentAddress)
        engine.setSubtitleTrack("auto")
    }
    function currentIndex() {
        if (fileMode)
            return siblingFiles.indexOf(filePath)
        for (let i = 0; i < siblings.length; ++i) {
            if (String(siblings[i].id) === String(item.id))
                return i
        }
        return -1
    }
    readonly property var listItems: fileMode
        ? siblingFiles.map((path) => ({ title: PlayerFiles.baseName(path), icon: "" }))
        : (contentType === "episod" ? siblings.map((e) => ({ title: String(e.title || ""), icon: String(e.icon || "") })) : [])

    Component.onCompleted: {
        if (fileMode) {
            siblingFiles = PlayerFiles.siblingFiles(filePath)
            currentAddress = filePath
        } else {
            savedFraction = Number(item.progress || 0)
            currentAddress = itemAddress(item)
        }
        openCurrent()
        bar.forceActiveFocus()
    }
    Component.onDestruction: engine.stop()

    // The resume question, once per item with a saved share, when the position passes 1 s.
    Connections {
        target: engine
        function onPositionChanged() {
            if (screen.fileMode || screen.resumeAsked || !(screen.savedFraction > 0))
                return
            if (Math.floor(engine.position) <= 1)
                return
            screen.resumeAsked = true
            const point = Math.floor(Math.floor(engine.duration) * screen.savedFraction)
            UiServices.yesNo(qsTrId("resume"),
                             qsTrId("resume_plyaback_from_ast_position") + "\n" + PlayerControls.resumeText(point),
                             270, true, function () { engine.seek(point) })
        }
    }

    function addToContinue() {
        if (!fileMode)
            PlayerControls.saveContinueWatching(contentType, item, engine.position, engine.duration)
    }

    function onSkip(next, index) {
        if (fileMode) {
            const target = PlayerFiles.skipTarget(siblingFiles, filePath, next, index)
            if (target < 0)
                return
            filePath = siblingFiles[target]
            currentAddress = filePath
            openCurrent()
            return
        }
        if (contentType !== "movie" && contentType !== "episod")
            return
        addToContinue()
        const position = currentIndex()
        if (position < 0)
            return
        let target = -1
        if (contentType === "episod" && index >= 0)
            target = index < siblings.length ? index : -1
        else
            target = next ? position + 1 : position - 1
        if (target < 0 || target >= siblings.length)
            return
        const entry = siblings[target]
        item = entry
        currentAddress = itemAddress(entry)
        savedFraction = Number(entry.progress || 0)
        resumeAsked = false
        if (contentType === "episod")
            PlayerControls.selectEpisode(target)
        PlayerControls.markWatched(contentType, entry)
        openCurrent()
    }

    function leave() {
        if (leaving)
            return
        leaving = true
        addToContinue()
        aspect43 = false
        engine.stop()
        const stack = ApplicationWindow.window ? ApplicationWindow.window.screenStack : null
        if (stack && stack.currentItem === screen)
            stack.pop()
    }

    // Read by the window frame: no title bar in picture-in-picture mode.
    readonly property bool hidesTitleBar: pictureMode

    Item {
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: "black" }

        PlayerVideo {
            id: video
            anchors.fill: parent
            player: engine
            aspect43: screen.aspect43
            subtitlesEnabled: screen.subtitlesEnabled
            subtitleSize: screen.subtitleSize
            subtitleColor: screen.subtitleColor
            subtitleBackground: screen.subtitleBackground
        }

        PlayerControlBar {
            id: bar
            anchors.fill: parent
            focus: true
            player: engine
            kind: screen.contentType
            item: screen.fileMode ? screen.filePath : screen.item
            siblingFiles: screen.siblingFiles
            listItems: screen.listItems
            listIndex: screen.currentIndex()
            isPreview: false
            onExitRequested: screen.leave()
            onSkipRequested: (next, index) => screen.onSkip(next, index)
            onReloadRequested: screen.openCurrent()
            onPictureModeRequested: (on) => screen.pictureMode = on
            onSubtitleSizeRequested: (size) => screen.subtitleSize = size
            onAspectRequested: (is43) => screen.aspect43 = is43
        }
    }
}
