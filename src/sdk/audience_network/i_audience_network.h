#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrin::sdk {

/// The ad network that takes the player's privacy choice directly, not through the mediation.
class IAudienceNetwork {
public:
    /// In the network's own codes.
    struct Location {
        int Country = 0;
        int State = 0;
    };

    virtual ~IAudienceNetwork() = default;

    virtual void SetDataProcessingOptions(const std::vector<std::string>& options,
                                          std::optional<Location> location) = 0;
};

} // namespace tavrin::sdk
