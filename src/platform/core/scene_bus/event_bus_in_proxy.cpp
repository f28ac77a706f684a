/*
 * Subscribes the configured items on `Awake` and holds the subscriptions until destruction ends
 * them.
 */
#include "platform/core/scene_bus/event_bus_in_proxy.h"

#include <stdexcept>

namespace tavrin::pelk {

EventBusInProxy::~EventBusInProxy() {
    for (const auto& subscription : m_Subscriptions)
        subscription.Unsubscribe();
}

void EventBusInProxy::Awake() {
    for (const auto& item : m_ProxyItems)
        Subscribe(item);
}

void EventBusInProxy::Subscribe(const ProxyItem& item) {
    auto* bus = m_Buses.Find(item.GlobalBusGuid);
    // Checked before the type, so an item without a bus is skipped even if its type name is
    // unknown.
    if (!bus)
        return;
    const auto type = m_EventTypes.GetEventTypeByName(item.EventTypeFullName);
    if (!type)
        throw std::invalid_argument("There is no event type named " + item.EventTypeFullName);

    m_Subscriptions.push_back(bus->SubscribeOn(*type).ReceiveIn([raise = item.SceneEvent](IBusEvent&) {
        // Calling an empty std::function would throw.
        if (raise)
            raise();
    }));
}

} // namespace tavrin::pelk
