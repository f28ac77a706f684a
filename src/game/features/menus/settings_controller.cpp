/*
 * Backs the settings page: each switch writes its option through Write, which reports whether the
 * value changed, and only then passes the news on. Setting a switch to the value it already has
 * therefore triggers no sound, vibration or signal. The options are shared with the menus, which
 * read the left-handed one when they open or close a panel.
 */
#include "game/features/menus/settings_controller.h"

#include "engine/app_info.h"
#include "engine/text.h"
#include "game/core/ports/i_vibration.h"
#include "game/features/menus/menu_controller.h"
#include "game/features/sound/sound_manager.h"
#include "platform/core/environment/env_conf.h"

#include <fmt/format.h>

namespace tavrin::cindra {

SettingsController::SettingsController(OptionsGameData& options, MenuController& menus, SoundManager& sound,
                                       IVibration& vibration)
    : m_Options(options), m_Sound(sound), m_Vibration(vibration) {
    menus.MainMenu.Attach("Cindra.Menus/SettingsPage", this, {{"menus", QVariant::fromValue(&menus)}},
                          MenuPanel::WhileHidden::Kept);
    // Other screens write options too.
    connect(&menus.MainMenu, &MenuPanel::OnShow, this, &SettingsController::changed);
}

// Announces the stored draw mode without a change, so that listeners connected by now start with
// the right one.
void SettingsController::Awake() {
    AnnounceDrawMode();
}

QString SettingsController::VersionText() const {
    return ToQString(
        fmt::format("Version {} ({})", app_info::Version(), pelk::EnvConf::GetValue("ApplicationBuildNumber")));
}

void SettingsController::SetDealThree(bool isOn) {
    // Write must come first, because AnnounceDrawMode reads the mode back from the option.
    if (Write(m_Options.DealThree, isOn))
        AnnounceDrawMode();
}

void SettingsController::SetShowTurns(bool isOn) {
    if (Write(m_Options.ShowTurns, isOn))
        emit OnTimeMovesVisibilityChanged(isOn);
}

void SettingsController::SetShowScore(bool isOn) {
    if (Write(m_Options.ShowScore, isOn))
        emit OnScoreVisibilityChanged(isOn);
}

void SettingsController::SetSounds(bool isOn) {
    if (!Write(m_Options.Sounds, isOn))
        return;
    m_Sound.SoundToggle(isOn);
    emit OnSoundModeChanged(isOn);
}

void SettingsController::SetMusic(bool isOn) {
    if (Write(m_Options.Music, isOn))
        m_Sound.MusicToggle(isOn);
}

void SettingsController::SetVibration(bool isOn) {
    if (!Write(m_Options.Vibration, isOn))
        return;
    emit OnVibrationModeChanged(isOn);
    // Lets the player feel the setting when it is switched on; by now the option is written and
    // the listeners have been told.
    if (isOn)
        m_Vibration.HandleGameMove(true);
}

void SettingsController::SetLeftHanded(bool isOn) {
    if (Write(m_Options.LeftHanded, isOn))
        emit OnMenuLeftHandModeChanged(isOn);
}

void SettingsController::OnChangeCustomizationPopup(int tab) {
    m_CustomizationTab = tab;
    emit changed();
}

// Stores the value before emitting, so a handler of changed reads the new one. The general signal
// thus precedes the specific one that the setter emits.
bool SettingsController::Write(bool& option, bool value) {
    if (std::exchange(option, value) == value)
        return false;
    emit changed();
    return true;
}

void SettingsController::AnnounceDrawMode() {
    emit OnDrawModeChanged(m_Options.DealThree ? DrawMode::DrawThree : DrawMode::DrawOne);
}

} // namespace tavrin::cindra
