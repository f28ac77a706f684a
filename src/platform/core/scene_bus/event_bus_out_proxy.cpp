/*
 * Attaches a relay to the target of each item whose signal is found. The relays can outlive this
 * component, and they keep using `m_Buses`.
 */
#include "platform/core/scene_bus/event_bus_out_proxy.h"

#include "platform/core/scene_bus/scene_event_relay.h"

namespace tavrin::pelk {

void EventBusOutProxy::Awake() {
    for (const auto& [sceneEvent, globalBusGuid, topic] : m_ProxyItems) {
        if (const auto signal = sceneEvent.Value())
            new SceneEventRelay(*sceneEvent.Target, *signal, m_Buses, globalBusGuid, topic); // The target owns it.
    }
}

} // namespace tavrin::pelk
