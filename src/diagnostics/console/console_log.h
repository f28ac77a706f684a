#pragma once

#include "diagnostics/console/console_entry.h"

#include <memory>
#include <vector>

namespace tavrin::pelk {
class ILogSink;
}

namespace tavrin::cindra {

/// The newest lines of the log, kept for the debug console. Any thread may write to it.
class ConsoleLog {
public:
    static constexpr std::size_t Capacity = 1000;

    ConsoleLog();

    std::shared_ptr<pelk::ILogSink> Sink() const;
    void Add(ConsoleEntry entry);

    /// Oldest first.
    std::vector<ConsoleEntry> Entries() const;

    /// The entries added since the last call with this `cursor`, which starts at 0.
    std::vector<ConsoleEntry> EntriesSince(std::size_t& cursor) const;

private:
    class Buffer;

    std::shared_ptr<Buffer> m_Buffer;
};

} // namespace tavrin::cindra
