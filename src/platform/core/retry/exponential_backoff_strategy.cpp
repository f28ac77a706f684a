/*
 * Works out a wait that grows with the retry number, stops at a limit and is then scaled by a
 * random factor.
 */
#include "platform/core/retry/exponential_backoff_strategy.h"

#include "engine/random.h"

#include <algorithm>
#include <cmath>

namespace tavrin::pelk {

using std::chrono::milliseconds;

milliseconds ExponentialBackoffStrategy::CalcExponentialBackoffDelay(int retryCount, milliseconds delayMin,
                                                                     milliseconds delayMax) {
    const auto longest = static_cast<std::int32_t>(delayMax.count());
    // The mask keeps the shift below 32, beyond which it would be undefined.
    const auto doubled = static_cast<std::int32_t>(static_cast<std::uint32_t>(delayMin.count()) << (retryCount & 31));
    // A result that overflows to zero or below falls back to the limit. With 100 and 500 ms, retry
    // 3 gives 800, capped to 500, so the wait is 250 to 499 ms.
    const auto cap = doubled >= 1 ? std::min(doubled, longest) : longest;
    return milliseconds(static_cast<std::int64_t>(GetRandomNumberInRange(0.5f, 1) * static_cast<float>(cap)));
}

float ExponentialBackoffStrategy::GetRandomNumberInRange(float minNumber, float maxNumber) {
    const float drawn = minNumber + (maxNumber - minNumber) * static_cast<float>(Random::Instance().Value());
    return drawn == maxNumber ? std::nextafter(maxNumber, minNumber) : drawn; // Rounding can reach the upper end.
}

} // namespace tavrin::pelk
