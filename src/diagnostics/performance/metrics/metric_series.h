#pragma once

#include "diagnostics/performance/metrics/metric_attributes.h"

#include <QDateTime>

#include <deque>

namespace tavrin::pelk {

struct MetricValuePoint {
    /// At the current time.
    explicit MetricValuePoint(double value);
    MetricValuePoint(double value, QDateTime time) : Value(value), Time(std::move(time)) {}

    std::string ToString() const;
    bool operator==(const MetricValuePoint&) const = default;

    double Value;
    QDateTime Time;
};

/// The points that a metric recorded under one set of attributes. A full series drops further points.
class MetricSeries {
public:
    static constexpr std::size_t MaxPoints = 100'000;

    explicit MetricSeries(MetricAttributeSequence attributes) : m_Attributes(std::move(attributes)) {}

    const MetricAttributeSequence& Attributes() const { return m_Attributes; }
    const std::deque<MetricValuePoint>& Points() const { return m_Points; }

    void AddPoint(MetricValuePoint point) { InsertPoint(m_Points.size(), std::move(point)); }
    void InsertPoint(std::size_t index, MetricValuePoint point);

    /// Hands the points over, as a series with the same attributes.
    MetricSeries ClearPoints();

private:
    MetricAttributeSequence m_Attributes;
    std::deque<MetricValuePoint> m_Points;
};

} // namespace tavrin::pelk
