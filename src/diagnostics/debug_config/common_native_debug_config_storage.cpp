/*
 * Stores debug config items in the engine's preferences, where a value alone does not tell its
 * type. Writing puts the type's name beside the value, and a query reads that name first to choose
 * the matching getter. The calls work directly on the shared Preferences instance, so no state is
 * cached here.
 */
#include "diagnostics/debug_config/common_native_debug_config_storage.h"

#include "engine/preferences.h"

namespace tavrin::pelk {
namespace {

std::string TypeKey(const std::string& key) {
    return key + ".type";
}

DebugConfigItem ReadItem(const Preferences& preferences, const std::string& key) {
    // A type name that ParseDebugConfigItemType does not know raises here, so one such entry fails
    // the whole query.
    switch (ParseDebugConfigItemType(preferences.GetString(TypeKey(key)))) {
    // Only a stored 1 reads as true; 0 and 2 both give false.
    case DebugConfigItemType::Bool: return {key, preferences.GetInt(key) == 1};
    case DebugConfigItemType::Int: return {key, preferences.GetInt(key)};
    case DebugConfigItemType::Float: return {key, preferences.GetFloat(key)};
    case DebugConfigItemType::String: break;
    }
    return {key, preferences.GetString(key)};
}

void WriteItem(Preferences& preferences, const DebugConfigItem& item) {
    // The item {"k", true} becomes "k.type" = "Bool" and "k" = 1.
    preferences.SetString(TypeKey(item.Key), ToName(item.Type()));
    switch (item.Type()) {
    case DebugConfigItemType::String: return preferences.SetString(item.Key, std::get<std::string>(item.Value));
    case DebugConfigItemType::Bool: return preferences.SetInt(item.Key, std::get<bool>(item.Value) ? 1 : 0);
    case DebugConfigItemType::Int: return preferences.SetInt(item.Key, std::get<int>(item.Value));
    case DebugConfigItemType::Float: return preferences.SetFloat(item.Key, std::get<float>(item.Value));
    }
}

} // namespace

// A key that lacks either of its two entries is left out, so match the results by Key and not by
// position in `keys`.
Task<std::vector<DebugConfigItem>> CommonNativeDebugConfigStorage::QueryAsync(std::vector<std::string> keys) {
    const auto& preferences = Preferences::Instance();
    std::vector<DebugConfigItem> items;
    for (const auto& key : keys)
        if (preferences.HasKey(key) && preferences.HasKey(TypeKey(key)))
            items.push_back(ReadItem(preferences, key));
    co_return items;
}

void CommonNativeDebugConfigStorage::Set(const std::vector<DebugConfigItem>& items) {
    for (const auto& item : items)
        WriteItem(Preferences::Instance(), item);
}

void CommonNativeDebugConfigStorage::Remove(const std::vector<std::string>& keys) {
    for (const auto& key : keys)
        Preferences::Instance().DeleteKey(key);
}

void CommonNativeDebugConfigStorage::Clear() {
    // DebugConfigStorage::Clear catches this and then keeps its own items.
    throw std::logic_error("Clear is not supported on this platform.");
}

} // namespace tavrin::pelk
