#pragma once

#include "game/core/deals/format/deal_file_names.h"
#include "game/core/deals/format/deal_format.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tavrin::cindra::deal_maker {

inline constexpr int DealsPerFixedLevel = 4;

// How many deals a collection holds. The defaults are what ships.
struct Plan {
    int DealsPerGrade = 500; // of the global set; a multiple of DealsPerFixedLevel
    int WinnableDeals = 500;
    int FirstYear = deal_files::FirstDailyYear;
    int LastYear = deal_files::LastDailyYear;

    static int DaysIn(int year);
    int CountDeals() const;
};

// The content of assets/deals/.
struct Collection {
    std::vector<DeckConfig> Global;
    std::vector<DeckConfig> Winnable;
    std::vector<LevelData> FixedLevels;
    std::array<std::vector<LevelData>, 3> GradeLevels; // by Grade
    std::map<int, std::vector<DeckConfig>> Daily;      // by year

    bool operator==(const Collection&) const = default;
};

// Called once for each deal that has been made or checked.
using OnDealDone = std::function<void()>;

Collection Make(const Plan& plan, std::uint64_t seed, const OnDealDone& onDealDone);
// Proves every deal again and checks the maps. Returns what is wrong.
std::vector<std::string> Verify(const Collection& collection, const Plan& plan, const OnDealDone& onDealDone);

// Both throw std::runtime_error, naming the file.
void Write(const Collection& collection, const std::filesystem::path& folder);
Collection Read(const std::filesystem::path& folder, const Plan& plan);

} // namespace tavrin::cindra::deal_maker
