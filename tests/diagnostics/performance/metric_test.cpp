/*
 * Exercises gauges, counters and timers without a monitor. A metric holds one value and a series
 * of points for each set of attributes it was given; a change of the value adds a point to the
 * current series, and Consume hands the points over and empties the series.
 */
#include "diagnostics/performance/metrics/metric_timer.h"
#include "platform/core/logging/capture/log_capture.h"
#include "support/engine_test.h"

namespace tavrin::pelk {
namespace {

using Metrics = test::EngineTest;
using testing::ElementsAre;

std::vector<double> ValuesOf(const MetricSeries& series) {
    std::vector<double> values;
    for (const auto& point : series.Points())
        values.push_back(point.Value);
    return values;
}

TEST_F(Metrics, NamesAndAttributesFollowTheirPatterns) {
    for (const char* name : {"app.performance.fps", "a1.b_c"})
        EXPECT_NO_THROW(GaugeMetric(name, {})) << name;
    for (const char* name : {"App.fps", "1fps", "a-b", "_a", ""})
        EXPECT_THROW(GaugeMetric(name, {}), std::invalid_argument) << name;
    // Unlike a name, a value may start with a digit and hold a hyphen, though not at its start.
    for (const char* value : {"prod", "1.2.3", "mainscene_01", "a-b"})
        EXPECT_TRUE(MetricAttribute::ValidateValue(value)) << value;
    for (const char* value : {"Prod", "my device", "", "-a"})
        EXPECT_FALSE(MetricAttribute::ValidateValue(value)) << value;
}

TEST_F(Metrics, EachSetOfAttributesHasOneSeriesAndAnInvalidPairChangesNothing) {
    const LogCapture log;
    GaugeMetric gauge("g", {{"scene", "preloader"}, {"os", "android"}});
    gauge.Set(1);
    gauge.SetAttribute("scene", "main");
    // The value belongs to the gauge, not to the series: Inc makes 2 of the 1 set under the other
    // scene, and Add makes 5 of that 2 back in the first series. The order of the pairs does not
    // matter.
    gauge.Inc();
    gauge.SetAttributes({{"os", "android"}, {"scene", "preloader"}});
    gauge.SetAttributes({{"scene", "main"}, {"os", "Other"}});
    gauge.Add(3);

    ASSERT_EQ(gauge.Series().size(), 2U);
    EXPECT_THAT(ValuesOf(gauge.Series()[0]), ElementsAre(1, 5));
    EXPECT_THAT(ValuesOf(gauge.Series()[1]), ElementsAre(2));
    EXPECT_THAT(log.Messages(), ElementsAre("Invalid attribute value 'Other' for metric 'g'"));
}

TEST_F(Metrics, ACounterRunsNewestFirstKeepsItsTotalAndDropsPointsWhenFull) {
    CounterMetric counter("c", {});
    // Adds one point more than fits: the 100,001st is dropped but still counted, so the next one,
    // after Consume, reads 100,002.
    for (std::size_t count = 0; count <= MetricSeries::MaxPoints; ++count)
        counter.Inc();
    const auto values = ValuesOf(counter.Consume().Series.front());
    EXPECT_EQ(values.size(), 100'000U);
    EXPECT_EQ(values.front(), 100'000);

    counter.Inc();
    EXPECT_THAT(ValuesOf(counter.Series().front()), ElementsAre(100'002));
}

TEST_F(Metrics, ATimerObservesOnRequestAndWhenItEnds) {
    CounterMetric counter("c", {});
    {
        auto timer = NewTimer(counter);
        Step(1s);
        timer.ObserveDuration();
        timer.Restart();
        Step(0.5s);
    }
    // 1000 ms on request and 500 ms when the timer is destroyed; without Restart the second would
    // be 1500.
    EXPECT_NEAR(counter.Value(), 1500, 35);
}

} // namespace
} // namespace tavrin::pelk
