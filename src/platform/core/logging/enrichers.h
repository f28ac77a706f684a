#pragma once

#include "platform/core/logging/log_event.h"

#include <functional>

namespace tavrin::pelk {

/// Adds properties to an event, on whichever thread logged it.
using LogEnricher = std::function<void(LogEvent&)>;

/// An enricher that fails costs the event its own properties and nothing else.
void ApplyEnricher(const LogEnricher& enricher, LogEvent& event);

/// Adds a fixed property to the events that have none of that name, as do all the enrichers below.
LogEnricher WithProperty(std::string name, LogValue value);

/// There is no enricher for the install key: it logs in as the access token does, and stays out of every record.
LogEnricher WithUsrId(std::string_view userId);
/// Without a version, the app's own.
LogEnricher WithBuildVersion(std::optional<std::string> version = {});
LogEnricher WithBuildNumber(std::string_view buildNumber);
LogEnricher WithBuildEnvironment(std::string_view environment);
LogEnricher WithBuildIsRelease(bool isRelease);
LogEnricher WithOsFamily(std::string_view osFamily);
LogEnricher WithOsVersion(std::string_view osVersion);
LogEnricher WithDeviceModel(std::string_view deviceModel);
LogEnricher WithDeviceInventoryName(std::string_view deviceInventoryName);

} // namespace tavrin::pelk
