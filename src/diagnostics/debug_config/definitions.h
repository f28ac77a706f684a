#pragma once

#include "diagnostics/debug_config/debug_config_item.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

// What apps tell the store about themselves, so that a tool on the device can list and edit their items.
namespace tavrin::pelk {

struct DebugConfigItemDefinition {
    std::string Key;
    DebugConfigItemType Type = DebugConfigItemType::String;
    std::string Description;
};

struct AppDebugConfigDefinition {
    void AddDebugConfigItemDefinition(DebugConfigItemDefinition item) {
        DebugConfigItemDefinitions.push_back(std::move(item));
    }

    std::vector<DebugConfigItemDefinition> DebugConfigItemDefinitions;
};

struct DebugConfigAppDefinition {
    std::string Name;
    std::string Id;
    std::string Version;
};

struct AppsDebugConfigDefinition {
    /// Puts the app last, in place of any entry of the same id.
    void DefineApp(DebugConfigAppDefinition app);

    std::vector<DebugConfigAppDefinition> DefinedApps;
};

void to_json(nlohmann::ordered_json& json, const AppDebugConfigDefinition& definition);
void from_json(const nlohmann::ordered_json& json, AppDebugConfigDefinition& definition);
void to_json(nlohmann::ordered_json& json, const AppsDebugConfigDefinition& definition);
void from_json(const nlohmann::ordered_json& json, AppsDebugConfigDefinition& definition);

} // namespace tavrin::pelk
