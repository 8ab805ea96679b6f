import QtQuick
import Qavora.Ui
import Qavora.Playback

// ChannelPlayer: plays one live channel, or one archived programme of a channel, inside the
// area its parent gives it (the live screen's preview pane, its full-screen view, or the
// catch-up route), with the control bar over the video.
//
// Properties
//   player               MpvPlayer or null. The shared player of the host; null makes one of
//                        its own (the catch-up case), released on exit with
//                        disposePlayerOnExit or when this item goes away.
//   type                 "channel" (live) or "program" (the archived programme the content
//                        state has selected: its programs and selectedProgramIndex, set by the
//                        catch-up screen before it opens the player).
//   play                 true plays, false keeps the player paused; applied on every change.
//   channel              JS object or QVariantMap: id, name, extension, m3uUrl; optional icon
//                        (the logo address) and programs (the guide entries, maps with title in
//                        Base64, startTimestamp, stopTimestamp, hasArchive). A new channel
//                        switches the stream.
//   disposePlayerOnExit  stop (and release, when it is its own) the player on exit.
//   isPreview            the small preview: no bars, no taps; only the spinner/no-signal view.
// Signals
//   exit()               the control bar's exit ran (Escape, Back); sent at most once.
//   skip(bool next)      channel up (true) or down (false) asked in live playback.
//   reload()             the watchdog asks the host to rebuild: call refresh() (or recreate).
//   pictureMode(bool on) picture-in-picture turned on or off (the window is already changed).
// Functions
//   refresh()            opens the stream again unless the player already plays it.
// Helpers for hosts: PlayAddress.liveUrl(channel), PlayAddress.programUrl(channel),
// PlayerControls.resetCounters() (the watchdog counters, reset on a channel switch).
FocusScope {
    id: root
    objectName: "channelPlayer"
    focus: true

    property MpvPlayer player: null
    property string type: "channel"
    property bool play: true
    property var channel: ({})
    property bool disposePlayerOnExit: false
    property bool isPreview: false

    signal exit
    signal skip(bool next)
    signal reload
    signal pictureMode(bool on)

    readonly property bool isProgram: type === "program"
    readonly property MpvPlayer activePlayer: player ? player : ownPlayer
    property MpvPlayer ownPlayer: null
    property bool exitPending: true
    property bool aspect43: false
    readonly property bool subtitlesEnabled: PlayerControls.subtitleEnabled()
    property real subtitleSize: PlayerControls.subtitleSize()
    readonly property color subtitleColor: PlayerControls.subtitleColor(false)
    readonly property color subtitleBackground: PlayerControls.subtitleColor(true)
    readonly property alias controlBar: bar

    Component {
        id: ownPlayerComponent
        MpvPlayer { }
    }

    // The address for the current channel (or selected programme).
    function address() {
        const item = channel ? channel : ({})
        return isProgram ? PlayAddress.programUrl(item) : PlayAddress.liveUrl(item)
    }

    function refresh() {
        const target = activePlayer
        if (!target)
            return
        const url = address()
        if (url.length > 0) {
            const holding = target.source === url && !target.hasError && !target.completed
                            && (target.playing || target.paused)
            if (!holding) {
                target.open(url)
                target.setSubtitleTrack("no")
            }
        }
        applyPlay()
    }
    function applyPlay() {
        if (!activePlayer)
            return
        if (play)
            activePlayer.play()
        else
            activePlayer.pause()
    }

    function onExitAction() {
        aspect43 = false
        if (disposePlayerOnExit && activePlayer) {
            activePlayer.stop()
            if (ownPlayer) {
                const own = ownPlayer
                ownPlayer = null
                own.destroy()
            }
        }
        if (exitPending) {
            exitPending = false
            exit()
        }
    }
    function onSkipAction(next) {
        if (isProgram) {
            if (PlayAddress.skipProgram(next) >= 0)
                refresh()
            return
        }
        skip(next)
    }

    Component.onCompleted: {
        if (!player)
            ownPlayer = ownPlayerComponent.createObject(root)
        refresh()
    }
    onChannelChanged: if (activePlayer) refresh()
    onTypeChanged: if (activePlayer) refresh()
    onPlayChanged: applyPlay()
    onPlayerChanged: if (activePlayer) refresh()

    PlayerVideo {
        id: video
        anchors.fill: parent
        player: root.activePlayer
        aspect43: root.aspect43
        subtitlesEnabled: root.subtitlesEnabled
        subtitleSize: root.subtitleSize
        subtitleColor: root.subtitleColor
        subtitleBackground: root.subtitleBackground
    }

    PlayerControlBar {
        id: bar
        anchors.fill: parent
        focus: true
        player: root.activePlayer
        kind: root.type
        item: root.channel
        isPreview: root.isPreview
        hostPaused: !root.play
        onExitRequested: root.onExitAction()
        onSkipRequested: (next, index) => root.onSkipAction(next)
        onReloadRequested: root.reload()
        onPictureModeRequested: (on) => root.pictureMode(on)
        onSubtitleSizeRequested: (size) => root.subtitleSize = size
        onAspectRequested: (is43) => root.aspect43 = is43
    }
}
