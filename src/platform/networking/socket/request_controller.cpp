/*
 * Keeps a waiter for each request in flight, in a map keyed by correlation id. A response, an
 * error, an unpacking failure, the time limit and a reset all end a request through `Take`, which
 * removes the waiter before it is completed. Whoever comes second finds nothing, and the code that
 * resumes may prepare the same id again.
 */
#include "platform/networking/socket/request_controller.h"

#include "platform/core/message_types/protobuf_type_helper.h"

#include <string>
#include <vector>

namespace tavrin::pelk {

Task<RawPacketData> RequestController::PrepareRequest(const PackedRequest& request,
                                                      const proto::Descriptor& responseType) {
    const std::string& id = request.Metadata.CorrelationId;
    // A retry reuses the id of the attempt before it. The old waiter is failed first, since
    // overwriting it would leave its caller without an answer.
    if (m_Requests.contains(id))
        CompleteRequestWithTimeoutException(id);

    Waiter& waiter = m_Requests[id];
    waiter.ResponseType = &responseType;
    // A request without a limit of its own gets `ResponseTimeout`, 3 s by default. The id is
    // passed by value because the coroutine outlives this call.
    waiter.TimeLimit = TimeOutAfter(request.Timeout.value_or(ResponseTimeout), id);
    return waiter.Response.GetTask();
}

void RequestController::HandleReceiveResponse(const RawPacketData& packet) {
    const auto& [id, payloadType] = std::get<ResponseMetadata>(packet.Metadata);
    if (id.empty())
        throw std::invalid_argument("Receive response with empty correlationId");

    const auto waiter = Take(id);
    // An answer that comes after the time-out ends here and is only logged.
    if (!waiter) {
        m_Logger.Information("Receive unexpected response, correlationId: {CorrelationId}", id);
    } else if (payloadType == waiter->ResponseType) {
        waiter->Response.SetResult(packet);
    } else {
        // An answer of the wrong type still ends the request, with an exception, so the caller
        // does not sit out the rest of its limit.
        const ProtocolException error("Unexpected message type:" + ProtobufTypeHelper::GetFullTypeName(*payloadType));
        waiter->Response.SetException(std::make_exception_ptr(error));
    }
}

void RequestController::HandleReceiveError(const RawPacketData& packet) {
    // An error whose id matches no waiting request is dropped here without a log line.
    if (const auto waiter = Take(std::get<ErrorMetadata>(packet.Metadata).CorrelationId))
        waiter->Response.SetException(std::make_exception_ptr(ProtocolException("", packet.Payload)));
}

void RequestController::HandleUnpackMessageException(const UnpackMessageException& exception) {
    if (const auto waiter = Take(exception.CorrelationId))
        waiter->Response.SetException(std::make_exception_ptr(ProtocolException(exception.what())));
}

void RequestController::Reset() {
    // Copied, as those who are woken may send or fail other requests.
    std::vector<std::string> ids;
    ids.reserve(m_Requests.size());
    for (const auto& [id, waiter] : m_Requests)
        ids.push_back(id);
    // Each id is looked up again, so one that a woken caller has already finished is just logged.
    // Requests added under new ids during the loop are not in the list and keep waiting.
    for (const std::string& id : ids)
        CompleteRequestWithTimeoutException(id);
}

// Extracting the entry is what makes completion happen once: the caller becomes the sole owner of
// the waiter.
std::optional<RequestController::Waiter> RequestController::Take(const std::string& correlationId) {
    auto entry = m_Requests.extract(correlationId);
    if (!entry)
        return std::nullopt;
    // A retry waits under the same id, and must not inherit what is left of this limit.
    entry.mapped().TimeLimit.Stop();
    return std::move(entry.mapped());
}

Task<> RequestController::TimeOutAfter(Seconds limit, std::string correlationId) {
    co_await RealDelay(limit);
    CompleteRequestWithTimeoutException(correlationId);
}

void RequestController::CompleteRequestWithTimeoutException(const std::string& correlationId) {
    const auto waiter = Take(correlationId);
    if (!waiter)
        return m_Logger.Information("Request, correlationId:{CorrelationId} not founded for finish by timeout",
                                    correlationId);
    m_Logger.Information("Request correlationId:{CorrelationId} fail by timeout", correlationId);
    waiter->Response.SetException(std::make_exception_ptr(TimeoutException()));
}

} // namespace tavrin::pelk
