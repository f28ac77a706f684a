#pragma once

#include "platform/core/logging/log_sink.h"
#include "platform/core/remote_log/batching.h"

namespace tavrin::pelk {

struct DatadogSinkOptions {
    /// To the intake that the setting "log.intakeUrl" names. None while it or the token is empty: nothing is sent.
    static std::optional<DatadogSinkOptions> FromSettings(std::string service, std::string clientToken);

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
