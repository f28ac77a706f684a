/*
 * Checks the options and joins a batching sink to the sender that fits it. The platform decides
 * the pair at compile time: the browser build gets the one that needs no worker thread.
 */
#include "platform/core/remote_log/datadog.h"

#include "engine/settings.h"
#include "platform/core/remote_log/datadog_sinks.h"

namespace tavrin::pelk {

std::optional<DatadogSinkOptions> DatadogSinkOptions::FromSettings(std::string service, std::string clientToken) {
    DatadogSinkOptions options{.ClientToken = std::move(clientToken),
                               .Service = std::move(service),
                               .Url = Settings::Instance().Get("log", "intakeUrl")};
    // The service isn't tested here, so an empty one gets through and makes Datadog() throw.
    if (options.ClientToken.empty() || options.Url.empty())
        return std::nullopt;
    return options;
}

std::shared_ptr<ILogSink> Datadog(const DatadogSinkOptions& options, const PeriodicBatchingSinkOptions& batching) {
    // Thrown at set-up, before a sink exists, and not later from a sending loop where the caller
    // couldn't catch it.
    if (options.ClientToken.empty())
        throw std::invalid_argument("ClientToken must not be empty");
    if (options.Service.empty())
        throw std::invalid_argument("Service must not be empty");
#ifdef Q_OS_WASM
    return std::make_shared<PeriodicMonoBatchingSink>(std::make_unique<DatadogMonoSink>(options), batching);
#else
    return std::make_shared<PeriodicBatchingSink>(std::make_unique<DatadogSink>(options), batching);
#endif
}

} // namespace tavrin::pelk
