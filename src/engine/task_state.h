/*
 * Holds a task's outcome apart from its coroutine frame, so that handles can still read it once
 * the frame is destroyed. The status leaves `Pending` once, through `Complete` or `Stop`, and
 * waiters are resumed after that.
 */
#pragma once

#include <QObject>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tavrin::detail {

/// What the handles, the waiters and the coroutine of one task share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Pending, Succeeded, Failed, Stopped };

    virtual ~TaskState();

    Status GetStatus() const { return m_Status; }
    bool IsPending() const { return m_Status == Status::Pending; }

    void Begin(std::coroutine_handle<> frame);
    void OwnBy(const QObject& owner);
    void SuspendOn(TaskState& awaited);
    void SetException(std::exception_ptr exception) { m_Exception = std::move(exception); }
    void Complete();
    void Stop();
    void ThrowUnlessSucceeded();

private:
    void Resume();
    void Release();
    void WakeWaiters();
    void ReportUnseenFailure();

    Status m_Status = Status::Pending;
    std::coroutine_handle<> m_Frame;
    // True while the coroutine itself is executing. `Stop` then only marks the state, and the
    // frame is destroyed at the next `SuspendOn` or `Complete`.
    bool m_Running = false;
    std::vector<std::weak_ptr<TaskState>> m_Waiters;
    std::exception_ptr m_Exception;
    bool m_ExceptionSeen = false;
    // A reference to itself that keeps an owned task alive without handles, until `Release` breaks
    // the cycle.
    std::shared_ptr<TaskState> m_KeptForOwner;
    QMetaObject::Connection m_OwnerDestroyed;
};

template <class T>
struct ValueState final : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

template <class T>
struct PromiseResult {
    ValueState<T>* State = nullptr;
    void return_value(T value) { State->Value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> {
    ValueState<void>* State = nullptr;
    void return_void() {}
};

} // namespace tavrin::detail
