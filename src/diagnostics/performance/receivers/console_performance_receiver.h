#pragma once

#include "diagnostics/performance/constants.h"
#include "diagnostics/performance/receivers/performance_receiver.h"
#include "platform/core/logging/log_manager.h"

namespace tavrin::pelk {

/// Writes each series that has points as one readable log record.
class ConsolePerformanceReceiver final : public PerformanceReceiver {
public:
    Task<> Flush(const FlushContext& context) override;

private:
    void Write(const std::string& metricName, const MetricSeries& series);

    std::string m_Text;
    Logger m_Logger = LogManager::ForChannel(PerformanceMonitoringConstants::LoggerChanelName);
};

} // namespace tavrin::pelk
