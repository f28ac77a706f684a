import QtQuick
import QtMultimedia

// Kept apart from Film so that the multimedia libraries load only when a video plays.
VideoOutput {
    id: root

    property url video
    property bool playing: false
    property bool endless: true
    readonly property bool rolling: visible && player.playbackState === MediaPlayer.PlayingState

    signal ended()

    function follow() {
        playing ? player.play() : player.pause();
    }

    fillMode: VideoOutput.PreserveAspectCrop
    visible: player.error === MediaPlayer.NoError && player.hasVideo
    onVideoChanged: Qt.callLater(follow)
    onPlayingChanged: Qt.callLater(follow)

    MediaPlayer {
        id: player

        source: root.video
        videoOutput: root
        loops: root.endless ? MediaPlayer.Infinite : 1
        onMediaStatusChanged: if (mediaStatus === MediaPlayer.EndOfMedia) root.ended()
    }
}
