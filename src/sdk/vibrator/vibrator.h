#pragma once

#include <cstdint>
#include <vector>

namespace tavrin::sdk {

/// The phone's vibrator. Times are milliseconds. Every call throws on a device that has none.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    /// The system's own long vibration.
    virtual void VibrateDefault() = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    /// Pauses and vibrations in turn. `repeat` is the index to loop from, or -1 to play it once.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

} // namespace tavrin::sdk
