#include "diagnostics/performance/metrics/metric_series.h"

#include "engine/clock.h"

#include <fmt/format.h>

namespace tavrin::pelk {

MetricValuePoint::MetricValuePoint(double value) : MetricValuePoint(value, Clock::Instance().UtcNow()) {}

std::string MetricValuePoint::ToString() const {
    // To a ten-thousandth of a second, of which the clock knows only the first three digits.
    return fmt::format("{{ {}0, {} }}", Time.toString(u"HH:mm:ss:zzz").toStdString(), Value);
}

void MetricSeries::InsertPoint(std::size_t index, MetricValuePoint point) {
    if (m_Points.size() < MaxPoints)
        m_Points.insert(m_Points.begin() + static_cast<std::ptrdiff_t>(index), std::move(point));
}

MetricSeries MetricSeries::ClearPoints() {
    MetricSeries taken(m_Attributes);
    taken.m_Points.swap(m_Points);
    return taken;
}

} // namespace tavrin::pelk
