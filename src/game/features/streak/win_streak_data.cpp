/*
 * Reads the ladder of cups from JSON and finds the next cup for a number of wins. Load fetches the
 * resource and FromJson turns it into data, throwing on a missing key or an unknown reward type as
 * well as on a bad ladder.
 */
#include "game/features/streak/win_streak_data.h"

#include "engine/resources.h"
#include "engine/text.h"

#include <algorithm>
#include <map>

namespace tavrin::cindra {
namespace {

RewardData ReadReward(const nlohmann::ordered_json& json) {
    static const std::map<std::string, RewardType> types{
        {"Shuffle", RewardType::Shuffle}, {"Hint", RewardType::Hint}, {"NoAds", RewardType::NoAds}};
    return {types.at(json.at("RewardType")), json.at("count")};
}

WinStreak ReadCup(const nlohmann::ordered_json& json) {
    WinStreak cup;
    cup.CupName = ToQString(json.at("CupName").get<std::string>());
    cup.WinsCount = json.at("WinsCount");
    cup.Image = ToQString(json.at("Image").get<std::string>());
    std::ranges::transform(json.at("RewardData"), std::back_inserter(cup.RewardData), ReadReward);
    return cup;
}

} // namespace

WinStreakData WinStreakData::Load() {
    const auto json = LoadJsonResource("Config/WinStreakData");
    if (!json)
        throw std::runtime_error("Config/WinStreakData is missing");
    return FromJson(*json);
}

WinStreakData WinStreakData::FromJson(const nlohmann::ordered_json& json) {
    WinStreakData data;
    data.DefaultDoneGoal = ReadCup(json.at("DefaultDoneGoal"));
    std::ranges::transform(json.at("WinStreaks"), std::back_inserter(data.WinStreaks), ReadCup);

    // greater_equal finds the first pair that does not rise, so equal counts fail too: 5, 10, 10
    // is refused.
    const auto disorder = std::ranges::adjacent_find(data.WinStreaks, std::greater_equal(), &WinStreak::WinsCount);
    if (data.Count() < 2 || disorder != data.WinStreaks.end())
        throw std::runtime_error("The win streak needs at least two cups, in ascending order");
    return data;
}

int WinStreakData::IndexOfFirstAbove(int wins) const {
    // The binary search relies on the order checked in FromJson. With cups at 5, 10 and 20, 10
    // wins give 2 and 20 give 3.
    return static_cast<int>(std::ranges::upper_bound(WinStreaks, wins, {}, &WinStreak::WinsCount) - WinStreaks.begin());
}

} // namespace tavrin::cindra
