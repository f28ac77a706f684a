/*
 * Lists the living buses in order of creation, so that the provider can reuse the oldest before
 * making its own.
 */
#include "platform/core/scene_bus/local_event_bus.h"

namespace tavrin::pelk {
namespace {

constinit std::vector<LocalEventBus*> existing;

} // namespace

LocalEventBus::LocalEventBus() {
    existing.push_back(this);
}

LocalEventBus::~LocalEventBus() {
    std::erase(existing, this);
}

LocalEventBus* LocalEventBus::FindFirst() {
    return existing.empty() ? nullptr : existing.front();
}

IEventBus& LocalBusProvider::Provide() {
    // The QPointer turns null when its component is destroyed, and the search then starts again.
    if (!m_BusComponent)
        m_BusComponent = LocalEventBus::FindFirst();
    if (!m_BusComponent) {
        m_BusComponent = new LocalEventBus;
        m_BusComponent->setObjectName("Local Event Bus");
        // Only a bus made here belongs to the provider.
        m_BusComponent->setParent(this);
    }
    return m_BusComponent->Bus;
}

} // namespace tavrin::pelk
