/*
 * Locates the built-in deal files and reads them whole, raising an error when one cannot be read.
 */
#include "game/core/deals/deal_assets.h"

#include "engine/files.h"
#include "engine/resources.h"

namespace tavrin::cindra {

std::filesystem::path DealAssetPath(std::string_view name) {
    return AssetPath("deals") / name;
}

std::string ReadDealAsset(const std::filesystem::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes)
        throw FileError("The built-in deals are missing: " + file.string());
    // The explicit move avoids a copy, as *bytes is not itself a local variable.
    return std::move(*bytes);
}

} // namespace tavrin::cindra
