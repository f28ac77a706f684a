/*
 * Turns the app list and an app's item definitions into JSON objects and back. The JSON library
 * finds these functions by name and argument type when GetData and SetData convert a record, so
 * their signatures must stay as they are. Reading fills absent fields with defaults, while a field
 * of the wrong JSON kind raises.
 */
#include "diagnostics/debug_config/definitions.h"

#include <nlohmann/json.hpp>

namespace tavrin::pelk {

using Json = nlohmann::ordered_json;

void AppsDebugConfigDefinition::DefineApp(DebugConfigAppDefinition app) {
    // With ids a and b stored, defining a again gives b, a. This runs before the move because the
    // lambda reads app.Id.
    std::erase_if(DefinedApps, [&](const auto& defined) { return defined.Id == app.Id; });
    DefinedApps.push_back(std::move(app));
}

// The type is written as the enum's number, Bool as 1, so reordering DebugConfigItemType would
// change the meaning of stored records.
void to_json(Json& json, const AppDebugConfigDefinition& definition) {
    auto& items = json["m_DebugConfigItemDefinitions"] = Json::array();
    for (const auto& item : definition.DebugConfigItemDefinitions)
        items.push_back({{"m_Description", item.Description}, {"m_Key", item.Key}, {"m_Type", item.Type}});
}

void from_json(const Json& json, AppDebugConfigDefinition& definition) {
    for (const auto& item : json.value("m_DebugConfigItemDefinitions", Json::array()))
        definition.AddDebugConfigItemDefinition({item.value("m_Key", ""),
                                                 item.value("m_Type", DebugConfigItemType::String),
                                                 item.value("m_Description", "")});
}

void to_json(Json& json, const AppsDebugConfigDefinition& definition) {
    auto& apps = json["m_DefinedApps"] = Json::array();
    for (const auto& app : definition.DefinedApps)
        apps.push_back({{"m_Id", app.Id}, {"m_Name", app.Name}, {"m_Version", app.Version}});
}

void from_json(const Json& json, AppsDebugConfigDefinition& definition) {
    // The name comes before the id, as in the struct; both are strings, so a swap would still
    // compile.
    for (const auto& app : json.value("m_DefinedApps", Json::array()))
        definition.DefinedApps.push_back({app.value("m_Name", ""), app.value("m_Id", ""), app.value("m_Version", "")});
}

} // namespace tavrin::pelk
