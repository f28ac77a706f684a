/*
 * Turns a real-time wait into one that a stop token can end early.
 */
#include "platform/core/utils/task_utils.h"

namespace tavrin::pelk {
namespace {

Task<> StopOnRequest(Task<> wait, std::stop_token cancellationToken) {
    const std::stop_callback onCancel(cancellationToken, [&wait] { wait.Stop(); });
    co_await wait;
}

} // namespace

Task<> SafeDelay(Seconds delay, std::stop_token cancellationToken) {
    // Must come before the sign check, which would reject -1.
    if (delay == Seconds(InfiniteDelay))
        delay = Seconds::max();
    // This function is no coroutine, so the exception reaches the caller at once, not on awaiting.
    if (delay < 0s)
        throw std::invalid_argument("delay must not be negative");
    return StopOnRequest(RealDelay(delay), std::move(cancellationToken));
}

} // namespace tavrin::pelk
