#pragma once

#include "engine/component.h"
#include "engine/task.h"
#include "game/core/ports/i_vibration.h"

namespace tavrin::pelk {
class VibrationManager;
}

namespace tavrin::cindra {

struct OptionsGameData;

/// A buzz for a card that reaches a foundation, and a long pattern for a win.
class VibrationController : public Component, public IVibration {
    Q_OBJECT

public:
    VibrationController(OptionsGameData& options, pelk::VibrationManager& manager)
        : m_Options(options), m_Manager(manager) {}

    bool VibrationEnabled() const;

    /// A pattern that is running goes on.
    void VibrationToggle(bool isOn);

    void HandleGameMove(bool isHouseMove) override;
    void StartWinVibration() override;
    void StopWinVibration() { m_WinPattern.Stop(); }

private:
    Task<> PlayWinPattern();

    OptionsGameData& m_Options;
    pelk::VibrationManager& m_Manager;
    Task<> m_WinPattern;
};

} // namespace tavrin::cindra
