#pragma once

#include "engine/clock.h"

/// When full-screen ads were last seen, kept as texts such as "12/18/2026 10:13:05".
namespace tavrin::cindra::ad_times {

// Keys of preferences, which hold UTC.
inline constexpr char InterstitialTimeKey[] = "InterstitialTimeUtc";
inline constexpr char RewardedTimeKey[] = "RewardedTimeUtc";

std::string ToText(const QDateTime& time);

/// `since` is on the same wall clock as `now`. A text that is unreadable counts as long ago, and so does one in the
/// future: the clock was set back.
bool HasElapsed(Seconds duration, const std::string& since, const QDateTime& now);

} // namespace tavrin::cindra::ad_times
