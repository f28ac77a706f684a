/*
 * Resolves a GUID in two steps: its settings entry names a provider class, and that provider hands
 * out the bus.
 */
#include "platform/core/scene_bus/global_event_buses.h"

#include "platform/core/scene_bus/local_event_bus.h"

namespace tavrin::pelk {

GlobalEventBuses::GlobalEventBuses(EventBusSettings settings) : m_Settings(std::move(settings)) {
    RegisterProvider<LocalBusProvider>("Tavrin.PelkPlatform.EventBus");
}

IBusProvider& GlobalEventBuses::GetProvider(const SerializedType& type) {
    const auto found = m_Providers.find(type);
    if (found == m_Providers.end())
        throw std::invalid_argument(fmt::format("\"{}\" is not a registered bus provider", type.ClassName));

    // These are references into the slot, so the provider made below stays in the map for later
    // calls.
    auto& [make, instance] = found->second;
    if (!instance)
        instance = make();
    return *instance;
}

// An entry whose provider class is not registered throws instead of giving null.
IEventBus* GlobalEventBuses::Find(std::string_view guid) {
    const auto* entry = m_Settings.GetGlobalEventBus(guid);
    return entry ? &GetProvider(entry->ProviderType).Provide() : nullptr;
}

std::string GlobalEventBuses::NameOf(const SerializedType& type) const {
    // Without a colon, `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return m_Providers.contains(type) ? type.ClassName.substr(type.ClassName.rfind(':') + 1) : "<none>";
}

} // namespace tavrin::pelk
