/*
 * Connects a signal chosen at run time to the matching `Relay` overload and publishes what
 * arrives.
 */
#include "platform/core/scene_bus/scene_event_relay.h"

#include <stdexcept>

namespace tavrin::pelk {

SceneEventRelay::SceneEventRelay(QObject& sender, const QMetaMethod& signal, GlobalEventBuses& buses,
                                 std::string globalBusGuid, std::string topic)
    : QObject(&sender), m_Buses(buses), m_GlobalBusGuid(std::move(globalBusGuid)), m_Topic(std::move(topic)) {
    // A signal with one int looks for "Relay(int)"; one with two looks for "Relay(int,int)", which
    // no slot matches.
    const int slot = staticMetaObject.indexOfSlot(QByteArray("Relay(" + signal.parameterTypes().join(',') + ')'));
    if (slot < 0)
        throw std::invalid_argument("Can't bridge the signal " + signal.methodSignature().toStdString());
    connect(&sender, signal, this, staticMetaObject.method(slot));
}

void SceneEventRelay::Publish(IBusEvent&& busEvent) {
    // Looked up for every event; without a settings entry the event is dropped.
    if (auto* bus = m_Buses.Find(m_GlobalBusGuid))
        bus->Publish(busEvent, m_Topic);
}

} // namespace tavrin::pelk
