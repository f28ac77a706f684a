/*
 * Builds the map from addresses to absolute locations out of a catalogue's JSON text. Parse
 * resolves each entry against the catalogue's own location, and LoadBuiltIn does the same for a
 * file on disk. A single entry that cannot be resolved throws and rejects the whole catalogue.
 */
#include "platform/core/assets/content_locator.h"

#include "engine/files.h"
#include "engine/text.h"
#include "platform/core/environment/env_conf.h"
#include "platform/core/logging/message_template.h"

#include <nlohmann/json.hpp>

namespace tavrin::pelk {
namespace {

bool IsCatalogKey(std::string_view key) {
    return key.ends_with("_catalog");
}

std::string FillFromEnvironment(std::string_view location) {
    std::string filled;
    // A token without a name is plain text: "{AssetsUrl}main.hash" becomes the value of AssetsUrl
    // followed by "main.hash".
    for (const auto& token : ParseTemplate(location))
        filled += token.Name.empty() ? std::string(token.Text) : EnvConf::GetValue(std::string(token.Name));
    return filled;
}

} // namespace

QUrl ResolveLocation(const QUrl& origin, std::string_view reference) {
    auto location = origin.resolved(QUrl(ToQString(reference)));
    // Checked after resolving, so a relative reference passes with its origin's scheme, while a
    // "file:" reference in remote content is refused.
    if (!origin.isLocalFile() && location.scheme() != "http" && location.scheme() != "https")
        throw AssetError("Remote content may only refer to http and https addresses");
    return location;
}

ContentLocator ContentLocator::Parse(std::string_view catalogue, const QUrl& origin) {
    const auto entries = nlohmann::json::parse(catalogue).at("entries").get<std::map<std::string, std::string>>();
    ContentLocator locator;
    for (const auto& [address, location] : entries) {
        // Only a local catalogue is filled in, so remote text cannot draw environment values into
        // an address.
        const bool isTemplate = origin.isLocalFile() && IsCatalogKey(address);
        locator.m_Locations[address] = ResolveLocation(origin, isTemplate ? FillFromEnvironment(location) : location);
    }
    return locator;
}

std::optional<ContentLocator> ContentLocator::LoadBuiltIn(const std::filesystem::path& file) {
    const auto catalogue = ReadFile(file);
    // Only a missing file gives none; a file with malformed content still throws from Parse.
    return catalogue ? std::optional(Parse(*catalogue, ToFileUrl(file))) : std::nullopt;
}

std::optional<QUrl> ContentLocator::Locate(const std::string& address) const {
    const auto found = m_Locations.find(address);
    return found == m_Locations.end() ? std::nullopt : std::optional(found->second);
}

std::vector<QUrl> ContentLocator::Catalogs() const {
    std::vector<QUrl> catalogs;
    for (const auto& [key, location] : m_Locations) {
        if (IsCatalogKey(key))
            catalogs.push_back(location);
    }
    return catalogs;
}

} // namespace tavrin::pelk
