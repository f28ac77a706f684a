#pragma once

#include "platform/core/logging/log_sink.h"

#include <atomic>
#include <memory>

namespace tavrin::pelk {

/// Forwards to a target that may be swapped while other threads log. Without one, events are dropped.
class ReconfigurableLoggerSink final : public ILogSink {
public:
    /// Returns the target that was in place.
    std::shared_ptr<ILogSink> SetLogger(std::shared_ptr<ILogSink> logger) {
        return m_Target.exchange(std::move(logger));
    }

    void Emit(const LogEvent& event) override {
        if (const auto target = m_Target.load())
            target->Emit(event);
    }

private:
    std::atomic<std::shared_ptr<ILogSink>> m_Target;
};

} // namespace tavrin::pelk
