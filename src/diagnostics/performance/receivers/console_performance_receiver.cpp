#include "diagnostics/performance/receivers/console_performance_receiver.h"

#include "engine/clock.h"

#include <fmt/format.h>

#include <ranges>

namespace tavrin::pelk {

Task<> ConsolePerformanceReceiver::Flush(const FlushContext& context) {
    for (const auto& metric : context.Metrics)
        for (const auto& series : metric.Series)
            if (!series.Points().empty())
                Write(metric.Name, series);
    co_await NextFrame();
}

void ConsolePerformanceReceiver::Write(const std::string& metricName, const MetricSeries& series) {
    const auto attributes = series.Attributes() | std::views::transform(&MetricAttribute::ToString);
    m_Text.clear();
    const auto out = std::back_inserter(m_Text);
    fmt::format_to(out, "Collected metric: {} [{}]\n{{\n", metricName, fmt::join(attributes, ", "));
    for (const auto& point : series.Points())
        fmt::format_to(out, "{0}: {1}\n", point.Time.toSecsSinceEpoch(), point.Value);
    m_Text += '}';
    m_Logger.Information(m_Text);
}

} // namespace tavrin::pelk
