/*
 * Takes a daily challenge from its start to its win or loss, keeping the record, the selection and
 * the tracking in step. StartChallenge turns the selected day into the active one, and
 * GetActualDailyChallengeDeck then hands out its deal. A win goes through ChallengeGameSuccess,
 * which returns to the played month, stores the day, reports it and ends in ClearChallenge; a loss
 * goes straight to ClearChallenge. The active flag and ActualDailyChallengeIndex together tell
 * which day is being played, so they have to change together.
 */
#include "analytics/tracking/i_tracking_manager.h"
#include "engine/clock.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/features/daily/daily_challenge_controller.h"
#include "game/features/menus/menu_controller.h"
#include "game/features/widgets/popup_container.h"

namespace tavrin::cindra {

void DailyChallengeController::StartChallenge() {
    const DailyChallenge* selected = SelectedDailyChallenge();
    if (!selected)
        return;
    // The record is filled before tracking, because Repeat() reads both the active flag and this
    // index.
    m_Record.ActualDailyChallengeIndex = m_SelectedDailyChallengeIndex = selected->Index();
    m_Record.DailyChallengeActive = true;
    // The deck is identified by its day in the year: 1 March 2024 gives 61.
    m_Desk.LastDeckId = m_Record.DailyChallengeMissionIndex = selected->Date.dayOfYear();
    m_Tracking.TrackDailyChallengeMissionStart(Repeat(), MissionCompleteTotal(), MissionCompleteMonth(),
                                               m_Game.LastSuccessionWins);
    m_Menus.HideDailyChallengeWithoutAds();
}

DeckConfig DailyChallengeController::GetActualDailyChallengeDeck() {
    const DailyChallenge* challenge = m_Record.DailyChallengeActive ? PlayedChallenge() : SelectedDailyChallenge();
    if (!challenge)
        return {};
    // Must precede ShowWatermark, which takes its date from the recorded day when no challenge is
    // active.
    m_Record.ActualDailyChallengeIndex = challenge->Index();
    ShowWatermark(true);
    return challenge->Deck;
}

void DailyChallengeController::ShowConfirmPopup(Action yes, Action no) {
    auto& popup = PopupContainer::Open(*this, "Cindra.Daily/ConfirmReplay");
    // Wraps an answer so that its action, if there is one, runs first, then the tracking call, and
    // the popup closes last.
    const auto answer = [this, &popup](Action action, void (ITrackingManager::*track)()) {
        return [this, &popup, action = std::move(action), track] {
            if (action)
                action();
            (m_Tracking.*track)();
            popup.Close();
        };
    };
    // Shared by the second button and the dismissal, so closing the popup without an answer counts
    // as a no.
    const Action decline = answer(std::move(no), &ITrackingManager::TrackDailyChallengeRestartNo);
    popup.AddFirstButtonClickHandler(answer(std::move(yes), &ITrackingManager::TrackDailyChallengeRestartYes))
        .AddSecondButtonClickHandler(decline)
        .SetDismissHandler(decline);
}

void DailyChallengeController::RestartChallenge() {
    // Only the run of wins is lost; the challenge stays active on the same day.
    m_Game.LastSuccessionWins = 0;
}

void DailyChallengeController::ChallengeGameSuccess() {
    const DailyChallenge* won = ActualDailyChallenge();
    if (!won)
        return;
    ReturnToPlayedMonth();
    // Read before the win is stored, since afterwards the day would count as a repeat every time.
    const bool repeat = m_Record.IsCompleted(won->Index());
    ChallengeSuccess(*won);
    m_Tracking.TrackDailyChallengeMissionComplete(repeat, MissionCompleteTotal(), MissionCompleteMonth(),
                                                  m_Game.LastSuccessionWins, MonthCrownName());
    // Comes last: the search for the next open day passes over the won day only once it is stored
    // as completed.
    ClearChallenge();
}

/// The player may have browsed to another month since the challenge began.
void DailyChallengeController::ReturnToPlayedMonth() {
    const DailyChallenge* played = PlayedChallenge();
    if (!played)
        return;
    const int month = DailyChallengesPack::GetPackIndexByDate(played->Date);
    // The selection moves only when the month really changes, so another day picked within the
    // played month stays selected.
    if (std::exchange(m_Record.ActualMonthChallengeIndex, month) != month)
        m_SelectedDailyChallengeIndex = played->Index();
}

/// The stored month is the one last on the screen, and one that has ended would be offered for good: a start with no
/// challenge under way opens on today's month, at its day unless the record already points into it.
void DailyChallengeController::MoveOnToTodaysMonth() {
    if (m_Record.DailyChallengeActive)
        return;
    if (const DailyChallengesPack* today =
            GetMonthChallenge(DailyChallengesPack::GetPackIndexByDate(Clock::Instance().Today())))
        m_Record.ActualMonthChallengeIndex = today->Index();
}

void DailyChallengeController::ChallengeSuccess(const DailyChallenge& won) {
    const int wonBefore = MissionCompleteTotal();
    // Skips days already stored, because the length of the list serves as the total of completed
    // challenges.
    const auto complete = [this](const DailyChallenge& day) {
        if (!m_Record.IsCompleted(day.Index()))
            m_Record.CompletedDailyChallenges.push_back(day.Index());
    };
    // Reading the flag also resets it, so it affects a single win.
    const bool cheats = std::exchange(m_IsCheatActive, false);
    if (cheats)
        std::ranges::for_each(ActualDailyChallengesPack()->DailyChallenges, complete);
    complete(won);
    // Winning a day again adds nothing, so neither the cell's win nor a new crown is announced.
    if (!cheats && MissionCompleteTotal() == wonBefore)
        return;

    m_Record.LastCompletedChallenge = won.Index();
    if (ActualProgress().IsComplete())
        m_IsCrownsUpdated = false;
}

void DailyChallengeController::ClearChallenge() {
    m_Record.DailyChallengeActive = false;
    m_Record.DailyChallengeMissionIndex = -1;
    // A day selected elsewhere is left alone. Otherwise both indices move on: after a win on day 5
    // to day 6 if that is open, while after a loss day 5 is still open and stays.
    if (m_SelectedDailyChallengeIndex == m_Record.ActualDailyChallengeIndex)
        m_SelectedDailyChallengeIndex = m_Record.ActualDailyChallengeIndex =
            GetClosestOpenChallengeIndex(m_SelectedDailyChallengeIndex);
}

} // namespace tavrin::cindra
