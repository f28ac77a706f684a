#pragma once

#include <QUrl>

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace tavrin::pelk {

/// A JSON record, with every picture and video that it names ready on this device.
struct LoadedAsset {
    /// The local file for a path in `Data`, as in `asset.FileUrl(asset.Data.at("ItemIcon"))`. It keeps its own name.
    /// Empty for null and for whatever is not a picture or a video, so that remote content can never name code.
    QUrl FileUrl(const nlohmann::ordered_json& path) const {
        const auto found = path.is_string() ? Files.find(path.get<std::string>()) : Files.end();
        return found == Files.end() ? QUrl() : found->second;
    }

    nlohmann::ordered_json Data;
    std::map<std::string, QUrl> Files;
};

} // namespace tavrin::pelk
