#pragma once

#include "platform/core/event_bus/provider_strategy.h"
#include "platform/core/event_bus/subscription_state.h"

namespace tavrin::pelk {

/// A handle to a subscription, which is inert until `ReceiveIn` registers it. Dropping the handle changes nothing.
///
///     bus.SubscribeOn<CardMoved>().SetPriority(5).ReceiveIn({*this, &Hud::HandleMove}).Once();
template <BusEvent T = IBusEvent>
class Subscription {
public:
    explicit Subscription(std::shared_ptr<SubscriptionState> state) : m_State(std::move(state)) {}

    Subscription Filter(std::function<bool(const T&)> filter) const {
        m_State->FilterMethod = [filter = std::move(filter)](const IBusEvent& event) {
            return !filter || filter(static_cast<const T&>(event));
        };
        return *this;
    }

    /// Higher priorities are served first.
    Subscription SetPriority(int priority) const {
        m_State->Priority = priority;
        return *this;
    }

    /// Leaves the bus after the first event that its handler takes without throwing.
    Subscription Once() const {
        m_State->ReceiveOnce = true;
        return *this;
    }

    /// A handler has one subscription on a bus: this one replaces any other, whatever its type and topic.
    Subscription ReceiveIn(BusEventHandler<T> handler) const {
        m_State->Register(std::move(handler));
        return *this;
    }

    /// The bus's provider supplies the receiver.
    template <std::derived_from<IBusEventReceiver<T>> TReceiver>
    Subscription ReceiveIn() const {
        auto* provider = m_State->ReceiverProvider();
        return provider ? ReceiveIn(BusEventHandler<T>(provider->Provide<TReceiver>())) : *this;
    }

    void Unsubscribe() const { m_State->Unsubscribe(); }

private:
    std::shared_ptr<SubscriptionState> m_State;
};

} // namespace tavrin::pelk
