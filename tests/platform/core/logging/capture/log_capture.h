#pragma once

#include "platform/core/logging/log_manager.h"

#include <memory>
#include <string>
#include <vector>

namespace tavrin::pelk {

/// Collects everything that is logged while it lives.
class LogCapture {
public:
    LogCapture();

    std::vector<LogEvent> Events() const;
    /// The rendered messages, as the console shows them.
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogLevel level) const;
    void Clear();

private:
    struct Sink;

    std::shared_ptr<Sink> m_Sink;
    ScopedLogger m_Installed;
};

} // namespace tavrin::pelk
