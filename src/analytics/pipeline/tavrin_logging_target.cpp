/*
 * Gathers reported events and sends them from a single endless loop. Each pass takes the whole
 * queue, and Send turns it into a form and awaits the answer before the loop continues, so
 * requests do not overlap.
 */
#include "analytics/pipeline/tavrin_logging_target.h"

#include "analytics/pipeline/report_data.h"
#include "engine/settings.h"

namespace tavrin::cindra {

constexpr char CollectorPath[] = "/releases/stable/api.php";
constexpr auto ReportPeriod = 2s;

TavrinLoggingTarget::TavrinLoggingTarget(const GlobalAnalyticsContext& context)
    : m_Context(context.GenericContext), m_Host(Settings::Instance().Get("analytics", "collectorHost")) {
    // The path begins with a slash, so one at the end of the host would be doubled.
    if (m_Host.ends_with('/'))
        m_Host.pop_back();
}

Task<> TavrinLoggingTarget::ReportLoop() {
    while (true) {
        // What is reported while the request is under way waits for the next batch.
        if (auto batch = std::exchange(m_Scheduled, {}); !batch.empty() && !m_Host.empty())
            co_await Send(std::move(batch));
        // The pause starts after the answer: a request of three seconds puts five seconds between
        // two sends.
        co_await Delay(ReportPeriod);
    }
}

Task<> TavrinLoggingTarget::Send(std::vector<AnalyticsEvent> batch) {
    const auto request = WebRequest::PostForm(m_Host + CollectorPath, ReportData(batch, m_Context).ToForm());
    const auto response = co_await SendWebRequest(request);
    if (!response.IsSuccess())
        qInfo("%s", response.Error.c_str());
}

} // namespace tavrin::cindra
