#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tavrin::cindra {

struct GameUserData;
struct RemoteConfigSettings;

using RemoteConfigDefaults = std::vector<std::pair<std::string, std::variant<bool, int, std::string>>>;

/// The text of a key: the server's value, else the registered default, else empty.
using RemoteValueReader = std::function<std::string(const std::string& key)>;

/// A flag whose text is neither yes nor no.
class RemoteFlagError : public std::invalid_argument {
public:
    RemoteFlagError(std::string key, std::string text);

    std::string Key;
    std::string Text;
};

/// What start-up registers with the remote-configuration service. Three of them differ from the built-in values.
RemoteConfigDefaults MakeRemoteConfigDefaults();

/// A text that does not parse gives the key's default.
int GetRemoteConfigIntValue(const RemoteValueReader& read, const std::string& key,
                            const RemoteConfigDefaults& defaults);
bool GetRemoteConfigBoolValue(const RemoteValueReader& read, const std::string& key,
                              const RemoteConfigDefaults& defaults);

/// Stores the activated values. A flag that is no yes or no raises `RemoteFlagError` before anything is stored.
void ApplyFetchedValues(const RemoteValueReader& read, const RemoteConfigDefaults& defaults,
                        RemoteConfigSettings& settings, GameUserData& userData);

} // namespace tavrin::cindra
