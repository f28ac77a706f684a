#pragma once

#include "analytics/conversion/skadnetwork_config.h"

namespace tavrin::skad::EventProcessor {

/// By event type.
using Counters = std::map<std::string, int>;

/// The conversion value that the counters, which already include the latest event, lead to.
/// With sections it never falls below `conversionValue`.
int ApplyEvent(const SKAdNetworkConfig& config, int conversionValue, const Counters& counters);

} // namespace tavrin::skad::EventProcessor
