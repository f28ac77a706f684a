#pragma once

#include "platform/core/environment/environment.h"

#include <span>

namespace tavrin::pelk {

/// All the environments of the build, one of them active. Changes last for this run only.
class EnvironmentConfig {
public:
    EnvironmentConfig() = default;

    /// The environment with `currentId` is active, or else the first.
    EnvironmentConfig(std::vector<Environment> environments, std::string_view currentId);

    /// The configuration built into the app; an empty one when there is none.
    static EnvironmentConfig Load();

    /// Null only when there are no environments.
    const Environment* Active() const { return m_Environments.empty() ? nullptr : &m_Environments[m_Current]; }
    std::span<const Environment> Environments() const { return m_Environments; }

    /// Throws std::invalid_argument for an unknown name, and changes nothing.
    void ChangeEnvironment(std::string_view environmentName);

    /// Without an active environment these log an error, and both reads give the empty text.
    std::string GetValue(const std::string& key) const;
    std::string GetValue(const std::string& key, const std::string& defaultValue) const;
    void SetValue(const std::string& key, const std::string& value);

    void SetValueForAll(const std::string& key, const std::string& value);

private:
    bool CheckHasActive() const;

    std::vector<Environment> m_Environments;
    std::size_t m_Current = 0;
};

} // namespace tavrin::pelk
