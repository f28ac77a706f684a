/*
 * Turns an address into a JSON record whose pictures and videos all have local files.
 * InitializeAsync has to fill the locator first; LoadAssetAsync then locates the record, reads and
 * parses it, gathers its media paths and fetches the remote ones through the cache. Finished
 * assets are kept by address until the next initialization. A failed load throws and stores
 * nothing, so a later call starts afresh.
 */
#include "platform/core/assets/asset_system.h"

#include "engine/resources.h"

#include <algorithm>
#include <set>

namespace tavrin::pelk {
namespace {

constexpr auto RecordTimeout = 10s;

bool IsMediaFile(std::string_view path) {
    constexpr std::array extensions{".svg", ".png", ".jpg", ".jpeg", ".webm"};
    return std::ranges::any_of(extensions, [path](const char* extension) { return path.ends_with(extension); });
}

/// The paths of pictures and videos among a record's members and in the lists that it holds.
std::set<std::string> MediaPaths(const nlohmann::ordered_json& record) {
    std::set<std::string> paths;
    // For {"Icon": "a.png", "Shots": ["b.jpg", "a.png"]} the result is a.png and b.jpg: the set
    // drops the repeat.
    for (const auto& member : record) {
        for (const auto& value : member) { // A single value is a list of one.
            if (value.is_string() && IsMediaFile(value.get_ref<const std::string&>()))
                paths.insert(value.get<std::string>());
        }
    }
    return paths;
}

/// Copying JSON recurses, so a record nested without end would overflow the stack.
nlohmann::ordered_json ParseRecord(std::string_view text) {
    return nlohmann::ordered_json::parse(text, [](int depth, auto, const auto&) {
        // The outermost value has depth 0, so a container 17 levels below it stops the parse.
        if (depth > 16)
            throw AssetError("The asset record is nested too deeply");
        return true;
    });
}

} // namespace

AssetSystem::AssetSystem() : AssetSystem(AssetPath("catalogue.json")) {}

AssetSystemInitializationOperation& AssetSystem::InitializeAsync() {
    // New catalogues may place an address elsewhere, so records found through the old ones are
    // dropped.
    m_Loaded.clear();
    return StartOperation(m_Initialization.emplace(m_BuiltInCatalogue, m_Locator));
}

Task<LoadedAsset> AssetSystem::LoadAssetAsync(std::string address) {
    if (const auto known = m_Loaded.find(address); known != m_Loaded.end())
        co_return known->second;
    const auto location = m_Locator.Locate(address);
    if (!location)
        throw AssetError("No catalogue holds the address " + address);

    const auto text = co_await ReadContent(*location, RecordTimeout);
    LoadedAsset asset{.Data = ParseRecord(text)};
    std::map<std::string, Task<Result<QUrl>>> downloads;
    for (const auto& path : MediaPaths(asset.Data)) {
        const auto file = ResolveLocation(*location, path);
        // The path passed as text, but its resolved file name may differ: "run.js?a.png" ends in
        // .png yet names run.js.
        if (!IsMediaFile(file.fileName().toStdString()))
            throw AssetError(path + " is neither a picture nor a video");
        if (file.isLocalFile())
            asset.Files[path] = file;
        else
            downloads[path] = m_Cache.GetLocalFile(file);
    }

    for (const auto& [path, download] : downloads) {
        const auto file = co_await download;
        if (!file.IsSuccess())
            throw AssetError(file.ErrorMessage());
        asset.Files[path] = file.Data();
    }
    co_return m_Loaded[address] = std::move(asset);
}

} // namespace tavrin::pelk
