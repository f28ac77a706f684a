/*
 * Sorts recorded points into series by attribute set and hands them over on Consume. SetAttributes
 * picks the series that later points go to, and adding it if needed is the one way the list grows
 * after construction.
 */
#include "diagnostics/performance/metrics/metric.h"

#include "diagnostics/performance/constants.h"
#include "platform/core/logging/log_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavrin::pelk {
namespace {

bool IsMetricName(std::string_view name) {
    // ValidateName comes first because it refuses an empty name, on which front() would be
    // undefined. Digits sort below 'a', so "2d.load" fails, as does "load-time", while
    // "load_time2" passes.
    return MetricAttribute::ValidateName(name) && name.front() >= 'a' && name.find('-') == std::string_view::npos;
}

} // namespace

Metric::Metric(std::string name, MetricKind kind, MetricAttributeSequence attributes)
    : m_Name(std::move(name)), m_Kind(kind) {
    if (!IsMetricName(m_Name))
        throw std::invalid_argument(fmt::format("Invalid metric name '{}'", m_Name));
    // There is a series from the start, so index 0 is valid for CurrentSeries.
    m_Series.emplace_back(std::move(attributes));
}

bool Metric::IsEmpty() const {
    return std::ranges::all_of(m_Series, [](const auto& series) { return series.Points().empty(); });
}

ConsumedMetric Metric::Consume() {
    ConsumedMetric consumed{m_Name, m_Kind, Interval, {}};
    consumed.Series.reserve(m_Series.size());
    for (auto& series : m_Series)
        consumed.Series.push_back(series.ClearPoints());
    return consumed;
}

void Metric::SetAttributes(const MetricAttributeSequence& attributes) {
    if (!std::ranges::all_of(attributes, std::bind_front(&Metric::Validate, this)))
        return;

    // Merged into a copy, since changing the current series would relabel points it already holds.
    auto merged = CurrentSeries().Attributes();
    merged.MergeWith(attributes);
    // An unknown set gives the index one past the end, which the append below makes valid. From
    // {a=1}, setting b=2 selects index 1, b=3 index 2, and b=2 again index 1.
    m_Current =
        static_cast<std::size_t>(std::ranges::find(m_Series, merged, &MetricSeries::Attributes) - m_Series.begin());
    if (m_Current == m_Series.size())
        m_Series.emplace_back(std::move(merged));
}

bool Metric::Validate(const MetricAttribute& attribute) const {
    static const auto logger =
        LogManager::ForChannel(PerformanceMonitoringConstants::LoggerChanelName).ForContext(typeid(Metric));
    if (!MetricAttribute::ValidateName(attribute.Name))
        logger.Error("Invalid attribute name '{Attribute}' for metric '{Metric}'", attribute.Name, m_Name);
    else if (!MetricAttribute::ValidateValue(attribute.Value))
        logger.Error("Invalid attribute value '{Value}' for metric '{Metric}'", attribute.Value, m_Name);
    else
        return true;
    return false;
}

} // namespace tavrin::pelk
