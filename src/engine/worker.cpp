/*
 * Runs each job on the pool's thread and posts its completion, with any exception caught, back
 * through the worker's own object.
 */
#include "engine/worker.h"

namespace tavrin {

void Worker::Enqueue(std::function<void()> job, Completion completion) {
    const auto waiting = m_Waiting.emplace(m_Waiting.end(), std::move(completion));
    m_Thread.start([this, waiting, job = std::move(job)] {
        std::exception_ptr error;
        try {
            job();
        } catch (...) {
            error = std::current_exception();
        }
        Post(*this, [this, waiting, error] {
            // Moved out first, because erasing the entry destroys it.
            const auto complete = std::move(waiting->Complete);
            m_Waiting.erase(waiting);
            complete(error);
        });
    });
}

} // namespace tavrin
