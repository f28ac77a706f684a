#pragma once

#include "platform/core/logging/log_sink.h"
#include "platform/core/remote_log/batching.h"

namespace tavrin::pelk {

struct DatadogSinkOptions {
    /// From the settings "log.intakeUrl" and "keys.logClientToken". None while either is unset: nothing is to be sent.
    static std::optional<DatadogSinkOptions> FromSettings(std::string service);

    std::string ClientToken;
    std::string Service;
    /// The whole address of the intake, whose path is "/api/v2/logs".
    std::string Url;
    Seconds RequestTimeout = 15s;
};

/// The remote sink for `LoggerConfiguration::WriteTo`. It must be released before the engine.
/// Throws std::invalid_argument for an empty token or service.
std::shared_ptr<ILogSink> Datadog(const DatadogSinkOptions& options, const PeriodicBatchingSinkOptions& batching = {});

} // namespace tavrin::pelk
