/*
 * Runs one sampling loop per collector and one flush loop, all as coroutines over the shared
 * metric list. Collectors record into metrics; a flush moves the points into a context and offers
 * it to the receivers in turn. m_Flush holds the latest flush and keeps two from overlapping.
 */
#include "diagnostics/performance/performance_monitor.h"

#include "diagnostics/performance/receivers/performance_receiver.h"
#include "engine/text.h"

#include <fmt/format.h>

namespace tavrin::pelk {

PerformanceMonitor::PerformanceMonitor() {
    FlushLoop();
    connect(&m_EngineEvents, &PerformanceCollectorEngineEvents::OnQuit, this, [this] { ForceFlush(); });
}

GaugeMetricBuilder PerformanceMonitor::BuildGaugeMetric(std::string name) {
    return {m_Metrics, std::move(name), m_BaseAttributes};
}

CounterMetricBuilder PerformanceMonitor::BuildCounterMetric(std::string name) {
    return {m_Metrics, std::move(name), m_BaseAttributes};
}

void PerformanceMonitor::AddCollector(std::unique_ptr<PerformanceCollector> collector) {
    const auto name = collector->Name();
    if (std::ranges::find(m_Collectors, name, &PerformanceCollector::Name) != m_Collectors.end())
        throw std::invalid_argument(fmt::format("Performance collector with name {} already exists", name));

    // Comes before the collector is stored and sampled, so one that throws here is not kept.
    collector->OnCollectStarted(*this, m_EngineEvents);
    // The loop keeps a reference to the collector itself, which stays put when the vector of
    // pointers grows.
    SamplingLoop(*m_Collectors.emplace_back(std::move(collector)));
}

void PerformanceMonitor::AddReceiver(std::shared_ptr<IPerformanceReceiver> receiver) {
    m_Receivers.emplace_back(std::move(receiver))->Activate();
}

void PerformanceMonitor::RemoveReceiver(const std::shared_ptr<IPerformanceReceiver>& receiver) {
    // Deactivated first, because a running flush works on its own copy of the list and skips a
    // receiver by IsActive.
    receiver->Deactivate();
    if (const auto found = std::ranges::find(m_Receivers, receiver); found != m_Receivers.end())
        m_Receivers.erase(found);
}

void PerformanceMonitor::ForceFlush() {
    if (!m_Flush.IsRunning())
        m_Flush = Flush();
}

void PerformanceMonitor::SetBaseAttribute(const std::string& name, const std::string& value) {
    const auto lowerCase = ToQString(value).toLower().toStdString();
    m_BaseAttributes.Set({name, lowerCase});

    // Only this pair: a metric refuses the whole set for one invalid attribute, which would block every later change.
    for (const auto& metric : m_Metrics)
        metric->SetAttribute(name, lowerCase);
}

Task<> PerformanceMonitor::SamplingLoop(PerformanceCollector& collector) {
    const Seconds interval = collector.Interval();
    const auto& clock = Clock::Instance();
    for (Seconds due = clock.GameTime() + interval;; due += interval) {
        // A sample comes up to a frame late. Keeping to a schedule stops that from adding up to skipped seconds.
        co_await Delay(due - clock.GameTime());
        collector.OnCollect();
        // After a long stall the schedule restarts from now, or the missed samples would follow in
        // a burst. With an interval of 10 and due at 100, waking at 103 keeps 110 as the next
        // time, while waking at 106 moves it to 116.
        if (const bool stalled = clock.GameTime() - due > interval / 2; stalled)
            due = clock.GameTime();
    }
}

Task<> PerformanceMonitor::FlushLoop() {
    while (true) {
        co_await Delay(m_FlushInterval);
        // A loop, since another forced flush may have begun by the time this one resumes.
        while (m_Flush.IsRunning())
            co_await m_Flush.WhenDone();
        ForceFlush();
        // The next interval counts from the end of the flush: 20 s and a flush of 3 s put the
        // starts 23 s apart.
        co_await m_Flush.WhenDone();
    }
}

Task<> PerformanceMonitor::Flush() {
    // The points are taken out first, so that those recorded while a receiver works stay for the next flush.
    MetricList flushed;
    FlushContext context;
    for (const auto& metric : m_Metrics) {
        if (!metric->IsEmpty()) {
            flushed.push_back(metric);
            context.Metrics.push_back(metric->Consume());
        }
    }

    // A copy, because receivers can be added or removed while one is awaited, which would
    // invalidate the iteration.
    const auto receivers = m_Receivers;
    for (const auto& receiver : receivers) {
        // Caught per receiver, so that one failure does not keep the points from the others.
        try {
            if (receiver->IsActive())
                co_await receiver->Flush(context);
        } catch (const std::exception& error) {
            m_Logger.Error(error, "A performance receiver failed");
        }
    }
    DropFinished(flushed);
}

void PerformanceMonitor::DropFinished(const MetricList& flushed) {
    for (const auto& metric : flushed) {
        // Checked again: a metric that got new points during delivery stays for the next flush.
        if (metric->FlushLifetime == MetricFlushLifetime::OneFlush && metric->IsEmpty()) {
            metric->Dispose();
            std::erase(m_Metrics, metric);
        }
    }
}

} // namespace tavrin::pelk
