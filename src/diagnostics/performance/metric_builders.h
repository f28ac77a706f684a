/*
 * Builds a metric through chained calls that act on the metric at once, while Build merely enters
 * it in the registry. The order of calls matters: a value is recorded under the attributes set so
 * far, so WithAttribute after WithValue leaves that point in the earlier series.
 */
#pragma once

#include "diagnostics/performance/metrics/metric.h"

#include <memory>

namespace tavrin::pelk {

using MetricList = std::vector<std::shared_ptr<Metric>>;

/// Sets up one metric, which the monitor knows nothing of until `Build`.
template <class M, class Builder>
class MetricBuilder {
public:
    MetricBuilder(MetricList& registry, std::string name, MetricAttributeSequence attributes)
        : m_Metric(std::make_shared<M>(std::move(name), std::move(attributes))), m_Registry(registry) {}

    Builder& WithInterval(std::int64_t seconds) {
        m_Metric->Interval = seconds;
        return Self();
    }

    Builder& WithAttribute(std::string name, std::string value) {
        m_Metric->SetAttribute(std::move(name), std::move(value));
        return Self();
    }

    Builder& WithOneFlushLifetime() {
        m_Metric->FlushLifetime = MetricFlushLifetime::OneFlush;
        return Self();
    }

    // Call it once per builder: a second call would enter the same metric again.
    std::shared_ptr<M> Build() {
        m_Registry.push_back(m_Metric);
        return m_Metric;
    }

protected:
    // The derived type is returned so that WithValue can still follow WithInterval in a chain.
    Builder& Self() { return static_cast<Builder&>(*this); }

    std::shared_ptr<M> m_Metric;

private:
    // A reference to the caller's list, which has to outlive the builder.
    MetricList& m_Registry;
};

class GaugeMetricBuilder final : public MetricBuilder<GaugeMetric, GaugeMetricBuilder> {
public:
    using MetricBuilder::MetricBuilder;

    GaugeMetricBuilder& WithValue(double value) {
        // Records a point, so the metric has something to flush as soon as it is built.
        m_Metric->Set(value);
        return *this;
    }
};

class CounterMetricBuilder final : public MetricBuilder<CounterMetric, CounterMetricBuilder> {
public:
    using MetricBuilder::MetricBuilder;

    CounterMetricBuilder& WithValueSummand(int summand) {
        m_Metric->Add(summand);
        return *this;
    }

    CounterMetricBuilder& WithValueInc() { return WithValueSummand(1); }
};

} // namespace tavrin::pelk
