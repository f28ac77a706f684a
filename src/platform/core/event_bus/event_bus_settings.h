#pragma once

#include <string>
#include <vector>

namespace tavrin::pelk {

/// Names a class in an asset.
struct SerializedType {
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 of a defaulted comparison for a pointer.
    auto operator<=>(const SerializedType&) const = default;

    std::string AssemblyName;
    std::string ClassName;
};

/// A bus that scenes can refer to by its `Guid`.
struct GlobalEventBus {
    std::string Guid;
    std::string Name;
    SerializedType ProviderType;
};

struct EventBusSettings {
    static constexpr std::string_view SettingsPath = "EventBus/";
    static constexpr std::string_view SettingsAssetName = "EventBusSettings";

    /// The asset built into the app, or the defaults when there is none.
    static const EventBusSettings& Instance();

    /// Null when no entry has that GUID.
    const GlobalEventBus* GetGlobalEventBus(std::string_view guid) const;

    std::vector<GlobalEventBus> GlobalEventBuses;
    bool EnableDebugMessages = true;
};

} // namespace tavrin::pelk
