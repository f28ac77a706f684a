#include "engine/wait.h"

namespace tavrin {

Task<> NextTurn() {
    const TaskSource<> turn;
    Post(Clock::Instance(), [turn] { turn.SetResult(); });
    return turn.GetTask();
}

Task<> WaitUntil(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

Task<> Tween(Seconds duration, std::function<void(float)> step, QEasingCurve::Type easing) {
    const QEasingCurve curve(easing);
    const auto& clock = Clock::Instance();
    const Seconds start = clock.GameTime();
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
    for (const auto& task : tasks)
        co_await task.WhenDone();
    for (const auto& task : tasks)
        task.Result();
}

} // namespace tavrin
