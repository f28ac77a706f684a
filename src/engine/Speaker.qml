import QtQuick
import QtMultimedia
import Cindra.Engine

// Makes the engine's audio heard. With no output device it creates no player at all.
Item {
    id: root

    required property Audio audio
    readonly property bool hasDevice: devices.audioOutputs.length > 0
    readonly property var effects: new Map()
    readonly property var playingAudios: new Set()

    function effectFor(sound) {
        const key = sound.toString();
        if (!effects.has(key))
            effects.set(key, effect.createObject(root, { source: sound }));
        return effects.get(key);
    }

    // A clip that is still sounding plays again on a temporary player, so that it is not cut off.
    function voiceFor(sound) {
        const main = effectFor(sound);
        if (!main.playing)
            return main;
        const temporary = effect.createObject(root, { source: sound });
        playingAudios.add(temporary);
        temporary.playingChanged.connect(() => {
            if (!temporary.playing && playingAudios.delete(temporary))
                temporary.destroy();
        });
        return temporary;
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
            const voice = root.voiceFor(sound);
            voice.volume = volume;
            voice.play();
        }

        function onSoundsStopped() {
            root.effects.forEach(voice => voice.stop());
            Array.from(root.playingAudios).forEach(voice => voice.stop());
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
