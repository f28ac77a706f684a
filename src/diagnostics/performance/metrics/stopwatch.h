#pragma once

#include "engine/clock.h"

namespace tavrin::pelk {

/// Runs from its construction. It reads the date, which unlike the clock's real time also moves within a frame.
class Stopwatch {
public:
    void Restart() { *this = {}; }

    std::chrono::milliseconds Elapsed() const {
        return std::chrono::milliseconds(std::max<std::int64_t>(Clock::Instance().UnixMilliseconds() - m_Start, 0));
    }

private:
    std::int64_t m_Start = Clock::Instance().UnixMilliseconds();
};

} // namespace tavrin::pelk
