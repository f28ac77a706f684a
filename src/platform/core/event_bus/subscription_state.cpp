#include "platform/core/event_bus/subscription_state.h"

#include "platform/core/event_bus/event_bus.h"

namespace tavrin::pelk {

void SubscriptionState::Register(BusHandler handler) {
    if (const auto bus = Bus.lock(); bus && handler.Call)
        bus->CompleteSubscription(shared_from_this(), std::move(handler));
}

void SubscriptionState::Unsubscribe() {
    if (const auto bus = Bus.lock())
        bus->RemoveSubscription(shared_from_this());
}

IProviderStrategy* SubscriptionState::ReceiverProvider() const {
    const auto bus = Bus.lock();
    return bus ? &bus->ReceiverProvider() : nullptr;
}

void SubscriptionState::Deliver(IBusEvent& busEvent) {
    if (FilterMethod && !FilterMethod(busEvent))
        return;
    const auto call = Handler.Call; // The handler may replace itself.
    call(busEvent);
    if (ReceiveOnce)
        Unsubscribe();
}

} // namespace tavrin::pelk
