#pragma once

#include "platform/core/event_bus/i_event_bus.h"
#include "platform/core/event_bus/subscription_set.h"
#include "platform/core/logging/log_manager.h"

#include <mutex>

namespace tavrin::pelk {

/// Handlers run on the publishing thread, one publish at a time.
class EventBus final : public IEventBus {
public:
    static constexpr std::string_view LoggerChanelName = "Event Bus";

    EventBus() : EventBus(std::make_unique<CacheProviderStrategy>()) {}
    explicit EventBus(std::unique_ptr<IProviderStrategy> receiverProvider)
        : m_ReceiverProvider(std::move(receiverProvider)) {}

    using IEventBus::Publish;
    void Publish(IBusEvent& busEvent, const std::string& topic = {}) override;

private:
    friend SubscriptionState;
    using SubscriptionPtr = std::shared_ptr<SubscriptionState>;

    SubscriptionPtr CreateSubscription(BusEventType type, std::string topic) override;
    void RemoveHandler(const HandlerIdentity& handler) override;
    IProviderStrategy& ReceiverProvider() override { return *m_ReceiverProvider; }

    void CompleteSubscription(const SubscriptionPtr& subscription, BusHandler handler);
    void RemoveSubscription(SubscriptionPtr subscription);
    void Deliver(IBusEvent& busEvent, const std::vector<SubscriptionPtr>& subscriptions);

    std::recursive_mutex m_Locker;
    std::map<HandlerIdentity, SubscriptionPtr> m_HandlersMap;
    std::map<BusEventType, SubscriptionSet> m_EventTypeMap;
    std::map<std::string, SubscriptionSet> m_EventTopicsMap;
    std::unique_ptr<IProviderStrategy> m_ReceiverProvider;
    Logger m_Logger = LogManager::ForChannel(LoggerChanelName);

    /// Owns nothing: subscriptions watch it to learn that the bus is gone.
    std::shared_ptr<EventBus> m_Self{this, [](EventBus*) {}};
};

} // namespace tavrin::pelk
