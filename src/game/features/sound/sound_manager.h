#pragma once

#include "engine/component.h"
#include "game/core/ports/i_sound_manager.h"

#include <filesystem>
#include <vector>

namespace tavrin::cindra {

struct OptionsGameData;

/// Plays the game's clips by number, and mutes and unmutes its music. Clips that overlap are all heard.
class SoundManager : public Component, public ISoundManager {
public:
    static constexpr int ClipCount = 26;

    explicit SoundManager(const OptionsGameData& options);
    ~SoundManager() override;

    /// Starts the music, and applies the stored options.
    void Awake() override;

    void StopAllSounds() override;
    /// A number that names no clip is logged and plays nothing.
    void PlaySound(int number) override;
    void StopMainMusic() override;
    void PlayMainMusic() override;

    void SoundToggle(bool isOn);
    void MusicToggle(bool isOn);

private:
    const OptionsGameData& m_Options;
    std::vector<std::filesystem::path> m_Clips;
    bool m_IsMuted;
};

} // namespace tavrin::cindra
