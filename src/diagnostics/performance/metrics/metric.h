#pragma once

#include "diagnostics/performance/metrics/metric_series.h"

namespace tavrin::pelk {

enum class MetricKind { Gauge, Counter };

enum class MetricFlushLifetime {
    Infinite,
    OneFlush, ///< The monitor drops the metric after the first flush that found points in it.
};

/// What a metric recorded since it was last consumed. It has every series of the metric, also those without points.
struct ConsumedMetric {
    std::string Name;
    MetricKind Kind;
    std::int64_t Interval;
    std::vector<MetricSeries> Series;
};

/// A named measurement, with one series of points for each set of attributes that it has had.
class Metric {
public:
    /// Throws std::invalid_argument for a bad name. The attributes are taken as they are.
    Metric(std::string name, MetricKind kind, MetricAttributeSequence attributes);

    const std::string& Name() const { return m_Name; }
    const std::vector<MetricSeries>& Series() const { return m_Series; }
    bool IsEmpty() const;

    /// Takes the points out. The series, their attributes and the value stay.
    ConsumedMetric Consume();

    bool IsDisposed() const { return m_IsDisposed; }
    void Dispose() { m_IsDisposed = true; }

    /// Later points go to the series that has the current attributes with these set over them.
    /// One invalid name or value is logged, and nothing changes.
    void SetAttributes(const MetricAttributeSequence& attributes);
    void SetAttribute(std::string name, std::string value) { SetAttributes({{std::move(name), std::move(value)}}); }

    std::int64_t Interval = 0; ///< In seconds; 0 for none.
    MetricFlushLifetime FlushLifetime = MetricFlushLifetime::Infinite;

protected:
    MetricSeries& CurrentSeries() { return m_Series[m_Current]; }

private:
    bool Validate(const MetricAttribute& attribute) const;

    std::string m_Name;
    MetricKind m_Kind;
    std::vector<MetricSeries> m_Series;
    std::size_t m_Current = 0;
    bool m_IsDisposed = false;
};

/// Every change records a point with the new value, oldest first.
class GaugeMetric final : public Metric {
public:
    GaugeMetric(std::string name, MetricAttributeSequence attributes)
        : Metric(std::move(name), MetricKind::Gauge, std::move(attributes)) {}

    double Value() const { return m_Value; }
    void Set(double value) { CurrentSeries().AddPoint(MetricValuePoint(m_Value = value)); }
    void Add(double summand) { Set(m_Value + summand); }
    void Sub(double subtrahend) { Set(m_Value - subtrahend); }
    void Inc() { Add(1); }
    void Dec() { Sub(1); }

private:
    double m_Value = 0;
};

/// Every change records a point with the running total, newest first.
class CounterMetric final : public Metric {
public:
    CounterMetric(std::string name, MetricAttributeSequence attributes)
        : Metric(std::move(name), MetricKind::Counter, std::move(attributes)) {}

    double Value() const { return m_Value; }
    void Set(double value) { CurrentSeries().InsertPoint(0, MetricValuePoint(m_Value = value)); }
    void Add(double summand) { Set(m_Value + summand); }
    void Inc() { Add(1); }

private:
    double m_Value = 0;
};

} // namespace tavrin::pelk
