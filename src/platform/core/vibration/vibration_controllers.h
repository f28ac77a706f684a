#pragma once

#include "sdk/vibrator/vibrator.h"

namespace tavrin::pelk {

/// How one platform gives a short buzz. The long vibration is the system's own everywhere.
class NativeVibrationControllerBase {
public:
    explicit NativeVibrationControllerBase(sdk::IVibrator& vibrator) : m_Vibrator(vibrator) {}
    virtual ~NativeVibrationControllerBase() = default;

    virtual void Vibrate() = 0;
    void VibrateLong() { m_Vibrator.VibrateDefault(); }

protected:
    sdk::IVibrator& m_Vibrator;
};

class ControllerAndroid final : public NativeVibrationControllerBase {
public:
    using NativeVibrationControllerBase::NativeVibrationControllerBase;

    void Vibrate() override { Vibrate(20); }
    void Vibrate(std::int64_t milliseconds) { m_Vibrator.Vibrate(milliseconds); }
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) { m_Vibrator.Vibrate(pattern, repeat); }
    void Cancel() { m_Vibrator.Cancel(); }
};

/// Its haptics exist on iOS only.
class ControllerIos final : public NativeVibrationControllerBase {
public:
    using NativeVibrationControllerBase::NativeVibrationControllerBase;

    void Vibrate() override {}
    void VibratePop() {}
    void VibratePeek() {}
    void VibrateNope() {}
};

/// For a platform without a short buzz.
class ControllerStub final : public NativeVibrationControllerBase {
public:
    using NativeVibrationControllerBase::NativeVibrationControllerBase;

    void Vibrate() override {}
};

} // namespace tavrin::pelk
