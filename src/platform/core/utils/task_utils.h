#pragma once

#include "engine/clock.h"

#include <stop_token>

namespace tavrin::pelk {

inline constexpr std::chrono::milliseconds InfiniteDelay{-1};

/// Ends when `delay` of real time has passed, or as stopped once the token is cancelled on the main thread.
/// Throws std::invalid_argument for a negative delay other than `InfiniteDelay`.
Task<> SafeDelay(Seconds delay, std::stop_token cancellationToken = {});

} // namespace tavrin::pelk
