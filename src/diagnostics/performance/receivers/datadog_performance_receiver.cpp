/*
 * Turns a flush into one JSON body, with an entry for each series of each metric, and posts it to
 * the configured address. A configuration from FromSettings has a key and an address, neither of
 * them empty.
 */
#include "diagnostics/performance/receivers/datadog_performance_receiver.h"

#include "engine/settings.h"
#include "engine/web.h"

#include <fmt/format.h>

namespace tavrin::pelk {
namespace {

using Json = nlohmann::ordered_json;

// The order matters: the JSON library writes an enumerator as its number, so Count is sent as 1
// and Gauge as 3.
enum class DatadogSeriesType { Unspecified, Count, Rate, Gauge };

Json DatadogSeries(const ConsumedMetric& metric, const MetricSeries& series) {
    auto points = Json::array();
    for (const auto& point : series.Points())
        points.push_back({{"timestamp", point.Time.toSecsSinceEpoch()}, {"value", point.Value}});

    auto tags = Json::array();
    for (const auto& [name, value] : series.Attributes())
        tags.push_back(value.empty() ? name : fmt::format("{}:{}", name, value));

    return {{"interval", std::max<std::int64_t>(metric.Interval, 0)},
            {"metric", metric.Name},
            {"points", std::move(points)},
            {"tags", std::move(tags)},
            {"type", metric.Kind == MetricKind::Gauge ? DatadogSeriesType::Gauge : DatadogSeriesType::Count}};
}

std::string DatadogSeriesBody(const FlushContext& context) {
    auto entries = Json::array();
    for (const auto& metric : context.Metrics)
        for (const auto& series : metric.Series)
            entries.push_back(DatadogSeries(metric, series));
    return Json{{"series", std::move(entries)}}.dump();
}

} // namespace

std::optional<DatadogReceiverConfiguration> DatadogReceiverConfiguration::FromSettings(std::string apiKey) {
    DatadogReceiverConfiguration configuration{std::move(apiKey), Settings::Instance().Get("metrics", "url")};
    if (configuration.ApiKey.empty() || configuration.Url.empty())
        return std::nullopt;
    // Flush appends a path that begins with a slash, so one at the end would be doubled.
    if (configuration.Url.ends_with('/'))
        configuration.Url.pop_back();
    return configuration;
}

Task<> DatadogPerformanceReceiver::Flush(const FlushContext& context) {
    auto request =
        WebRequest::Post(m_Configuration.Url + "/api/v2/series", DatadogSeriesBody(context), "application/json");
    request.Headers.emplace_back("DD-API-KEY", m_Configuration.ApiKey);
    // Limits how long this request holds up the receivers after it and the next flush, since the
    // monitor awaits them in turn.
    request.Timeout = 5s;
    co_await SendWebRequest(std::move(request));
}

} // namespace tavrin::pelk
