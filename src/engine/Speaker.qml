import QtQuick
import QtMultimedia
import Cindra.Engine

// Makes the engine's audio heard. With no output device it creates no player at all.
Item {
    id: root

    required property Audio audio
    readonly property bool hasDevice: devices.audioOutputs.length > 0
    readonly property var effects: new Map()

    function effectFor(sound) {
        const key = sound.toString();
        if (!effects.has(key))
            effects.set(key, effect.createObject(root, { source: sound }));
        return effects.get(key);
    }

    function preload() {
        if (hasDevice)
            audio.preloaded.forEach(effectFor);
    }

    Component.onCompleted: preload()

    MediaDevices { id: devices }

    Component {
        id: effect

        SoundEffect {}
    }

    Connections {
        target: root.audio
        enabled: root.hasDevice

        function onPreloadedChanged() {
            root.preload();
        }

        function onSoundPlayed(sound, volume) {
            const voice = root.effectFor(sound);
            voice.volume = volume;
            voice.play();
        }
    }

    Loader {
        active: root.hasDevice && root.audio.music.toString() !== ""

        sourceComponent: MediaPlayer {
            readonly property bool audible: root.audio.musicAudible

            function follow() {
                audible ? play() : pause();
            }

            source: root.audio.music
            loops: MediaPlayer.Infinite
            audioOutput: AudioOutput { volume: root.audio.musicVolume }
            onAudibleChanged: Qt.callLater(follow)
            onSourceChanged: Qt.callLater(follow)
        }
    }
}
