/*
 * Sends an exchange as an HTTP POST, with retries, and leaves the outcome in the exchange instead
 * of returning it. Each attempt runs FindObstacle, BeginAttempt and PrepareHttpRequest, then
 * sends, and ends in AcceptAnswer or HandleFailedAttempt. The attempts are linked by the
 * authorization handler: a 401 clears the user there, and the next attempt that needs
 * authorization identifies again before it sends.
 */
#include "platform/networking/http/http_client.h"

#include "engine/text.h"
#include "engine/web.h"
#include "platform/core/message_types/protobuf_type_helper.h"
#include "platform/networking/authorization/authorization_handler.h"

namespace tavrin::pelk {
namespace {

constexpr int Unauthorized = 401;

std::string TypeNameForLog(const proto::Message* message) {
    return message ? ProtobufTypeHelper::GetFullTypeName(*message->GetDescriptor()) : "";
}

LogValue ValueForLog(const proto::Message* message) {
    return message ? LogValue(proto::ToLogString(*message)) : LogValue();
}

// The status follows the response, so an answer that arrived but could not be parsed ends as
// Failed.
void Finish(HttpExchange& request, HttpResponse<proto::Message> response) {
    request.Status = response.IsSuccess ? HttpRequestStatus::Succeed : HttpRequestStatus::Failed;
    request.Response = std::move(response);
}

} // namespace

HttpClient::HttpClient(const HttpClientConfiguration& configuration)
    : m_AuthorizationHandler(configuration.AuthorizationHandler),
      m_ServerUri(ToQString(configuration.ServerUrl), QUrl::StrictMode) {
    // A URL without a scheme is relative and is refused here, as is one that has a scheme but no
    // host. Failing now spares each request from being resolved against a useless base.
    if (!m_ServerUri.isValid() || m_ServerUri.isRelative() || m_ServerUri.host().isEmpty())
        throw std::invalid_argument(
            fmt::format("The server URL '{}' is not an absolute address", configuration.ServerUrl));
    m_Logger.Information("Server URL is set to '{ServerUrl}'", configuration.ServerUrl);
}

Task<> HttpClient::SendRequestAsync(std::shared_ptr<HttpExchange> request) {
    // Stays valid across the waits because the coroutine holds its own shared_ptr to the exchange.
    // Taking the parameter by reference would lose that.
    const RequestOptions& options = request->Options;
    request->Status = HttpRequestStatus::Processing;
    // Serialized once, so that each attempt sends the same bytes; only the metadata and headers
    // are made anew.
    const std::string body = options.Data ? m_ProtobufSerializer.Serialize(*options.Data) : "";

    std::string lastError;
    // Retries counts the attempts after the first: with 2 the loop runs for 2, 1 and 0, which
    // makes up to three sends.
    for (int retriesLeft = options.Retries; retriesLeft >= 0; --retriesLeft) {
        // An obstacle ends the request at once, whatever retries are left. It is looked for before
        // each attempt, as the previous one may have cleared the user.
        if (const auto failure = co_await FindObstacle(options.WithAuthorization))
            co_return Finish(*request, *failure);

        const Attempt attempt = BeginAttempt(request);
        const WebRequest outgoing = PrepareHttpRequest(attempt, body);
        const WebResponse answer = co_await SendWebRequest(outgoing);
        // This also ends the loop when the body turns out not to parse, so such an answer is not
        // asked for again.
        if (answer.IsSuccess())
            co_return Finish(*request, co_await AcceptAnswer(attempt, answer));

        HandleFailedAttempt(attempt, answer);
        request->Status = HttpRequestStatus::Failed;
        lastError = answer.Error;
    }
    m_Logger.Information("Request '{0}' failed with '{1}' reties", options.Url, options.Retries);
    request->Response = Response::Failure(lastError);
}

/// Identifies if need be, and gives the failure that keeps the request from going out, if there is one.
Task<std::optional<HttpClient::Response>> HttpClient::FindObstacle(bool withAuthorization) {
    // An expired token leads here as well as a missing one. A removed user is not identified again
    // but refused below, and that refusal also applies to requests without authorization.
    if (withAuthorization && !m_AuthorizationHandler.IsIdentified() && !m_AuthorizationHandler.IsUserRemoved()) {
        const auto identification = co_await IdentifyAsync(0);
        if (!identification.IsSuccess) {
            m_Logger.Warning("Identification request failed, returning a failed response");
            co_return Response::Failure(identification.Error, identification.ResponseCode);
        }
    }
    // The identification just now may be the one that revealed it.
    if (m_AuthorizationHandler.IsUserRemoved())
        co_return Response::Failure("The account was removed");
    co_return std::nullopt;
}

HttpClient::Attempt HttpClient::BeginAttempt(const std::shared_ptr<HttpExchange>& request) {
    // Made per attempt, so a retry goes out with its own correlation id and sequence number and
    // can be told apart in the log. The action name is the URL as the caller gave it.
    const RequestMetadata metadata = m_MetadataCreator.CreateRequestMetadata(request->Options.Url);
    const Logger log = m_Logger.ForContext("http_request.action_name", metadata.ActionName)
                           .ForContext("http_request.correlation_id", metadata.CorrelationId)
                           .ForContext("http_request.sequence_number", metadata.SequenceNumber);
    const proto::Message* data = request->Options.Data.get();
    log.Information("Sent request '{http_request.action_name}' with correlation id = '{http_request.correlation_id}', "
                    "sequence number = '{http_request.sequence_number}'.\n"
                    "Type:\n{http_request.data.type}\nData:\n{http_request.data.value}",
                    metadata.ActionName, metadata.CorrelationId, metadata.SequenceNumber, TypeNameForLog(data),
                    ValueForLog(data));
    return {request, metadata, log};
}

std::string HttpClient::CreateActionUri(const std::string& url) const {
    if (url.find("http") != std::string::npos)
        return url;
    // Resolved by the usual URL rules, so the end of the base path matters: "login" against
    // "/api/" gives "/api/login", but against "/api" it gives "/login".
    return m_ServerUri.resolved(QUrl(ToQString(url))).toEncoded().toStdString();
}

WebRequest HttpClient::PrepareHttpRequest(const Attempt& attempt, const std::string& body) const {
    const RequestOptions& options = attempt.Request->Options;
    auto request = WebRequest::Post(CreateActionUri(options.Url), body);
    // Zero or a negative number means that no timeout is set on the request.
    request.Timeout = options.Timeout > 0 ? std::optional(Seconds(options.Timeout)) : std::nullopt;
    request.Headers.emplace_back(NetworkingConstants::CorrelationIdHeader, attempt.Metadata.CorrelationId);
    request.Headers.emplace_back(NetworkingConstants::SequenceNumberHeader,
                                 std::to_string(attempt.Metadata.SequenceNumber));
    // Asked again although FindObstacle has run, because the token can expire in between. The
    // check also guarantees that UserToken is not null.
    if (options.WithAuthorization && m_AuthorizationHandler.IsIdentified())
        request.Headers.emplace_back(NetworkingConstants::AuthorizationHeader, m_AuthorizationHandler.UserToken()->Jwt);
    return request;
}

// Both parameters are taken by value, so they live in the coroutine and the metadata reference
// below survives the wait.
Task<HttpClient::Response> HttpClient::AcceptAnswer(Attempt attempt, WebResponse answer) {
    const RequestMetadata& metadata = attempt.Metadata;
    std::shared_ptr<const proto::Message> reply;
    try {
        reply = m_ProtobufSerializer.Deserialize(answer.Body, *attempt.Request->ResponseType);
    } catch (const std::exception& error) {
        attempt.Log.Error(error,
                          "Failed to parse '{http_request.action_name}' response data with exception "
                          "'\"{ExceptionType}': {ExceptionMessage}\" occured",
                          metadata.ActionName, LoggedException(error).TypeName, error.what());
        // Carries the status of the answer, so a failure response can hold a success code.
        co_return Response::Failure(error.what(), answer.Status);
    }

    // Compares the URL as given, not the resolved one. The wait means that the handling is over
    // before the exchange is marked as succeeded.
    if (metadata.ActionName == HttpClientConstants::AuthenticateUrl)
        co_await HandleAuthenticationAsync(reply);

    attempt.Log.Information("Received response '{http_request.action_name}' with correlationId = "
                            "'{http_request.correlation_id}', sequenceNumber = '{http_request.sequence_number}'.\n"
                            "Type:\n{http_request.data.type}\nData:\n{http_request.data.value}",
                            metadata.ActionName, metadata.CorrelationId, metadata.SequenceNumber,
                            TypeNameForLog(reply.get()), ValueForLog(reply.get()));
    const Response success{.IsSuccess = true, .Data = reply, .ResponseCode = answer.Status};
    co_return success;
}

void HttpClient::HandleFailedAttempt(const Attempt& attempt, const WebResponse& answer) {
    const RequestMetadata& metadata = attempt.Metadata;
    // Handled first because a timeout says nothing about the token, so the user stays.
    if (answer.Result == WebResponse::Outcome::TimedOut) {
        attempt.Log.Information("Request '{http_request.action_name}' with correlation id = "
                                "'{http_request.correlation_id}' was failed due to timeout",
                                metadata.ActionName, metadata.CorrelationId);
        return;
    }
    // The server refused the token even if it has not expired by the device's clock. Without this
    // IsIdentified would stay true, and the retry would send the same token again.
    if (answer.Status == Unauthorized)
        m_AuthorizationHandler.InvalidateUser();
    attempt.Log.Warning("Request '{http_request.action_name}' with correlation id = '{http_request.correlation_id}' "
                        "failed with error: '{http_request.error}'",
                        metadata.ActionName, metadata.CorrelationId, answer.Error);
}

} // namespace tavrin::pelk
