#pragma once

#include "protocol/namespaces.h"

#include <fmt/format.h>
#include <google/protobuf/any.pb.h>

#include <functional>
#include <memory>
#include <string>

namespace tavrin::pelk {

struct NotificationBase {
    /// The server keeps sending a notification until it is acknowledged.
    void Acknowledge() const { OnAcknowledged(); }

    std::string ActionName;
    std::string Id;
    std::function<void()> OnAcknowledged;
};

template <typename T>
struct Notification : NotificationBase {
    T Data;
};

template <typename T>
using NotificationDataReceived = std::function<void(const Notification<T>&)>;

struct SseNotificationSubscription {
    std::string ActionName;
    const void* Handler = nullptr;
    std::function<void(const NotificationBase&, const proto::Any& payload)> Deliver;
};

/// Delivers the server's notifications to subscribers by exact action name.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    /// Begins to listen. Call it once.
    virtual void Init() = 0;

    /// The handler is held weakly and has one subscription: a new one replaces the old. It is at once given the fetched
    /// notifications of its action that nobody has acknowledged.
    template <typename T>
    void Subscribe(std::string actionName, const std::shared_ptr<NotificationDataReceived<T>>& handler) {
        const auto deliver = [weak = std::weak_ptr(handler)](const NotificationBase& header,
                                                             const proto::Any& payload) {
            Notification<T> notification{header};
            if (!payload.UnpackTo(&notification.Data))
                throw std::runtime_error(fmt::format("The payload '{}' is not a valid {}", payload.type_url(),
                                                     T::descriptor()->full_name()));
            if (const auto alive = weak.lock())
                (*alive)(notification);
        };
        Add({std::move(actionName), handler.get(), deliver});
    }

    template <typename T>
    void Unsubscribe(const std::shared_ptr<NotificationDataReceived<T>>& handler) {
        Remove(handler.get());
    }

    /// Whether a lost stream is reconnected.
    virtual void EnableConnectionCheck(bool isEnabled) = 0;

    /// Subscribers reach it through `Acknowledge`.
    virtual void AckNotification(const std::string& id) = 0;

private:
    virtual void Add(SseNotificationSubscription subscription) = 0;
    virtual void Remove(const void* handler) = 0;
};

} // namespace tavrin::pelk
