#include "platform/core/event_bus/event_bus_settings.h"

#include "engine/resources.h"

#include <algorithm>

namespace tavrin::pelk {
namespace {

EventBusSettings Load() {
    EventBusSettings settings;
    const auto asset =
        LoadJsonResource(std::string(EventBusSettings::SettingsPath) += EventBusSettings::SettingsAssetName);
    if (!asset)
        return settings;

    settings.EnableDebugMessages = asset->value("EnableDebugMessages", settings.EnableDebugMessages);
    for (const auto& bus : asset->at("GlobalEventBuses")) {
        const auto& type = bus.at("ProviderType");
        settings.GlobalEventBuses.push_back({bus.value("Guid", ""),
                                             bus.value("Name", ""),
                                             {type.value("AssemblyName", ""), type.value("ClassName", "")}});
    }
    return settings;
}

} // namespace

const EventBusSettings& EventBusSettings::Instance() {
    static const auto settings = Load();
    return settings;
}

const GlobalEventBus* EventBusSettings::GetGlobalEventBus(std::string_view guid) const {
    const auto found = std::ranges::find(GlobalEventBuses, guid, &GlobalEventBus::Guid);
    return found == GlobalEventBuses.end() ? nullptr : &*found;
}

} // namespace tavrin::pelk
