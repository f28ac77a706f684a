#pragma once

#include <string>

namespace tavrin::pelk {

enum class KeychainAccessGroup { App, Shared };

/// The platform's secure store. Android has none: nothing is kept, and every read gives the empty text.
class KeychainManager {
public:
    static void Save(std::string_view /*key*/, std::string_view /*value*/,
                     KeychainAccessGroup = KeychainAccessGroup::App, bool /*syncToCloud*/ = false) {}
    static std::string Load(std::string_view /*key*/, KeychainAccessGroup = KeychainAccessGroup::App) { return {}; }
    static void Remove(std::string_view /*key*/, KeychainAccessGroup = KeychainAccessGroup::App) {}
    static std::string GetAllSaved(KeychainAccessGroup = KeychainAccessGroup::App) { return {}; }
    static void RemoveAllItems(KeychainAccessGroup) {}
};

} // namespace tavrin::pelk
