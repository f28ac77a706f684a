#pragma once

#include "engine/task.h"

#include <QThreadPool>

#include <list>

namespace tavrin {

/// Marks work whose end does not depend on the clock, such as a request or a write. A stepped clock waits for it.
class PendingWork {
public:
    PendingWork() { ++s_Count; }
    ~PendingWork() { --s_Count; }
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;

    static bool Any() { return s_Count > 0; }

private:
    static inline int s_Count = 0;
};

/// Runs jobs off the main thread, one after another in the order given. Its destructor waits for them.
class Worker : public QObject {
public:
    Worker() { m_Thread.setMaxThreadCount(1); }

    /// The job must own what it uses. Its value or exception arrives on the main thread.
    template <class Job, class T = std::invoke_result_t<Job>>
    Task<T> Run(Job job) {
        const TaskSource<T> done;
        if constexpr (std::is_void_v<T>) {
            Enqueue(std::move(job), [done](std::exception_ptr error) {
                error ? done.SetException(std::move(error)) : done.SetResult();
            });
        } else {
            const auto value = std::make_shared<std::optional<T>>();
            Enqueue([job = std::move(job), value]() mutable { value->emplace(job()); },
                    [done, value](std::exception_ptr error) {
                        error ? done.SetException(std::move(error)) : done.SetResult(std::move(**value));
                    });
        }
        return done.GetTask();
    }

    /// Blocks until every job given so far has run.
    void Wait() { m_Thread.waitForDone(); }

private:
    using Completion = std::function<void(std::exception_ptr)>;

    struct Waiting {
        explicit Waiting(Completion completion) : Complete(std::move(completion)) {}

        Completion Complete;
        PendingWork Mark;
    };

    void Enqueue(std::function<void()> job, Completion completion);

    std::list<Waiting> m_Waiting; // Main thread only: tasks never cross to the worker.
    QThreadPool m_Thread;
};

} // namespace tavrin
