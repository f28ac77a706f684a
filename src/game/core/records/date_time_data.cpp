/*
 * Sets the starting dates and stores all three through the shared record format.
 */
#include "game/core/records/date_time_data.h"

#include "engine/clock.h"
#include "game/core/records/record_format.h"

namespace tavrin::cindra {

// InstallTime is declared first, so it is already set when the other two copy it.
DateTimeData::DateTimeData()
    : InstallTime(Clock::Instance().UtcNow()), LastReportTime(InstallTime), LastChangedDay(InstallTime.addDays(-2)) {}

std::vector<std::string> DateTimeData::Save() const {
    return record_format::SaveFields(*this);
}

void DateTimeData::Load(std::span<const std::string> lines) {
    record_format::LoadFields(*this, lines);
}

} // namespace tavrin::cindra
