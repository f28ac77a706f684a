#pragma once

#include "game/core/ports/action.h"
#include "game/core/rules/deck_config.h"

#include <QDate>

#include <string>

namespace tavrin::cindra {

class IDailyChallenges {
public:
    virtual ~IDailyChallenges() = default;

    virtual bool IsDailyChallengeActive() const = 0;
    /// A challenge is active, and was won before.
    virtual bool Repeat() const = 0;
    /// The selected challenge was won before.
    virtual bool IsRepeat() const = 0;
    /// The calendar was opened from the result screen.
    virtual bool OpenDcFromWinScreen() const = 0;

    virtual int MissionCompleteTotal() const = 0;
    virtual int MissionCompleteMonth() const = 0;
    virtual int StreakCurrentChallengeStart() const = 0;
    virtual std::string MonthCrownName() const = 0;
    virtual QDate GetActualDailyChallengeDate() const = 0;
    virtual int GetActualMonthChallengesCount() const = 0;

    /// The deal of the selected challenge, which thereby becomes the one in play.
    virtual DeckConfig GetActualDailyChallengeDeck() = 0;
    virtual void UpdateViewState() = 0;
    virtual void ShowConfirmPopup(Action yes, Action no) = 0;

    virtual void StartChallenge() = 0;
    virtual void RestartChallenge() = 0;
    virtual void ChallengeGameSuccess() = 0;
    virtual void ChallengeFailed() = 0;
};

} // namespace tavrin::cindra
