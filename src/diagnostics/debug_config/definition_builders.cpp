/*
 * Builds an app's item definitions through chained calls. The app builder owns one item builder
 * and reuses it: DefineConfigItem lets the delegate fill it, then takes the finished item out and
 * appends it. The key prefix lives in that item builder, so it carries over from item to item.
 */
#include "diagnostics/debug_config/definition_builders.h"

#include <utility>

namespace tavrin::pelk {

DebugConfigItemDefinitionBuilder& DebugConfigItemDefinitionBuilder::WithItemKeyPrefix(std::string prefix) {
    m_Prefix = std::move(prefix);
    return *this;
}

DebugConfigItemDefinitionBuilder& DebugConfigItemDefinitionBuilder::Define(const std::string& key,
                                                                           DebugConfigItemType type) {
    // With the prefix "net", the key "host" becomes "net.host". The prefix is joined here, so
    // changing it later leaves a started definition as it is.
    m_Definition = {m_Prefix.empty() ? key : m_Prefix + '.' + key, type, {}};
    return *this;
}

DebugConfigItemDefinitionBuilder& DebugConfigItemDefinitionBuilder::WithDescription(std::string text) {
    m_Definition.value().Description = std::move(text);
    return *this;
}

DebugConfigItemDefinition DebugConfigItemDefinitionBuilder::Build() {
    // Leaves m_Definition empty, so a delegate that does not call Define raises
    // std::bad_optional_access instead of adding the previous item twice.
    return std::exchange(m_Definition, std::nullopt).value();
}

AppDebugConfigDefinitionBuilder& AppDebugConfigDefinitionBuilder::WithConfigItemKeyPrefix(std::string prefix) {
    m_ItemBuilder.WithItemKeyPrefix(std::move(prefix));
    return *this;
}

AppDebugConfigDefinitionBuilder& AppDebugConfigDefinitionBuilder::DefineConfigItem(
    const std::function<void(DebugConfigItemDefinitionBuilder&)>& builderDelegate) {
    builderDelegate(m_ItemBuilder);
    m_Definition.AddDebugConfigItemDefinition(m_ItemBuilder.Build());
    return *this;
}

AppDebugConfigDefinitionBuilder& AppDebugConfigDefinitionBuilder::DefineConfigItem(const std::string& key,
                                                                                   DebugConfigItemType type) {
    return DefineConfigItem([&](auto& item) { item.Define(key, type); });
}

} // namespace tavrin::pelk
