/*
 * Plays numbered clips and controls the music through the shared audio engine. Clips are held back
 * by a flag kept here, while the music is muted in the engine and not stopped until destruction.
 * The stored options set both at the start, and the toggles change them afterwards.
 */
#include "game/features/sound/sound_manager.h"

#include "engine/audio.h"
#include "engine/resources.h"
#include "game/core/records/options_game_data.h"

#include <fmt/format.h>

namespace tavrin::cindra {

SoundManager::SoundManager(const OptionsGameData& options) : m_Options(options), m_IsMuted(!options.Sounds) {
    // The position in the list is the clip's number, from 0 to 25.
    for (int number = 0; number < ClipCount; ++number)
        m_Clips.push_back(AssetPath(fmt::format("sounds/{}.wav", number)));
}

SoundManager::~SoundManager() {
    Audio::Instance().StopMusic();
}

void SoundManager::Awake() {
    for (const auto& file : m_Clips)
        Audio::Instance().Preload(file);
    // The mute is applied before the music starts, so a player who turned it off does not hear its
    // beginning.
    MusicToggle(m_Options.Music);
    Audio::Instance().PlayMusic(AssetPath("sounds/music.ogg"));
}

void SoundManager::StopAllSounds() {
    Audio::Instance().StopSounds();
}

void SoundManager::PlaySound(int number) {
    // Callers play from slots, which must not throw.
    if (number < 0 || number >= ClipCount) {
        qWarning("There is no clip number %d", number);
        return;
    }
    if (!m_IsMuted)
        Audio::Instance().PlaySound(m_Clips[static_cast<std::size_t>(number)]);
}

void SoundManager::StopMainMusic() {
    Audio::Instance().SetMusicMuted(true);
}

void SoundManager::PlayMainMusic() {
    // A player who has music off keeps it muted, even after a StopMainMusic.
    if (m_Options.Music)
        Audio::Instance().SetMusicMuted(false);
}

void SoundManager::SoundToggle(bool isOn) {
    m_IsMuted = !isOn;
    // The flag only holds back new clips, so those already playing are stopped here.
    if (m_IsMuted)
        StopAllSounds();
}

void SoundManager::MusicToggle(bool isOn) {
    Audio::Instance().SetMusicMuted(!isOn);
}

} // namespace tavrin::cindra
