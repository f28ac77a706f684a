#pragma once

#include "sdk/remote_config/i_remote_config.h"

#include <filesystem>
#include <map>

namespace tavrin::sdk {

/// Fetches a JSON object of values from the file or web address in the setting "firebase.remoteConfigSource", or else
/// from the resource "Firebase/RemoteConfig". A value that is no text reads as its JSON.
class LocalRemoteConfig final : public QObject, public IRemoteConfig {
public:
    LocalRemoteConfig();

    Task<> SetDefaultsAsync(Defaults defaults) override;
    Task<> FetchAsync() override;
    Task<bool> ActivateAsync() override;
    std::string GetValue(const std::string& key) const override;

private:
    using Values = std::map<std::string, std::string>;

    void LoadActivated();

    std::filesystem::path m_ActivatedFile;
    Values m_Defaults;
    std::optional<Values> m_Fetched;
    Values m_Activated;
};

} // namespace tavrin::sdk
