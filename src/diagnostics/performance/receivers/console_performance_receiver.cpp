/*
 * Formats the series of a flush into text, one log record each, and then yields for a frame.
 */
#include "diagnostics/performance/receivers/console_performance_receiver.h"

#include "engine/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace tavrin::pelk {

Task<> ConsolePerformanceReceiver::Flush(const FlushContext& context) {
    for (const auto& metric : context.Metrics)
        for (const auto& series : metric.Series)
            if (!series.Points().empty())
                Write(metric.Name, series);
    // Reached after everything is written, so the monitor goes on to the next receiver a frame
    // later.
    co_await NextFrame();
}

void ConsolePerformanceReceiver::Write(const std::string& metricName, const MetricSeries& series) {
    std::vector<std::string> attributes;
    std::ranges::transform(series.Attributes(), std::back_inserter(attributes), &MetricAttribute::ToString);
    // The buffer is reused between records, so it has to be emptied before the appends below.
    m_Text.clear();
    const auto out = std::back_inserter(m_Text);
    fmt::format_to(out, "Collected metric: {} [{}]\n{{\n", metricName, fmt::join(attributes, ", "));
    for (const auto& point : series.Points())
        fmt::format_to(out, "{0}: {1}\n", point.Time.toSecsSinceEpoch(), point.Value);
    m_Text += '}';
    m_Logger.Information(m_Text);
}

} // namespace tavrin::pelk
