#pragma once

#include "engine/component.h"
#include "platform/core/event_bus/event_bus.h"

namespace tavrin::pelk {

/// A bus that lives as long as its scene.
class LocalEventBus final : public Component {
public:
    LocalEventBus();
    ~LocalEventBus() override;

    /// The oldest one that exists, or null.
    static LocalEventBus* FindFirst();

    EventBus Bus;
};

/// Hands out the bus of the scenes' `LocalEventBus`, and makes one when they have none.
class LocalBusProvider final : public QObject, public IBusProvider {
public:
    IEventBus& Provide() override;

private:
    QPointer<LocalEventBus> m_BusComponent;
};

} // namespace tavrin::pelk
