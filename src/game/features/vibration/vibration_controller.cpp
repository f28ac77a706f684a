/*
 * Gates every vibration on the one flag in the options, which is read as a vibration starts.
 */
#include "game/features/vibration/vibration_controller.h"

#include "engine/clock.h"
#include "game/core/records/options_game_data.h"
#include "platform/core/vibration/vibration_manager.h"

namespace tavrin::cindra {

bool VibrationController::VibrationEnabled() const {
    return m_Options.Vibration;
}

void VibrationController::VibrationToggle(bool isOn) {
    m_Options.Vibration = isOn;
}

void VibrationController::HandleGameMove(bool isHouseMove) {
    if (VibrationEnabled() && isHouseMove)
        m_Manager.Vibrate();
}

void VibrationController::StartWinVibration() {
    // Runs even when vibration is off, so a pattern begun earlier ends here too.
    StopWinVibration();
    if (VibrationEnabled())
        m_WinPattern = PlayWinPattern();
}

Task<> VibrationController::PlayWinPattern() {
    // At 0.2 seconds each, the pulses take about 20 seconds after the first second's pause.
    constexpr int Pulses = 100;

    m_Manager.VibrateLong();
    co_await Delay(1s);
    for (int pulse = 0; pulse < Pulses; ++pulse) {
        m_Manager.Vibrate();
        co_await Delay(0.2s);
    }
}

} // namespace tavrin::cindra
