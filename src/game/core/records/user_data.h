#pragma once

#include "game/core/records/save_data.h"

#include <boost/describe/class.hpp>

namespace tavrin::cindra {

/// The statistics of one draw mode. Times (in seconds), moves and scores are those of won games.
struct UserData : ISaveData {
    int GamesCount = 0;
    int GamesWon = 0;
    float WonRate = 0;  ///< A whole percentage.
    float BestTime = 0; ///< 0 before the first win.
    float AverageTime = 0;
    float AllTime = 0;
    int MinMoves = 0; ///< 0 before the first win.
    int AverageMoves = 0;
    int AllMoves = 0;
    int BestScore = 0;
    int AverageScore = 0;
    int AllScore = 0;
    int BestStreak = 0;

    void Clear();

    std::vector<std::string> Save() const override;
    void Load(std::span<const std::string> lines) override;
};
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (GamesCount, GamesWon, WonRate, BestTime, AverageTime, AllTime, MinMoves, AverageMoves, AllMoves,
                       BestScore, AverageScore, AllScore, BestStreak))

struct DealOneUserData final : UserData {
    std::string_view Name() const override { return "DealOneUserData"; }
};

struct DealThreeUserData final : UserData {
    std::string_view Name() const override { return "DealThreeUserData"; }
};

} // namespace tavrin::cindra
