/*
 * Adds up stretches of game time: `m_Before` holds the finished ones, `m_Since` the start of the
 * running one.
 */
#include "game/features/tutorial/idle_time.h"

namespace tavrin::cindra {

void IdleTime::Restart(bool isCounting) {
    m_Before = {};
    m_Since.reset();
    if (isCounting)
        Resume();
}

void IdleTime::Pause() {
    m_Before = Elapsed();
    m_Since.reset();
}

void IdleTime::Resume() {
    // A repeated call must keep the earlier start, or time already counted is lost.
    if (!m_Since)
        m_Since = Clock::Instance().GameTime();
}

Seconds IdleTime::Elapsed() const {
    return m_Before + (m_Since ? Clock::Instance().GameTime() - *m_Since : Seconds{});
}

} // namespace tavrin::cindra
