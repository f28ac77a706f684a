#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace tavrin::cindra {

enum class RewardType { Shuffle, Hint, NoAds };

struct RewardData {
    cindra::RewardType RewardType;
    int Count;
};

/// One cup of the ladder.
struct WinStreak {
    QString CupName;
    int WinsCount = 0;
    QString Image; ///< A path in the assets folder.
    std::vector<cindra::RewardData> RewardData;
};

struct WinStreakData {
    /// The ladder that the game ships.
    static WinStreakData Load();

    /// Raises unless there are at least two cups, in ascending order.
    static WinStreakData FromJson(const nlohmann::ordered_json& json);

    int Count() const { return static_cast<int>(WinStreaks.size()); }

    /// `Count()` when no cup takes more wins.
    int IndexOfFirstAbove(int wins) const;

    WinStreak DefaultDoneGoal; ///< Stands for the last cup reached until there is one.
    std::vector<WinStreak> WinStreaks;
};

} // namespace tavrin::cindra
