#pragma once

#include "platform/core/event_bus/subscription.h"

namespace tavrin::pelk {

/// Lets components exchange events without knowing one another.
///
/// An event without a topic goes to the subscriptions for exactly its class. One with a topic goes to those of that
/// topic that are for exactly its class or for `IBusEvent`.
class IEventBus {
public:
    virtual ~IEventBus() = default;

    /// Delivers before it returns. A handler may publish, subscribe and unsubscribe; one that throws is logged.
    virtual void Publish(IBusEvent& busEvent, const std::string& topic = {}) = 0;
    void Publish(IBusEvent&& busEvent, const std::string& topic = {}) { Publish(busEvent, topic); }

    template <BusEvent T = IBusEvent>
    [[nodiscard]] Subscription<T> SubscribeOn(std::string topic = {}) {
        return Subscription<T>(CreateSubscription(BusEventType::Of<T>(), std::move(topic)));
    }

    [[nodiscard]] Subscription<> SubscribeOn(BusEventType type) { return Subscription<>(CreateSubscription(type, {})); }

    template <BusEvent T>
    void Unsubscribe(const BusEventHandler<T>& handler) {
        RemoveHandler(handler.Identity);
    }

    /// Unsubscribes the provider's `TReceiver`, and has the provider forget it.
    template <BusEvent TEvent, std::derived_from<IBusEventReceiver<TEvent>> TReceiver>
    void Unsubscribe() {
        Unsubscribe<TEvent>(*ReceiverProvider().Provide<TReceiver>());
        ReceiverProvider().Dispose<TReceiver>();
    }

protected:
    virtual std::shared_ptr<SubscriptionState> CreateSubscription(BusEventType type, std::string topic) = 0;
    virtual void RemoveHandler(const HandlerIdentity& handler) = 0;
    virtual IProviderStrategy& ReceiverProvider() = 0;
};

/// Hands out the bus behind an entry of the event bus settings.
class IBusProvider {
public:
    virtual ~IBusProvider() = default;
    virtual IEventBus& Provide() = 0;
};

} // namespace tavrin::pelk
