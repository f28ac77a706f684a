#pragma once

#include "platform/core/event_bus/i_event_bus.h"

namespace tavrin::cindra {

/// Hands the app's one event bus to the scenes whose bus settings name this class.
class GlobalBusProvider final : public pelk::IBusProvider {
public:
    explicit GlobalBusProvider(pelk::IEventBus& bus) : m_Bus(bus) {}

    pelk::IEventBus& Provide() override { return m_Bus; }

private:
    pelk::IEventBus& m_Bus;
};

} // namespace tavrin::cindra
