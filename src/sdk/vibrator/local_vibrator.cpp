/*
 * Turns each vibrator call into one JSON record and leaves it to Record alone to decide whether
 * the device can take it.
 */
#include "sdk/vibrator/local_vibrator.h"

#include "engine/settings.h"

namespace tavrin::sdk {

void LocalVibrator::VibrateDefault() {
    Record({{"call", "vibrate_default"}});
}

void LocalVibrator::Vibrate(std::int64_t milliseconds) {
    Record({{"call", "vibrate"}, {"milliseconds", milliseconds}});
}

void LocalVibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    Record({{"call", "vibrate"}, {"pattern", pattern}, {"repeat", repeat}});
}

void LocalVibrator::Cancel() {
    Record({{"call", "cancel"}});
}

void LocalVibrator::Record(const nlohmann::ordered_json& call) const {
    // The setting is read on every call, and a refused call leaves no journal entry.
    if (!Settings::Instance().Get<bool>("device", "hasVibrator"))
        throw std::runtime_error("The device has no vibrator");
    m_Journal.Append(call);
}

} // namespace tavrin::sdk
