/*
 * Carries requests, notifications and acknowledgements out over the connection and sorts the
 * frames that come in. A request is registered with the request controller and then handed to the
 * transport; with retries it first waits until the client is connected and authorized. A received
 * frame is unpacked, resets the heartbeat and goes by its type to the request controller, to the
 * notification controller, or back out as a pong. Frames that cannot be unpacked are reported
 * through `OnProtocolError`, and fail their request if its id is known.
 */
#include "platform/core/message_types/protobuf_type_helper.h"
#include "platform/core/retry/policy.h"
#include "platform/networking/socket/heartbeat_controller.h"
#include "platform/networking/socket/packet_controller.h"
#include "platform/networking/socket/request_controller.h"
#include "platform/networking/socket/socket_client.h"
#include "platform/networking/socket/transport_controller.h"
#include "protocol/messages.h"

namespace tavrin::pelk {
namespace {

/// A message in a log line, printed only if the line is written.
struct Logged {
    // Only borrowed, so a `Logged` must not be kept beyond the log call it is made for.
    const proto::Message& Message;
};

// Needs a packet with a payload, so it is not for pings.
const std::string& PayloadTypeName(const RawPacketData& packet) {
    return ProtobufTypeHelper::GetFullTypeName(*packet.Payload->GetDescriptor());
}

} // namespace
} // namespace tavrin::pelk

// The specialization has to stand outside the project's namespace and ahead of the first log call
// that formats a `Logged`.
template <>
struct fmt::formatter<tavrin::pelk::Logged> : formatter<std::string> {
    // The text is built here, during formatting, and not when the `Logged` is created.
    auto format(const tavrin::pelk::Logged& logged, format_context& context) const {
        return formatter<std::string>::format(tavrin::proto::ToLogString(logged.Message), context);
    }
};

namespace tavrin::pelk {

void SocketClient::RequireConnection() const {
    if (!m_Connected)
        throw NetworkConnectionException("Not connected");
}

PackedRequest SocketClient::Pack(const std::string& actionName, const proto::Message& data) {
    return m_PacketController.PackRequest(actionName, data);
}

Task<RawPacketData> SocketClient::Send(const PackedRequest& request, const proto::Descriptor& responseType) {
    // This function is no coroutine, so the exception leaves the call itself and not the returned
    // task.
    RequireConnection();
    const RequestMetadata& metadata = request.Metadata;
    if (request.RawData->GetDescriptor() == proto::Empty::descriptor())
        m_Logger.Debug(R"(Send request: "{0}" with correlationId: "{1}")", metadata.ActionName, metadata.CorrelationId);
    else
        m_Logger.Debug(R"(Send request: "{0}" with correlationId: "{1}" and data: "{2}")", metadata.ActionName,
                       metadata.CorrelationId, Logged{*request.RawData});
    // The waiter must exist before the bytes leave; otherwise a quick answer would find nobody and
    // be logged as unexpected.
    auto response = m_RequestController.PrepareRequest(request, responseType);
    m_TransportController.Send(request.Data);
    return response;
}

Task<RawPacketData> SocketClient::ProcessRequestWithRetries(PackedRequest request,
                                                            const proto::Descriptor& responseType,
                                                            Policy& retryPolicy) {
    // Every attempt sends a copy of the same packed request, so all of them share one correlation
    // id, and preparing it again times out an attempt that still waits. `QPointer` turns null when
    // the client is destroyed between attempts, which ends the retries with TaskStopped.
    const std::function<Task<RawPacketData>()> attempt = [client = QPointer(this), request, &responseType] {
        if (!client)
            throw TaskStopped();
        return client->SendWhenReady(request, responseType);
    };
    try {
        co_return co_await retryPolicy.ExecuteAsync(attempt);
    } catch (const std::exception& error) {
        // An error that the policy would still retry, yet let through, puts the connection itself
        // in doubt, so it is dropped, and the other waiting requests fail with it. For other
        // errors the connection stays. Either way the caller gets the original exception.
        if (retryPolicy.CheckNeedRetry(error))
            ProcessLossConnection(DisconnectReason::RequestFailWithRetries);
        throw;
    }
}

// The response limit starts in `Send`, not here: a request that waits 10 s for the connection
// still has its full 3 s for the answer.
Task<RawPacketData> SocketClient::SendWhenReady(PackedRequest request, const proto::Descriptor& responseType) {
    if (!m_Connected)
        co_await WaitForConnection();
    // Asked after the connection, because connecting clears an earlier authorization.
    if (!Authorized())
        co_await WaitForAuthorization();
    // The connection may have gone while this waited for authorization; `Send` checks again and
    // throws in that case.
    co_return co_await Send(request, responseType);
}

NotificationData SocketClient::SendNotification(const std::string& actionName, DeliveryMode deliveryMode) {
    // Checked before packing, so a refused call creates no metadata.
    RequireConnection();
    NotificationData notification = m_PacketController.PackNotification(actionName, deliveryMode);
    m_Logger.Debug(R"(Send notification: "{0}" with correlationId: "{1}")", actionName,
                   notification.Metadata.CorrelationId);
    m_TransportController.Send(notification.Data);
    return notification;
}

// A notification has no waiter and no retry here: it is handed to the transport once, and the
// returned metadata holds its correlation id.
NotificationData SocketClient::SendNotification(const std::string& actionName, const proto::Message& data,
                                                DeliveryMode deliveryMode) {
    RequireConnection();
    NotificationData notification = m_PacketController.PackNotification(actionName, data, deliveryMode);
    m_Logger.Debug(R"(Send notification: "{0}" with correlationId: "{1}" and data: "{2}")", actionName,
                   notification.Metadata.CorrelationId, Logged{data});
    m_TransportController.Send(notification.Data);
    return notification;
}

void SocketClient::SendNotificationAcknowledge(const NotificationMetadata& metadata) {
    // Unlike the other sends this one does not throw; without a connection or network the
    // acknowledgement is logged and dropped.
    if (!m_Connected || !m_IsNetworkReachable())
        return m_Logger.Information("No internet, fail send confirmation packet:'{CorrelationId}'",
                                    metadata.CorrelationId);
    m_Logger.Information("Send notification ack correlationId: {CorrelationId}", metadata.CorrelationId);
    m_TransportController.Send(m_PacketController.PackAcknowledge(metadata.CorrelationId));
}

void SocketClient::HandleReceiveData(const std::string& bytes) {
    const auto packet = ParsePacket(bytes);
    if (!packet)
        return;
    // Any frame that could be unpacked counts as a sign of life, not just a ping. An unreadable
    // one has already returned above.
    m_HeartbeatController.Reset();
    switch (packet->MessageType) {
    case MessageType::Response: return HandleResponse(*packet);
    case MessageType::Notification: return HandleNotification(*packet);
    case MessageType::Error: return HandleError(*packet);
    case MessageType::Ping: return m_TransportController.Send(m_PacketController.PackPong());
    case MessageType::Unknown: return;
    }
}

std::optional<RawPacketData> SocketClient::ParsePacket(const std::string& bytes) {
    try {
        return m_PacketController.UnpackPacket(bytes);
    } catch (const UnpackPacketException& error) {
        m_Logger.Error(error, "Fail unpack packet");
        // The envelope itself was unreadable, so there is no id to find a request by. The request
        // it may have answered runs into its time-out.
        emit OnProtocolError(error.what());
    } catch (const UnpackMessageException& error) {
        m_Logger.Error(error, "Fail unpack message");
        emit OnProtocolError(error.what());
        // Here the id is known, so the waiting request fails now with a ProtocolException. An id
        // nobody waits for changes nothing.
        m_RequestController.HandleUnpackMessageException(error);
    }
    return std::nullopt;
}

void SocketClient::HandleResponse(const RawPacketData& packet) {
    const std::string& id = std::get<ResponseMetadata>(packet.Metadata).CorrelationId;
    m_Logger.Debug(R"(Receive response: "{0}" with correlationId: "{1}" and data: "{2}")", PayloadTypeName(packet), id,
                   Logged{*packet.Payload});
    // An empty correlation id makes the controller throw. That is reported, and the side effects
    // below are still delivered.
    try {
        m_RequestController.HandleReceiveResponse(packet);
    } catch (const std::invalid_argument& error) {
        const std::string failure = "Fail complete request, correlationId:'" + id + "'";
        m_Logger.Error(error, "Fail complete request, correlationId:'{CorrelationId}'", id);
        emit OnProtocolError(failure + ", reason:" + error.what());
    }
    // Delivered after the response is completed, in the order of the frame, and also when no
    // request was waiting for it.
    for (const RawPacketData& sideEffect : packet.SideEffects) {
        m_Logger.Debug(R"(Receive side effect: "{0}" with data: "{1}")", PayloadTypeName(sideEffect),
                       Logged{*sideEffect.Payload});
        m_NotificationController.HandleReceiveNotification(sideEffect, nullptr);
    }
}

void SocketClient::HandleNotification(const RawPacketData& packet) {
    m_Logger.Debug(R"(Receive notification: "{0}" with correlationId: "{1}" and data: "{2}")", PayloadTypeName(packet),
                   std::get<NotificationMetadata>(packet.Metadata).CorrelationId, Logged{*packet.Payload});
    m_NotificationController.HandleReceiveNotification(packet, nullptr);
}

void SocketClient::HandleError(const RawPacketData& packet) {
    m_Logger.Information("Receive error:{0}", Logged{*packet.Payload});
    // Raised before the request is failed, and also for an error that belongs to no waiting
    // request.
    emit OnProtocolError(packet.Payload);
    m_RequestController.HandleReceiveError(packet);
}

} // namespace tavrin::pelk
