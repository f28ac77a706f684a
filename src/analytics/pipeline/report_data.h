/*
 * Turns events and the context into the form fields of one request.
 */
#pragma once

#include "analytics/pipeline/analytics_context.h"
#include "analytics/pipeline/analytics_event.h"
#include "engine/web.h"

#include <nlohmann/json.hpp>

#include <span>

namespace tavrin::cindra {

/// One batch for the event-log collector.
struct ReportData {
    // Context values are read here, so events made before a value was set still carry it.
    ReportData(std::span<const AnalyticsEvent> events, const IAnalyticsContext& context);

    std::string Game = "solitaire";
    std::string Platform;
    // Starts as an array so that an empty batch is written as [] and not null.
    nlohmann::ordered_json Docs = nlohmann::ordered_json::array();

    WebFields ToForm() const;
};

} // namespace tavrin::cindra
