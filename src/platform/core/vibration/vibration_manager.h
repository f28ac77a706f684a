#pragma once

#include "platform/core/vibration/vibration_controllers.h"

#include <memory>

namespace tavrin::pelk {

/// Before `Init`, and on a device without a vibrator, vibrating has no effect.
class VibrationManager {
public:
    explicit VibrationManager(sdk::IVibrator& vibrator) : m_Vibrator(vibrator) {}

    void Init() { m_VibrationController = std::make_unique<ControllerAndroid>(m_Vibrator); }

    /// One short buzz.
    void Vibrate() { TryToCall(&NativeVibrationControllerBase::Vibrate); }
    void VibrateLong() { TryToCall(&NativeVibrationControllerBase::VibrateLong); }

private:
    void TryToCall(void (NativeVibrationControllerBase::*vibration)());

    sdk::IVibrator& m_Vibrator;
    std::unique_ptr<NativeVibrationControllerBase> m_VibrationController;
};

} // namespace tavrin::pelk
