#pragma once

#include "engine/clock.h"

#include <QEasingCurve>

namespace tavrin {

/// Ends on a later turn of the main loop, without waiting for a frame.
Task<> NextTurn();

/// Calls `step` in every frame with the eased share of `duration` that has passed in game time, last with 1.
Task<> Tween(Seconds duration, std::function<void(float)> step, QEasingCurve::Type easing = QEasingCurve::Linear);

/// Waits for all, then raises the first failure among them.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Ends when `sender` next raises `signal`.
template <class Sender, class Signal>
Task<> WaitForSignal(Sender* sender, Signal signal) {
    const TaskSource<> raised;
    const QObject listener;
    QObject::connect(sender, signal, &listener, [raised] { raised.SetResult(); });
    co_await raised.GetTask();
}

namespace detail {

template <class T>
Task<> SetWhenDone(Task<T> task, TaskSource<bool> race, bool value) {
    co_await task.WhenDone();
    race.SetResult(value);
}

} // namespace detail

/// Whether `task` ends, in whatever way, within `limit` of real time. The task itself is left alone.
template <class T>
Task<bool> EndsWithin(Task<T> task, Seconds limit) {
    const TaskSource<bool> race;
    const auto work = detail::SetWhenDone(task, race, true);
    const auto timeout = detail::SetWhenDone(RealDelay(limit), race, false);
    co_return co_await race.GetTask();
}

} // namespace tavrin
