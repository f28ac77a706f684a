#pragma once

#include "sdk/journal/journal.h"
#include "sdk/vibrator/vibrator.h"

namespace tavrin::sdk {

/// Records its calls in the journal "vibrator". The setting "device.hasVibrator" takes it away.
class LocalVibrator final : public IVibrator {
public:
    void VibrateDefault() override;
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Cancel() override;

    const Journal& Calls() const { return m_Journal; }

private:
    void Record(const nlohmann::ordered_json& call) const;

    Journal m_Journal{"vibrator"};
};

} // namespace tavrin::sdk
