#pragma once

#include "engine/task_state.h"

#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>

namespace tavrin {

/// Raised in whoever awaits a task that was stopped. Left uncaught, it ends that waiter quietly.
struct TaskStopped : std::runtime_error {
    TaskStopped() : std::runtime_error("The task was stopped") {}
};

/// A handle to work that finishes later, on the main thread. Copies share the work, and any number may await it.
///
/// As a coroutine it runs at once up to its first wait. How long it lives depends on where it is written:
///  - A member function of a QObject (or a function whose first parameter is one) belongs to that object. The handle
///    may be dropped; the coroutine runs until it ends, is stopped, or the object is destroyed.
///  - Any other coroutine lives only while a handle does: await it, or keep the handle.
///
/// Take parameters by value and never make a capturing lambda a coroutine. GCC 12 destroys a braced aggregate or a
/// lambda's captures twice when they are temporaries of a `co_await` expression, so name such an argument first.
template <class T = void>
class Task {
public:
    class promise_type;

    /// A handle to nothing: not running, and safe to stop.
    Task() = default;

    bool IsRunning() const { return m_State && m_State->IsPending(); }
    bool IsDone() const { return m_State && !m_State->IsPending(); }

    /// The coroutine never resumes. One that stops itself runs on to its next wait.
    void Stop() {
        if (const auto state = m_State)
            state->Stop();
    }

    /// The value of a task that is done; raises what it failed with.
    T Result() const {
        if (!IsDone())
            throw std::logic_error("The task is not done");
        m_State->ThrowUnlessSucceeded();
        if constexpr (std::copy_constructible<T>)
            return *m_State->Value;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*m_State->Value);
    }

    /// For `co_await task.WhenDone()`, which waits for the end and leaves the outcome to be asked for.
    auto WhenDone() const {
        struct End : Task {
            explicit End(const Task& task) : Task(task) {}
            void await_resume() const {}
        };
        return End(*this);
    }

    bool await_ready() const { return !IsRunning(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().State->SuspendOn(*m_State);
    }
    T await_resume() const { return Result(); }

private:
    template <class>
    friend class TaskSource;

    explicit Task(std::shared_ptr<detail::ValueState<T>> state) : m_State(std::move(state)) {}

    std::shared_ptr<detail::ValueState<T>> m_State;
};

template <class T>
class Task<T>::promise_type : public detail::PromiseResult<T> {
public:
    promise_type() { this->State = m_New.get(); }

    template <class Owner, class... Rest>
    requires std::derived_from<std::remove_cvref_t<Owner>, QObject>
    explicit promise_type(Owner& owner, Rest&...) : promise_type() { m_New->OwnBy(owner); }

    Task get_return_object() {
        m_New->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
        return Task(std::move(m_New));
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    auto final_suspend() noexcept {
        struct Completion : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> self) noexcept { self.promise().State->Complete(); }
        };
        return Completion();
    }

    void unhandled_exception() { this->State->SetException(std::current_exception()); }

private:
    std::shared_ptr<detail::ValueState<T>> m_New = std::make_shared<detail::ValueState<T>>();
};

/// Makes a task out of a callback. The first outcome counts, and resumes the waiters before the call returns.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(m_State); }
    bool IsDone() const { return !m_State->IsPending(); }

    template <class... Args>
    void SetResult(Args&&... value) const {
        if (IsDone())
            return;
        m_State->Value.emplace(std::forward<Args>(value)...);
        m_State->Complete();
    }

    void SetException(std::exception_ptr exception) const {
        if (IsDone())
            return;
        m_State->SetException(std::move(exception));
        m_State->Complete();
    }

private:
    std::shared_ptr<detail::ValueState<T>> m_State = std::make_shared<detail::ValueState<T>>();
};

/// Calls `action` on a later turn of the main loop, unless `context` is gone by then. Any thread may post.
void Post(QObject& context, std::function<void()> action);

/// Receives each exception that ends a task nobody awaits. With an empty handler they go to Qt's log.
void SetUnhandledExceptionHandler(std::function<void(std::exception_ptr)> handler);

std::string ExceptionMessage(const std::exception_ptr& exception);

} // namespace tavrin
