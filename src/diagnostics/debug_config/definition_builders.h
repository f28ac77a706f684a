/*
 * Collects the debug config items that an app understands, with an inner builder that makes one
 * item at a time for the outer one.
 */
#pragma once

#include "diagnostics/debug_config/definitions.h"

#include <functional>
#include <optional>

namespace tavrin::pelk {

/// `WithDescription` and `Build` raise unless `Define` has started a definition.
class DebugConfigItemDefinitionBuilder {
public:
    DebugConfigItemDefinitionBuilder& WithItemKeyPrefix(std::string prefix);
    DebugConfigItemDefinitionBuilder& Define(const std::string& key, DebugConfigItemType type);
    DebugConfigItemDefinitionBuilder& WithDescription(std::string text);
    DebugConfigItemDefinition Build();

private:
    std::string m_Prefix;
    // Filled by Define and emptied by Build.
    std::optional<DebugConfigItemDefinition> m_Definition;
};

class AppDebugConfigDefinitionBuilder {
public:
    AppDebugConfigDefinitionBuilder& WithConfigItemKeyPrefix(std::string prefix);
    AppDebugConfigDefinitionBuilder&
    DefineConfigItem(const std::function<void(DebugConfigItemDefinitionBuilder&)>& builderDelegate);
    AppDebugConfigDefinitionBuilder& DefineConfigItem(const std::string& key, DebugConfigItemType type);
    // Returns a reference into the builder, so copy the result if it must outlive it. Unlike the
    // item builder's Build, this resets nothing.
    const AppDebugConfigDefinition& Build() const { return m_Definition; }

private:
    AppDebugConfigDefinition m_Definition;
    // Kept across DefineConfigItem calls so that a prefix also applies to later items.
    DebugConfigItemDefinitionBuilder m_ItemBuilder;
};

} // namespace tavrin::pelk
