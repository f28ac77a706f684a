#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tavrin::cindra {

/// Where one of the files of deal_file_names.h lies.
std::filesystem::path DealAssetPath(std::string_view name);

/// Raises `FileError` when the file is missing, as nothing can stand in for it.
std::string ReadDealAsset(const std::filesystem::path& file);

} // namespace tavrin::cindra
