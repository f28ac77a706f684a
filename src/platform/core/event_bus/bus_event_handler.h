#pragma once

#include "platform/core/event_bus/bus_event.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace tavrin::pelk {

/// What makes two handlers the same: the object that is called, and the function.
struct HandlerIdentity {
    template <class Function>
    static HandlerIdentity Of(const void* target, Function function) {
        return {reinterpret_cast<std::uintptr_t>(target), {reinterpret_cast<const char*>(&function), sizeof function}};
    }

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 of a defaulted comparison for a pointer.
    auto operator<=>(const HandlerIdentity&) const = default;

    std::uintptr_t Target = 0;
    std::string Function;
};

/// A handler as the bus keeps it, whatever its event type.
struct BusHandler {
    bool IsAlive() const { return Call && (!Owner || *Owner); }

    HandlerIdentity Identity;
    std::function<void(IBusEvent&)> Call;
    /// Set when the target is a QObject, whose handlers then die with it.
    std::optional<QPointer<const QObject>> Owner;
};

/// A callback for events of type `T`. A target that is not a QObject must unsubscribe before it is destroyed.
template <BusEvent T>
struct BusEventHandler : BusHandler {
    BusEventHandler() = default;

    template <class Target, std::invocable<Target&, T&> Method>
    BusEventHandler(Target& target, Method method) {
        Identity = HandlerIdentity::Of(&target, method);
        Call = [&target, method](IBusEvent& event) { std::invoke(method, target, static_cast<T&>(event)); };
        if constexpr (std::derived_from<Target, QObject>)
            Owner = &target;
    }

    BusEventHandler(IBusEventReceiver<T>& receiver) : BusEventHandler(receiver, &IBusEventReceiver<T>::Received) {
        if (const auto* object = dynamic_cast<const QObject*>(&receiver))
            Owner = object;
    }

    /// Keeps the receiver alive.
    explicit BusEventHandler(std::shared_ptr<IBusEventReceiver<T>> receiver) : BusEventHandler(*receiver) {
        Call = [receiver](IBusEvent& event) { receiver->Received(static_cast<T&>(event)); };
    }

    /// A function is the same handler wherever it is named. A lambda is only the same as the copies of this handler.
    template <std::invocable<T&> Callable>
    BusEventHandler(Callable callable) {
        const auto kept = std::make_shared<Callable>(std::move(callable));
        if constexpr (std::is_pointer_v<Callable>)
            Identity = HandlerIdentity::Of(nullptr, *kept);
        else
            Identity.Target = reinterpret_cast<std::uintptr_t>(kept.get());
        Call = [kept](IBusEvent& event) { (*kept)(static_cast<T&>(event)); };
    }
};

} // namespace tavrin::pelk
