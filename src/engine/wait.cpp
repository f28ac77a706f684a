/*
 * Builds waits out of tasks: a later loop turn, an eased run over game time, and a join of many
 * tasks. Failures travel through the join as values and are raised only at its end.
 */
#include "engine/wait.h"

namespace tavrin {
namespace {

Task<std::exception_ptr> FailureOf(Task<> task) {
    try {
        co_await task;
    } catch (...) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

} // namespace

Task<> NextTurn() {
    const TaskSource<> turn;
    Post(Clock::Instance(), [turn] { turn.SetResult(); });
    return turn.GetTask();
}

Task<> Tween(Seconds duration, std::function<void(float)> step, QEasingCurve::Type easing) {
    const QEasingCurve curve(easing);
    const auto& clock = Clock::Instance();
    const Seconds start = clock.GameTime();
    // A duration of zero or less skips the loop, so nothing is divided by it and `step(1)` runs at
    // once.
    while (duration > 0s) {
        co_await Delay(0s);
        const double progress = (clock.GameTime() - start) / duration;
        if (progress >= 1)
            break;
        step(static_cast<float>(curve.valueForProgress(progress)));
    }
    step(1);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // Each is awaited from the start, so that none that fails early passes for unhandled.
    std::vector<Task<std::exception_ptr>> failures;
    std::ranges::transform(tasks, std::back_inserter(failures), FailureOf);

    std::exception_ptr first;
    // First in list order, not in time; the rest are still awaited after a failure.
    for (const auto& failure : failures)
        if (const auto exception = co_await failure; !first)
            first = exception;
    if (first)
        std::rethrow_exception(first);
}

} // namespace tavrin
