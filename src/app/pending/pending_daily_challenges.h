/*
 * Answers questions about the daily challenges with fixed values and keeps no state. Starting,
 * finishing or failing a challenge therefore changes nothing that a later query reports.
 */
#pragma once

#include "game/core/ports/i_daily_challenges.h"

namespace tavrin::cindra {

/// No challenge is ever active.
struct PendingDailyChallenges : IDailyChallenges {
    bool IsDailyChallengeActive() const override { return false; }
    bool Repeat() const override { return false; }
    bool IsRepeat() const override { return false; }
    bool OpenDcFromWinScreen() const override { return false; }
    int MissionCompleteTotal() const override { return 0; }
    int MissionCompleteMonth() const override { return 0; }
    int StreakCurrentChallengeStart() const override { return 1; }
    std::string MonthCrownName() const override { return "none"; }
    // A default `QDate` is null, so its `isValid()` is false.
    QDate GetActualDailyChallengeDate() const override { return {}; }
    int GetActualMonthChallengesCount() const override { return 0; }
    DeckConfig GetActualDailyChallengeDeck() override { return {}; }
    void UpdateViewState() override {}
    // Neither action is called, so whatever waits for the player's choice here does not go on.
    void ShowConfirmPopup(Action, Action) override {}
    void StartChallenge() override {}
    void RestartChallenge() override {}
    void ChallengeGameSuccess() override {}
    void ChallengeFailed() override {}
};

} // namespace tavrin::cindra
