/*
 * Takes the time at construction, so waiting in a batch does not shift it.
 */
#include "analytics/pipeline/analytics_event.h"

#include "engine/clock.h"

namespace tavrin::cindra {

AnalyticsEvent::AnalyticsEvent(std::string name) : m_Name(std::move(name)), m_Time(Clock::Instance().LocalNow()) {}

} // namespace tavrin::cindra
