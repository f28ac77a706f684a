#pragma once

#include "engine/task.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace tavrin::cindra {

/// Posts one bug report to the report server.
class ClientReportServerCommand {
public:
    /// Empty while the settings name no server.
    static std::string ReportsServerUrl();

    /// The server's answer, a JSON object. A failure is logged and gives none.
    static Task<std::optional<nlohmann::json>> Execute(std::string reportData);
};

} // namespace tavrin::cindra
