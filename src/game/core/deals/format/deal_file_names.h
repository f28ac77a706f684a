#pragma once

#include <string>
#include <string_view>

// The deal files that ship under assets/deals/. The content host serves the first six under the same names.
namespace tavrin::cindra::deal_files {

inline constexpr std::string_view FixedLevels = "levels_20210316.bin";
inline constexpr std::string_view SimpleLevels = "levels_prod_simple_20210423.bin";
inline constexpr std::string_view MiddleLevels = "levels_prod_middle_20210423.bin";
inline constexpr std::string_view HardLevels = "levels_prod_hard_20210423.bin";
inline constexpr std::string_view GlobalDecks = "decks.bin";
inline constexpr std::string_view WinnableDecks = "random_decks.bin";

inline constexpr int FirstDailyYear = 2025;
inline constexpr int LastDailyYear = 2036;

// A deck set with one deal for each day of the year.
inline std::string DailyDecks(int year) {
    return "daily/" + std::to_string(year) + ".bin";
}

} // namespace tavrin::cindra::deal_files
