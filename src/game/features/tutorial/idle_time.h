#pragma once

#include "engine/clock.h"

#include <optional>

namespace tavrin::cindra {

/// Game time in which the table is left alone. It stands still while something covers the table, and a touch takes it
/// back to nothing.
class IdleTime {
public:
    /// From nothing, counting at once or once `Resume` is called.
    void Restart(bool isCounting);
    void Pause();
    void Resume();

    bool IsCounting() const { return m_Since.has_value(); }
    Seconds Elapsed() const;

private:
    Seconds m_Before{};
    std::optional<Seconds> m_Since;
};

} // namespace tavrin::cindra
