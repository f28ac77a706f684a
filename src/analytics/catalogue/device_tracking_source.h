#pragma once

#include "engine/task.h"

namespace tavrin::cindra {

/// What the analytics events report about the device.
class IDeviceTrackingSource {
public:
    /// Reported by number.
    enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

    struct AppSet {
        std::string Scope = "0"; ///< "App" or "Developer", once the device has answered.
        std::optional<std::string> Id;
    };

    virtual ~IDeviceTrackingSource() = default;

    virtual Reachability GetReachability() const = 0;
    /// The name that testers have given the device; empty on a player's.
    virtual std::string GetInventoryName() const = 0;
    /// May never end.
    virtual Task<AppSet> GetAppSetAsync() = 0;
};

} // namespace tavrin::cindra
