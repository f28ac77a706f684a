#pragma once

#include "platform/core/environment/environment_config.h"

namespace tavrin::pelk {

/// The build's `EnvironmentConfig`, loaded at first use. Main thread only.
/// Its keys are "ServerUrl", "AssetsUrl", "IsDev" and "ApplicationBuildNumber".
class EnvConf {
public:
    /// Applies the choices of one run. When it ends, those and all other changes are forgotten.
    class Scope {
    public:
        /// An empty argument keeps what the build has. Throws std::invalid_argument for an unknown environment or an
        /// address that is not http or https.
        explicit Scope(std::string_view environmentName = {}, std::string serverUrl = {})
            : Scope(EnvironmentConfig::Load(), environmentName, std::move(serverUrl)) {}
        Scope(EnvironmentConfig config, std::string_view environmentName, std::string serverUrl);
        ~Scope();

        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    static const Environment* Active() { return Config().Active(); }
    /// "Prod" or "Dev"; empty when there is no environment.
    static std::string ActiveName() { return Active() ? Active()->Name() : ""; }
    static std::span<const Environment> Environments() { return Config().Environments(); }
    static void ChangeEnvironment(std::string_view environmentName) { Config().ChangeEnvironment(environmentName); }

    static std::string GetValue(const std::string& key) { return Config().GetValue(key); }
    static std::string GetValue(const std::string& key, const std::string& defaultValue) {
        return Config().GetValue(key, defaultValue);
    }
    static void SetValue(const std::string& key, const std::string& value) { Config().SetValue(key, value); }
    static void SetValueForAll(const std::string& key, const std::string& value) {
        Config().SetValueForAll(key, value);
    }

private:
    static EnvironmentConfig& Config();
};

} // namespace tavrin::pelk
