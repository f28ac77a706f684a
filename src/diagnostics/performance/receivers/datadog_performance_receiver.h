#pragma once

#include "diagnostics/performance/receivers/performance_receiver.h"

namespace tavrin::pelk {

struct DatadogReceiverConfiguration {
    /// To the proxy that the setting "metrics.url" names. None while it or the key is empty: nothing is to be sent.
    static std::optional<DatadogReceiverConfiguration> FromSettings(std::string apiKey);

    std::string ApiKey;
    /// The address of the metrics proxy, without the path of its endpoint.
    std::string Url;
};

/// Posts each flush to the metrics service as one request. One that fails is dropped without a word.
class DatadogPerformanceReceiver final : public PerformanceReceiver {
public:
    explicit DatadogPerformanceReceiver(DatadogReceiverConfiguration configuration)
        : m_Configuration(std::move(configuration)) {}

    Task<> Flush(const FlushContext& context) override;

private:
    DatadogReceiverConfiguration m_Configuration;
};

} // namespace tavrin::pelk
