#pragma once

#include "game/core/records/save_data.h"

#include <QDateTime>

#include <boost/describe/class.hpp>

namespace tavrin::cindra {

/// Dates, in UTC.
struct DateTimeData final : ISaveData {
    /// Starts from the engine's clock, with the daily income already due.
    DateTimeData();

    QDateTime InstallTime;
    QDateTime LastReportTime;
    QDateTime LastChangedDay; ///< When the daily hints and shuffles were last given.

    std::vector<std::string> Save() const override;
    void Load(std::span<const std::string> lines) override;
    std::string_view Name() const override { return "DateTimeData"; }
};
BOOST_DESCRIBE_STRUCT(DateTimeData, (), (InstallTime, LastReportTime, LastChangedDay))

} // namespace tavrin::cindra
