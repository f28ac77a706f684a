#pragma once

#include "engine/clock.h"

namespace tavrin::pelk {

inline constexpr std::chrono::sys_seconds UnixEpoch{};

/// Whether a moment, given in seconds since `UnixEpoch`, has been reached.
inline bool CheckTimeExpired(std::int64_t time) {
    return Clock::Instance().UnixSeconds() >= time;
}

} // namespace tavrin::pelk
