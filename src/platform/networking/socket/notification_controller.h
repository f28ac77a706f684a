#pragma once

#include "platform/networking/networking_constants.h"
#include "platform/networking/socket/packets.h"

#include <exception>
#include <functional>

namespace tavrin::pelk {

/// A listener is handed over by shared pointer, which is also what identifies it when it is unsubscribed.
/// With an exception, the payload and the metadata are at their defaults.
template <typename T>
using NotificationDelegate = std::function<void(const T& payload, const NotificationMetadata&, std::exception_ptr)>;

using WaiterDelegate = std::function<void(const RawPacketData& packet, std::exception_ptr)>;

struct NotificationSubscription {
    const proto::Descriptor* MessageType = nullptr;
    std::string ActionName;
    WaiterDelegate Waiter;
    const void* Listener = nullptr;
};

/// Hands a notification to every subscription of its message type whose action name is a prefix of its own, segment
/// by segment: "lobby" hears "lobby/table" but not "lobbies", and the empty name hears everything.
class INotificationController {
public:
    virtual ~INotificationController() = default;

    template <typename T>
    void Subscribe(std::shared_ptr<NotificationDelegate<T>> listener, std::string actionName) {
        const auto waiter = [listener](const RawPacketData& packet, const std::exception_ptr& exception) {
            if (exception)
                (*listener)(T(), {}, exception);
            else
                (*listener)(static_cast<const T&>(*packet.Payload), std::get<NotificationMetadata>(packet.Metadata),
                            nullptr);
        };
        Add({T::descriptor(), std::move(actionName), waiter, listener.get()});
    }

    template <typename T>
    void Unsubscribe(const std::shared_ptr<NotificationDelegate<T>>& listener, const std::string& actionName) {
        Remove(listener.get(), actionName);
    }

    virtual void HandleReceiveNotification(const RawPacketData& packet, std::exception_ptr exception) = 0;

    /// Removes every subscription.
    virtual void Reset() = 0;

private:
    virtual void Add(NotificationSubscription subscription) = 0;
    virtual void Remove(const void* listener, const std::string& actionName) = 0;
};

class NotificationController final : public INotificationController {
public:
    void HandleReceiveNotification(const RawPacketData& packet, std::exception_ptr exception) override;
    void Reset() override { m_Subscriptions.clear(); }

private:
    void Add(NotificationSubscription subscription) override;
    void Remove(const void* listener, const std::string& actionName) override;
    std::vector<NotificationSubscription>::iterator Find(const void* listener, const std::string& actionName);

    Logger m_Logger = LogManager::ForChannel(NetworkingConstants::NotificationControllerLoggingChanelName);
    std::vector<NotificationSubscription> m_Subscriptions;
};

} // namespace tavrin::pelk
