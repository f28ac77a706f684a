/*
 * Keeps the wanted music as state and passes short sounds on as signals, while the playing is left
 * to the QML Speaker made in SwitchOn. Music chosen before then stays readable in the properties,
 * but a sound sent with nobody connected is lost.
 */
#include "engine/audio.h"

#include "engine/lifecycle.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace tavrin {

Audio::Audio() {
    // Focus is part of IsMusicAudible, so without this, bindings to musicAudible would keep their
    // old value.
    connect(&Lifecycle::Instance(), &Lifecycle::OnFocusChanged, this, &Audio::changed);
}

Audio::~Audio() = default;

void Audio::SwitchOn() {
    try {
        m_Speaker = Stage::Instance().Create("Cindra.Engine/Speaker", {{"audio", QVariant::fromValue(this)}});
    } catch (const std::exception& error) {
        qWarning("Playing without sound: %s", error.what());
    }
}

void Audio::Preload(const std::filesystem::path& file) {
    // A file already listed changes nothing and emits no signal.
    if (const QUrl sound = ToFileUrl(file); !m_Preloaded.contains(sound)) {
        m_Preloaded.append(sound);
        emit preloadedChanged();
    }
}

void Audio::PlaySound(const std::filesystem::path& file, qreal volume) {
    emit soundPlayed(ToFileUrl(file), volume);
}

void Audio::PlayMusic(const std::filesystem::path& file) {
    m_Music = ToFileUrl(file);
    emit changed();
}

void Audio::StopMusic() {
    m_Music.clear();
    emit changed();
}

void Audio::SetMusicVolume(qreal volume) {
    m_MusicVolume = volume;
    emit changed();
}

void Audio::SetMusicMuted(bool muted) {
    m_MusicMuted = muted;
    emit changed();
}

bool Audio::IsMusicAudible() const {
    return !m_Music.isEmpty() && !m_MusicMuted && m_MusicVolume > 0 && Lifecycle::Instance().IsFocused();
}

} // namespace tavrin
