/*
 * Posts a report to the server named in the settings and returns its JSON answer. Execute builds
 * the address, chooses the form encoding by size, waits for the response and accepts nothing but a
 * JSON object. Each other outcome is logged and gives nullopt, so a caller has one failure case to
 * handle.
 */
#include "diagnostics/bug_report/client_report_server_command.h"

#include "engine/settings.h"
#include "engine/web.h"
#include "platform/core/logging/log_manager.h"

namespace tavrin::cindra {
namespace {

constexpr std::size_t LongestUrlEncodedField = 256;

const pelk::Logger ServerLog = pelk::LogManager::ForChannel("Server");

WebRequest ReportRequest(const std::string& url, const std::string& data) {
    // Percent-encoding can triple the size of a character, so longer data goes as multipart: 256
    // bytes are still sent as a form field, 257 are not.
    auto request = data.size() > LongestUrlEncodedField
                       ? WebRequest::PostMultipart(url, {{.Name = "data", .Content = data}})
                       : WebRequest::PostForm(url, {{"data", data}});
    request.Timeout = 30s;
    return request;
}

void LogReportFailure(const std::string& url, const WebResponse& response) {
    using enum WebResponse::Outcome;
    // A status of 0 is logged as -1, which sets it apart from real HTTP codes.
    const int status = response.Status != 0 ? response.Status : -1;
    // The server's own text comes first if there is one; the connection error or the request state
    // is logged in its absence.
    if (!response.Body.empty())
        ServerLog.Warning("ERROR ({0}): {1} : {2}", status, url, response.Body);
    else if (response.Result == ConnectionError)
        ServerLog.Warning("ERROR ({0}): {1} :: Exception: {2}\nStackTrace: {3}", status, url, response.Error, "");
    else
        ServerLog.Warning("ERROR ({0}): {1} :: RequestState: {2}", status, url,
                          response.Result == TimedOut ? "TimedOut" : "Finished");
}

} // namespace

std::string ClientReportServerCommand::ReportsServerUrl() {
    auto url = Settings::Instance().Get("bugReports", "serverUrl");
    // A setting with or without one final slash gives the same address. An empty setting stays
    // empty, which Execute and the form's HasServer read as no server.
    if (url.ends_with('/'))
        url.pop_back();
    return url.empty() ? url : url + "/projects/11/reports/items/add";
}

Task<std::optional<nlohmann::json>> ClientReportServerCommand::Execute(std::string reportData) {
    const auto url = ReportsServerUrl();
    if (url.empty()) {
        ServerLog.Warning("The bug report is not sent: bugReports.serverUrl is not set");
        co_return std::nullopt;
    }

    const auto sending = SendWebRequest(ReportRequest(url, reportData));
    ServerLog.Information("REQUEST: {0} -> {{ ... }}", url);
    const WebResponse response = co_await sending;
    if (response.IsSuccess()) {
        ServerLog.Warning("RESPONSE: {0} : {1}", url, response.Body);
        // With exceptions turned off, malformed JSON gives a discarded value and not a throw. That
        // value, like an array or a number, is no object, so a successful HTTP response can still
        // reach the failure log below.
        if (auto answer = nlohmann::json::parse(response.Body, nullptr, false); answer.is_object())
            co_return std::make_optional(std::move(answer));
    }
    LogReportFailure(url, response);
    co_return std::nullopt;
}

} // namespace tavrin::cindra
