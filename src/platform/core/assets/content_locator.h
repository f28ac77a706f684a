#pragma once

#include <QUrl>

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrin::pelk {

struct AssetError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Knows where the asset of each address lies. An address is a key and nothing else: it is never read as a path.
class ContentLocator {
public:
    /// Reads {"entries": {"<address>": "<location relative to `origin`>"}}. Throws when the text has another form.
    static ContentLocator Parse(std::string_view catalogue, const QUrl& origin);

    /// The catalogue built into the app; none when it is missing. There, "{Key}" in the location of a further
    /// catalogue stands for that value of the environment.
    static std::optional<ContentLocator> LoadBuiltIn(const std::filesystem::path& file);

    std::optional<QUrl> Locate(const std::string& address) const;

    /// The locations of the keys that end in "_catalog".
    std::vector<QUrl> Catalogs() const;

    /// An address that is already known keeps its location.
    void Add(ContentLocator other) { m_Locations.merge(other.m_Locations); }

private:
    std::map<std::string, QUrl> m_Locations;
};

/// Where `reference` leads from the file at `origin`. Throws `AssetError` when a remote file points off the web.
QUrl ResolveLocation(const QUrl& origin, std::string_view reference);

} // namespace tavrin::pelk
