#pragma once

#include "platform/networking/socket/notification_controller.h"
#include "platform/networking/socket/packets.h"

#include <QUrl>

#include <google/protobuf/empty.pb.h>

namespace tavrin::pelk {

class Policy;

enum class DisconnectReason { Unknown, Heartbeat, Manual, RequestFailWithRetries };

/// Why a frame could not be handled, or the `wire::Error` that the server sent.
using ProtocolError = std::variant<std::string, std::shared_ptr<const proto::Message>>;

/// One lasting connection to a platform server, for requests and for notifications in both directions.
/// In the request operations `T` is the reply's type. Sending without a connection throws NetworkConnectionException.
class ISocketClient : public QObject {
    Q_OBJECT

public:
    virtual bool Connected() const = 0;
    /// Also while it waits to try again.
    virtual bool Connecting() const = 0;
    bool CanConnect() const { return !Connecting() && !Connected(); }

    /// Always true unless `RequireAuthorize` is set. The owner grants it; the end of the connection withdraws it.
    virtual bool Authorized() const = 0;
    /// Withdrawing it fails the pending requests.
    virtual void SetAuthorized(bool authorized) = 0;

    /// Only opening is retried: a connection that drops later stays down. Throws std::invalid_argument without
    /// `Address`.
    virtual void Connect(bool withRetries) = 0;
    /// These wait for the next time it happens.
    virtual Task<> WaitForConnection() = 0;
    virtual Task<> WaitForAuthorization() = 0;

    /// Raises no `OnDisconnected`.
    virtual void Disconnect() = 0;
    /// Drops an open connection and raises `OnDisconnected`.
    virtual void ProcessLossConnection(DisconnectReason reason) = 0;
    /// Fails the pending requests.
    virtual void Reset() = 0;
    /// Disconnects and lets go of the controllers for good.
    virtual void Dispose() = 0;

    /// Packs the frame; nothing is sent.
    template <typename T>
    RequestData<T> PrepareRequest(const std::string& actionName, const proto::Message& data = proto::Empty()) {
        return {Pack(actionName, data)};
    }

    template <typename T, typename TRequest>
    RequestData<T> PrepareRequest(const RequestConfig<TRequest>& config) {
        auto request = PrepareRequest<T>(config.ActionName, config.Data);
        request.Timeout = config.Timeout;
        return request;
    }

    template <typename T>
    RequestData<T> SendRequestAsync(const std::string& actionName, const proto::Message& data = proto::Empty()) {
        RequireConnection();
        auto request = PrepareRequest<T>(actionName, data);
        SendRequestAsync(request);
        return request;
    }

    template <typename T>
    Task<ResponseData<T>> SendRequestAsync(RequestData<T>& request) {
        return request.Task = AsResponse<T>(Send(request, *T::descriptor()));
    }

    /// Each attempt waits for the connection and for authorization, then sends the same frame. Running out of retries
    /// drops the connection. The policy must outlive the task.
    template <typename T, typename TRequest>
    Task<ResponseData<T>> SendRequestWithRetriesAsync(const RequestConfig<TRequest>& config, Policy& retryPolicy) {
        return AsResponse<T>(ProcessRequestWithRetries(PrepareRequest<T>(config), *T::descriptor(), retryPolicy));
    }

    template <typename T>
    Task<ResponseData<T>> SendRequestWithRetriesAsync(const std::string& actionName, const proto::Message& data,
                                                      Policy& retryPolicy) {
        return AsResponse<T>(ProcessRequestWithRetries(Pack(actionName, data), *T::descriptor(), retryPolicy));
    }

    template <typename T>
    Task<ResponseData<T>> SendRequestWithRetriesAsync(const std::string& actionName, Policy& retryPolicy) {
        return SendRequestWithRetriesAsync<T>(actionName, proto::Empty(), retryPolicy);
    }

    virtual NotificationData SendNotification(const std::string& actionName, DeliveryMode deliveryMode) = 0;
    virtual NotificationData SendNotification(const std::string& actionName, const proto::Message& data,
                                              DeliveryMode deliveryMode) = 0;

    /// For subscribers to call when the delivery mode asks for it. Without a connection it is logged and dropped.
    virtual void SendNotificationAcknowledge(const NotificationMetadata& metadata) = 0;

    template <typename T>
    void Subscribe(std::shared_ptr<NotificationDelegate<T>> listener, std::string actionName) {
        Notifications().Subscribe(std::move(listener), std::move(actionName));
    }

    template <typename T>
    void Unsubscribe(const std::shared_ptr<NotificationDelegate<T>>& listener, const std::string& actionName) {
        Notifications().Unsubscribe(listener, actionName);
    }

    QUrl Address;
    bool RequireAuthorize = false;

signals:
    void OnConnected();
    /// The connection has ended, or the last attempt to open it has failed.
    void OnDisconnected(tavrin::pelk::DisconnectReason reason);
    void OnTransportError(const std::string& message);
    void OnProtocolError(const tavrin::pelk::ProtocolError& error);

private:
    virtual void RequireConnection() const = 0;
    virtual PackedRequest Pack(const std::string& actionName, const proto::Message& data) = 0;
    virtual Task<RawPacketData> Send(const PackedRequest& request, const proto::Descriptor& responseType) = 0;
    virtual Task<RawPacketData> ProcessRequestWithRetries(PackedRequest request, const proto::Descriptor& responseType,
                                                          Policy& retryPolicy) = 0;
    virtual INotificationController& Notifications() = 0;

    template <typename T>
    static Task<ResponseData<T>> AsResponse(Task<RawPacketData> frame) {
        const RawPacketData packet = co_await frame;
        const ResponseData<T> response{std::get<ResponseMetadata>(packet.Metadata),
                                       static_cast<const T&>(*packet.Payload)};
        co_return response;
    }
};

} // namespace tavrin::pelk
