#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::test {

/// What is wrong between the records of a data folder, by what the game changes together: one problem a line. Empty
/// when they agree. `since` is a data folder from an earlier moment of the same profile, whole and agreeing, such as
/// the one a start was given; without it the profile began fresh (the moment of an import may serve as `since`).
/// `kept` is what a save had written before, of which nothing may be lost.
std::vector<std::string> RecordsDisagree(const std::filesystem::path& folder,
                                         const std::optional<std::filesystem::path>& since = std::nullopt,
                                         const std::optional<std::filesystem::path>& kept = std::nullopt);

} // namespace tavrin::test
