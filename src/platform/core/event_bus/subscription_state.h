#pragma once

#include "platform/core/event_bus/bus_event_handler.h"

namespace tavrin::pelk {

class EventBus;
class IProviderStrategy;

/// A subscription as its bus and its `Subscription` handles share it.
struct SubscriptionState : std::enable_shared_from_this<SubscriptionState> {
    SubscriptionState(std::weak_ptr<EventBus> bus, BusEventType eventType, std::string topic)
        : Bus(std::move(bus)), EventType(eventType), Topic(std::move(topic)) {}

    /// These do nothing once the bus is gone.
    void Register(BusHandler handler);
    void Unsubscribe();
    /// Null once the bus is gone.
    IProviderStrategy* ReceiverProvider() const;

    bool Accepts(BusEventType type) const { return EventType == type || EventType == BusEventType::Of<IBusEvent>(); }
    void Deliver(IBusEvent& busEvent);

    const std::weak_ptr<EventBus> Bus;
    const BusEventType EventType;
    const std::string Topic;
    int Priority = 0;
    bool ReceiveOnce = false;
    std::function<bool(const IBusEvent&)> FilterMethod;
    BusHandler Handler;
};

} // namespace tavrin::pelk
