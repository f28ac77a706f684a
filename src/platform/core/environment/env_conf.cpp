/*
 * Holds the one configuration that all EnvConf calls share, loaded on demand or put in place by a
 * Scope.
 */
#include "platform/core/environment/env_conf.h"

#include "engine/text.h"

#include <stdexcept>

namespace tavrin::pelk {
namespace {

std::optional<EnvironmentConfig> loadedConfig;

/// Paths are joined to the server's address, so it must end in a slash.
std::string AsBaseAddress(std::string address) {
    const QUrl url(ToQString(address), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty())
        throw std::invalid_argument("The server's address must be an http or https URL");
    // An address ending in "/api" becomes one ending in "/api/".
    if (!address.ends_with('/'))
        address += '/';
    return address;
}

} // namespace

EnvConf::Scope::Scope(EnvironmentConfig config, std::string_view environmentName, std::string serverUrl) {
    if (!environmentName.empty())
        config.ChangeEnvironment(environmentName);
    if (!serverUrl.empty())
        config.SetValueForAll("ServerUrl", AsBaseAddress(std::move(serverUrl)));
    // Stored last, so a constructor that throws leaves the shared configuration as it was.
    loadedConfig = std::move(config);
}

EnvConf::Scope::~Scope() {
    // Pointers from Active() and spans from Environments() end here; the next use loads the
    // configuration anew.
    loadedConfig.reset();
}

EnvironmentConfig& EnvConf::Config() {
    if (!loadedConfig)
        loadedConfig = EnvironmentConfig::Load();
    return *loadedConfig;
}

} // namespace tavrin::pelk
