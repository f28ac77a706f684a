/*
 * Turns a batch into a JSON array, posts it, and tells the batching sink how that went. The two
 * senders report differently: DatadogSink throws to have the batch sent again, while
 * DatadogMonoSink marks success and otherwise stays silent. Neither keeps a batch between calls,
 * since retrying is up to the batching sink.
 */
#include "platform/core/remote_log/datadog_sinks.h"

#include "engine/web.h"
#include "platform/core/remote_log/rendered_compact_json_formatter.h"

#include <QLoggingCategory>

namespace tavrin::pelk {
namespace {

// Off unless QT_LOGGING_RULES asks for it: a log that reports its own failures feeds itself.
Q_LOGGING_CATEGORY(SelfLog, "cindra.remote_log", QtWarningMsg)

std::string CreateMessage(const LogBatch& batch, std::string_view service) {
    const auto attributes = R"(,"ddsource":"engine","service":)" + JsonString(service);
    std::string body = "[";
    for (const auto& event : batch) {
        if (body.size() > 1)
            body += ',';
        RenderedCompactJsonFormatter::Format(event, body);
        // Goes in before the closing brace, so {"date":"x"} becomes
        // {"date":"x","ddsource":"engine",...}. This relies on the formatter ending with that
        // brace and writing at least one member.
        body.insert(body.size() - 1, attributes);
    }
    return body += ']';
}

} // namespace

Task<> DatadogSink::EmitBatchAsync(LogBatch batch) {
    // The worker gets its own batch and a copy of the service name, so it touches no member of
    // this object.
    const auto body = m_Formatter.Run(std::bind_front(CreateMessage, std::move(batch), m_Options.Service));
    co_await body.WhenDone();

    auto request = WebRequest::Post(m_Options.Url, body.Result(), "application/json");
    request.Headers.emplace_back("DD-API-KEY", m_Options.ClientToken);
    request.Timeout = m_Options.RequestTimeout;
    const auto response = co_await SendWebRequest(std::move(request));

    // Returning normally makes PeriodicBatchingSink discard the batch and reset its failure count.
    if (response.Result == WebResponse::Outcome::HttpError)
        qCDebug(SelfLog, "Error while sending data to Datadog. Request failed with code: %s", response.Error.c_str());
    else if (!response.IsSuccess())
        throw std::runtime_error(response.Error);
}

Task<> DatadogMonoSink::EmitBatch(BatchEmitContext& context) {
    // The query is added here, so the configured address must not already have one.
    auto request = WebRequest::Post(m_Options.Url + "?dd-api-key=" + PercentEncode(m_Options.ClientToken),
                                    CreateMessage(context.Events, m_Options.Service), "application/json");
    request.CarriesSecret = true;
    request.Timeout = std::chrono::floor<std::chrono::seconds>(m_Options.RequestTimeout);
    const auto response = co_await SendWebRequest(std::move(request));
    // A refusal by the service also leaves the batch unmarked, so here it is sent again.
    if (response.IsSuccess())
        context.MarkSuccess();
}

} // namespace tavrin::pelk
