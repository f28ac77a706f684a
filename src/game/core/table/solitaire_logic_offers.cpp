/*
 * Handles requests to leave the current deal: a new game, giving up, a restart, a winnable deck or
 * a daily challenge. Except for a challenge opened from the win screen, they pass through
 * GuardStreak, which either runs the leaving action at once or holds it until the player has
 * answered the streak warning. Offer wraps this for four of them, while the challenge has a
 * calendar to close and may ask for a second confirmation. NewDeal books the loss of the old deal
 * before dealing, and m_IsLossBooked keeps that to once per deal.
 */
#include "game/core/deals/deck_controller.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/table/table_ports.h"
#include "game/core/table/table_records.h"

namespace tavrin::cindra {

void SolitaireLogic::NewGameStart() {
    Offer(&SolitaireLogic::RejectNewGameOffer);
}

void SolitaireLogic::GiveUp() {
    Offer(&SolitaireLogic::RejectLostGameOffer);
}

void SolitaireLogic::RestartGame() {
    Offer(&SolitaireLogic::RejectRestartGameOffer);
}

void SolitaireLogic::TryWinnableDeck() {
    Offer(&SolitaireLogic::HandleStartWinnableDeck);
}

void SolitaireLogic::StartDailyChallengeGame() {
    if (!CanLeaveDeal())
        return;
    if (m_Ports->Daily.OpenDcFromWinScreen())
        RejectDailyChallengeOffer(false);
    else
        GuardStreak([this](bool losesStreak) { RejectDailyChallengeOffer(losesStreak); },
                    [this] { StayFromDailyChallenge(); });
}

// The calendar closes without a word, so nothing else would end the pause that it began.
void SolitaireLogic::StayFromDailyChallenge() {
    m_Ports->Menus.HideDailyChallengeWithoutAds();
    m_MenuShown = false;
    PauseOff();
}

bool SolitaireLogic::CanLeaveDeal() const {
    return !m_IsDealing && !m_IsReshuffling;
}

void SolitaireLogic::Offer(void (SolitaireLogic::*reject)()) {
    if (!CanLeaveDeal())
        return;
    GuardStreak([this, reject](bool losesStreak) {
        PauseOff();
        (this->*reject)();
        emit deal();
        if (losesStreak)
            ResetStreak();
    });
}

void SolitaireLogic::GuardStreak(const std::function<void(bool losesStreak)>& leave, const Action& onStay) {
    const bool isUnderWay = !HasNewTurn() && !m_IsWon;
    const bool skipsWarning = m_Records.Options.WinStreakWarning;
    // WinStreakWarning set to true means no warning. A deal under way is then left with
    // losesStreak true; with the warning enabled but no streak to lose, leave gets false.
    if (!isUnderWay || skipsWarning || !HasStreak()) {
        leave(isUnderWay && skipsWarning);
        return;
    }

    KillTutorialHintAndShuffle();
    m_Ports->Tracking.TrackOpenConfirmWindow();
    // The callbacks are captured by copy, because the popup is answered after this call has
    // returned and its reference parameters are gone.
    m_Ports->StreakWarning.Init([leave] { leave(true); }, [this] { TryShuffle(); })
        .AddOnRejectListener([this] { m_Ports->Tracking.TrackConfirmationOkClick(); })
        .AddOnAcceptListener([this, onStay] {
            if (onStay)
                onStay();
            m_ShuffleReason = ShuffleReason::Confirmation;
        });
}

void SolitaireLogic::ResetStreak() {
    m_Records.Game.LastSuccessionWins = 0;
    m_Ports->WinStreak.AddLose();
}

void SolitaireLogic::RejectNewGameOffer() {
    m_Ports->Tracking.TrackNewGameStart();
    m_Ports->Ads.TryShowAdsPoint(AdsReason::NewGameStart);
    SetDeckType(DeckType::Levels);
    if (m_Ports->Daily.IsDailyChallengeActive()) {
        if (!HasNewTurn())
            m_Records.Game.LastSuccessionWins = 0;
        // Done before NewDeal, since GetDeckConfig hands out the challenge deck as long as a
        // challenge is active.
        m_Ports->Daily.ChallengeFailed();
    }
    NewDeal();
}

void SolitaireLogic::RejectLostGameOffer() {
    // For a deal outside a challenge this books the loss already, and the BookLoss inside NewDeal
    // then finds m_IsLossBooked up and returns.
    GameLose();
    RejectNewGameOffer();
}

void SolitaireLogic::RejectRestartGameOffer() {
    // Tested again, as the streak warning may have been answered long after Offer looked.
    if (m_IsDealing)
        return;
    m_Ports->Ads.TryShowAdsPoint(AdsReason::RestartGame);
    HandleRestartGame();
}

void SolitaireLogic::HandleStartWinnableDeck() {
    if (m_IsDealing)
        return;
    SetDeckType(DeckType::Winnable);
    if (m_Ports->Daily.IsDailyChallengeActive())
        m_Ports->Daily.ChallengeFailed();
    else
        HandleDeckFailed();
    m_Ports->Ads.TryShowAdsPoint(AdsReason::WinDeckStart);
    HandleNewDeal();
}

void SolitaireLogic::RejectDailyChallengeOffer(bool losesStreak) {
    IDailyChallenges& daily = m_Ports->Daily;
    // Declining the repeat does nothing, and the banner below does not wait for the answer.
    if (daily.IsRepeat())
        daily.ShowConfirmPopup([this, losesStreak] { StartChallenge(true, losesStreak); }, [] {});
    else
        StartChallenge(!daily.OpenDcFromWinScreen(), losesStreak);
    m_Ports->Ads.ShowBanner();
}

void SolitaireLogic::StartChallenge(bool withAd, bool losesStreak) {
    SetDeckType(DeckType::DailyChallenge);
    const int nextLevelsDeal = m_Records.Desk.LastDeckId;
    m_Ports->Daily.StartChallenge();
    // A win has chosen the next levels deal already, and no loss will be booked that would choose another.
    if (m_IsWon)
        m_Records.Desk.LastDeckId = nextLevelsDeal;
    if (withAd)
        m_Ports->Ads.TryShowAdsPoint(AdsReason::DailyChallengeStart);
    NewDeal();
    if (losesStreak)
        ResetStreak();
}

void SolitaireLogic::NewDeal() {
    if (m_IsDealing)
        return;
    if (std::exchange(m_WinMenuShown, false))
        HandleMenuClosed();
    // Has to run before HandleNewDeal, whose ClearDeck resets the m_IsLossBooked, m_IsWon and
    // m_GameRunning flags that the booking reads.
    BookLoss();
    HandleNewDeal();
}

void SolitaireLogic::GameLose() {
    if (IsGameComplete() || m_IsWon)
        return;
    if (m_Ports->Daily.IsDailyChallengeActive())
        m_Ports->Daily.ChallengeFailed();
    else
        BookLoss();
}

void SolitaireLogic::BookLoss() {
    if (std::exchange(m_IsLossBooked, true))
        return;
    HandleDeckFailed();
    // A deal left before its first move is still reported to the deck controller, but emits no
    // OnLose.
    if (m_GameRunning)
        emit OnLose();
}

void SolitaireLogic::HandleDeckFailed() {
    if (!m_IsWon)
        m_DeckController->HandleDeckFailed(CanChangeSubLevelIndex());
}

bool SolitaireLogic::CanChangeSubLevelIndex() const {
    // RejectNewGameOffer and StartChallenge set the next type before the loss is booked, so the
    // current type may already describe the coming deal.
    return PreviousDeckType() == DeckType::Levels && CurrentDeckType() != DeckType::None;
}

} // namespace tavrin::cindra
