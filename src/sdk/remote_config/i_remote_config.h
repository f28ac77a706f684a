#pragma once

#include "engine/task.h"

#include <variant>
#include <vector>

namespace tavrin::sdk {

/// The remote-configuration service. Fetched values can be read only once they have been activated.
class IRemoteConfig {
public:
    using Defaults = std::vector<std::pair<std::string, std::variant<bool, int, std::string>>>;

    virtual ~IRemoteConfig() = default;

    virtual Task<> SetDefaultsAsync(Defaults defaults) = 0;

    /// Always asks the server. Fails when it gets no usable answer.
    virtual Task<> FetchAsync() = 0;

    /// Whether there was a fetch to activate. Otherwise the values that were activated last stay, across runs too.
    virtual Task<bool> ActivateAsync() = 0;

    /// The server's value, else the default, else empty.
    virtual std::string GetValue(const std::string& key) const = 0;
};

} // namespace tavrin::sdk
