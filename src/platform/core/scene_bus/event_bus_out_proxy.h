#pragma once

#include "engine/component.h"
#include "platform/core/scene_bus/global_event_buses.h"
#include "platform/core/scene_bus/serialized_scene_event.h"

namespace tavrin::pelk {

/// Publishes signals of scene objects as `SceneBusEvent`s, for as long as those objects live.
class EventBusOutProxy final : public Component {
public:
    struct ProxyItem {
        SerializedSceneEvent SceneEvent;
        std::string GlobalBusGuid;
        std::string Topic;
    };

    EventBusOutProxy(std::vector<ProxyItem> proxyItems, GlobalEventBuses& buses)
        : m_ProxyItems(std::move(proxyItems)), m_Buses(buses) {}

    /// Skips an item whose signal does not exist. Throws std::invalid_argument at one that cannot be bridged.
    void Awake() override;

private:
    std::vector<ProxyItem> m_ProxyItems;
    GlobalEventBuses& m_Buses;
};

} // namespace tavrin::pelk
