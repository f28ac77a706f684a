/*
 * Declares the client that joins transport, packet codec, request matching, notifications, retries
 * and heartbeat into one connection. It owns none of these controllers and reacts to their
 * signals, while callers see its state through a few flags and two awaitable events. Frames can be
 * sent only while `m_Connected` is set, and requests sent with retries also wait for
 * authorization.
 */
#pragma once

#include "platform/networking/socket/i_socket_client.h"

namespace tavrin::pelk {

class IHeartbeatController;
class IPacketController;
class IRequestController;
class IRetryController;
class ITransportController;

class SocketClient final : public ISocketClient {
public:
    /// The controllers must outlive the client, or its `Dispose`.
    SocketClient(ITransportController& transportController, IPacketController& packetController,
                 IRequestController& requestController, INotificationController& notificationController,
                 IRetryController& retryController, IHeartbeatController& heartbeatController,
                 std::function<bool()> isNetworkReachable);
    ~SocketClient() override;

    bool Connected() const override { return m_Connected; }
    // Also true while a retry waits for its delay.
    bool Connecting() const override { return m_Connecting; }
    // Without `RequireAuthorize` this is true even when there is no connection, so it says nothing
    // about being connected.
    bool Authorized() const override { return !RequireAuthorize || m_AuthorizedValue; }
    void SetAuthorized(bool authorized) override;

    void Connect(bool withRetries) override;
    // Completes at the next opening, not at once when already connected, so check `Connected`
    // first.
    Task<> WaitForConnection() override { return m_ConnectionWaiter.GetTask(); }
    // Likewise waits for the next `SetAuthorized(true)`; check `Authorized` first.
    Task<> WaitForAuthorization() override { return m_AuthorizationWaiter.GetTask(); }
    void Disconnect() override;
    void ProcessLossConnection(DisconnectReason reason) override;
    // Times out the requests in flight and leaves the connection as it is.
    void Reset() override;
    void Dispose() override;

    NotificationData SendNotification(const std::string& actionName, DeliveryMode deliveryMode) override;
    NotificationData SendNotification(const std::string& actionName, const proto::Message& data,
                                      DeliveryMode deliveryMode) override;
    void SendNotificationAcknowledge(const NotificationMetadata& metadata) override;

private:
    // The connection: socket_client.cpp
    std::string AddressText() const;
    void ProcessConnect();
    void HandleOpenConnection();
    void HandleConnectionError(const std::string& message);
    void HandleCloseConnection();
    void HandleLossConnection();
    void ProcessCloseConnection(DisconnectReason reason);
    void ShutDown();

    // What travels over it: socket_client_frames.cpp
    void RequireConnection() const override;
    PackedRequest Pack(const std::string& actionName, const proto::Message& data) override;
    Task<RawPacketData> Send(const PackedRequest& request, const proto::Descriptor& responseType) override;
    // Takes the request by value, as the coroutine outlives the call. `responseType` and
    // `retryPolicy` are references and must stay valid until the task ends.
    Task<RawPacketData> ProcessRequestWithRetries(PackedRequest request, const proto::Descriptor& responseType,
                                                  Policy& retryPolicy) override;
    // Also a coroutine that may be suspended before it reads the request, hence the copy.
    Task<RawPacketData> SendWhenReady(PackedRequest request, const proto::Descriptor& responseType);
    INotificationController& Notifications() override { return m_NotificationController; }
    void HandleReceiveData(const std::string& bytes);
    std::optional<RawPacketData> ParsePacket(const std::string& bytes);
    void HandleResponse(const RawPacketData& packet);
    void HandleNotification(const RawPacketData& packet);
    void HandleError(const RawPacketData& packet);

    Logger m_Logger = LogManager::ForChannel(NetworkingConstants::ClientLoggingChanelName);
    ITransportController& m_TransportController;
    IPacketController& m_PacketController;
    IRequestController& m_RequestController;
    INotificationController& m_NotificationController;
    IRetryController& m_RetryController;
    IHeartbeatController& m_HeartbeatController;
    std::function<bool()> m_IsNetworkReachable;

    bool m_Connected = false;
    bool m_Connecting = false;
    // Set by `Connect` and cleared when the connection opens.
    bool m_NeedRetryReconnect = false;
    // Cleared by each new connect, close and shutdown, so authorization has to be given anew for
    // every connection.
    bool m_AuthorizedValue = false;
    // Never goes back to false; a disposed client cannot be connected again.
    bool m_IsDisposed = false;
    // Holds only those who wait for the next event, and is replaced each time it completes.
    TaskSource<> m_ConnectionWaiter;
    TaskSource<> m_AuthorizationWaiter;
};

} // namespace tavrin::pelk
