#pragma once

#include "engine/settings.h"

/// How the game is known to the remote log and metrics services. The keys are settings, empty by default.
namespace tavrin::cindra::DatadogConstants {

inline constexpr char Service[] = "solitaire-orla";

inline std::string ClientToken() {
    return Settings::Instance().Get("keys", "logClientToken");
}

inline std::string TavrinProxyApiKey() {
    return Settings::Instance().Get("keys", "metricsApiKey");
}

} // namespace tavrin::cindra::DatadogConstants
