#pragma once

#include "platform/core/event_bus/event_bus_settings.h"
#include "platform/core/event_bus/i_event_bus.h"
#include "platform/core/logging/type_name.h"

namespace tavrin::pelk {

/// Turns the entries of the event bus settings into buses. Entries that name one provider class share one provider.
class GlobalEventBuses {
public:
    /// It knows `LocalBusProvider` from the start.
    explicit GlobalEventBuses(EventBusSettings settings = EventBusSettings::Instance());

    /// Lets the settings name `Provider`, which is made from `arguments` when it is first needed.
    template <std::derived_from<IBusProvider> Provider, class... Arguments>
    void RegisterProvider(std::string assemblyName, Arguments&... arguments) {
        const SerializedType type{std::move(assemblyName), FullTypeName(typeid(Provider))};
        m_Providers[type].Make = [&arguments...] { return std::make_unique<Provider>(arguments...); };
    }

    /// Throws std::invalid_argument for a class that has not been registered.
    IBusProvider& GetProvider(const SerializedType& type);

    /// Null when no entry has that GUID.
    IEventBus* Find(std::string_view guid);

    /// The class's name without its namespace, or "<none>" for one that has not been registered.
    std::string NameOf(const SerializedType& type) const;

private:
    struct ProviderSlot {
        std::function<std::unique_ptr<IBusProvider>()> Make;
        std::unique_ptr<IBusProvider> Instance;
    };

    EventBusSettings m_Settings;
    std::map<SerializedType, ProviderSlot> m_Providers;
};

} // namespace tavrin::pelk
