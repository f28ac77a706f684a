#pragma once

#include "game/core/records/save_data.h"

#include <boost/describe/class.hpp>

namespace tavrin::cindra {

/// Progress in the daily challenges. A day's index is year x 1000 + day of the year, a month's year x 1000 + month.
struct DailyChallengeGameData final : ISaveData {
    int ActualMonthChallengeIndex = 0; ///< The month on the screen.
    int ActualDailyChallengeIndex = 0; ///< The day being played or offered.
    int LastCompletedChallenge = 0;    ///< The day just won, until the calendar has shown it; then -1.
    bool DailyChallengeShown = false;  ///< The screen has been opened before.
    bool DailyChallengeActive = false;
    int DailyChallengeMissionIndex = 0;        ///< The active challenge's day of the year; -1 once it has ended.
    std::vector<int> CompletedDailyChallenges; ///< In the order won, each day once.

    bool IsCompleted(int challengeIndex) const;
    /// Appends the days that are not in the list yet, in their order.
    void AddCompleted(std::span<const int> challengeIndexes);

    std::vector<std::string> Save() const override;
    void Load(std::span<const std::string> lines) override;
    std::string_view Name() const override { return "DailyChallengeGameData"; }

private:
    std::string SaveList() const;
    void LoadList(std::string_view line);
};
BOOST_DESCRIBE_STRUCT(DailyChallengeGameData, (),
                      (ActualMonthChallengeIndex, ActualDailyChallengeIndex, LastCompletedChallenge,
                       DailyChallengeShown, DailyChallengeActive, DailyChallengeMissionIndex, CompletedDailyChallenges))

} // namespace tavrin::cindra
