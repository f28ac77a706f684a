#pragma once

#include "engine/component.h"
#include "platform/core/scene_bus/event_bus_type_helper.h"
#include "platform/core/scene_bus/global_event_buses.h"

namespace tavrin::pelk {

/// Raises events of the scene when bus events of named types are published without a topic.
class EventBusInProxy final : public Component {
public:
    struct ProxyItem {
        std::string GlobalBusGuid;
        std::string EventTypeFullName;
        std::function<void()> SceneEvent;
    };

    EventBusInProxy(std::vector<ProxyItem> proxyItems, GlobalEventBuses& buses, const EventBusTypeHelper& eventTypes)
        : m_ProxyItems(std::move(proxyItems)), m_Buses(buses), m_EventTypes(eventTypes) {}
    ~EventBusInProxy() override;

    /// Skips an item whose bus is unknown. Throws std::invalid_argument at one whose event type is.
    void Awake() override;

private:
    void Subscribe(const ProxyItem& item);

    std::vector<ProxyItem> m_ProxyItems;
    GlobalEventBuses& m_Buses;
    const EventBusTypeHelper& m_EventTypes;
    std::vector<Subscription<>> m_Subscriptions;
};

} // namespace tavrin::pelk
