#include "game/features/tutorial/tutorial_hints.h"

#include "analytics/tracking/i_tracking_manager.h"
#include "game/core/ports/i_league_popups.h"
#include "game/core/ports/i_menu_listener.h"
#include "game/core/records/game_user_data.h"
#include "game/core/table/solitaire_logic.h"
#include "game/features/widgets/popup_container.h"

namespace tavrin::cindra {

constexpr int HintAnimations = 3;

void TutorialHints::Start() {
    // The table's own hints wait for the tutorial's end, so one that was left unfinished must end too.
    if (!IsAvailableByCompletedGamesCount())
        m_Game.TutorialShown = true;
    if (m_Game.TutorialShown) {
        m_FirstHintShown = true;
        return;
    }

    m_Tracking.TrackTutorialStepOpened(1, TutorialStep::TutorialOpen, Pages);
    if (std::exchange(m_Game.TutorialPopUpShown, true))
        InitTutorial();
    else
        Welcome();
}

bool TutorialHints::IsAvailableByCompletedGamesCount() const {
    return DecksCountWithFreeHint >= m_Game.TotalDeckWin;
}

void TutorialHints::Welcome() {
    auto& popup = PopupContainer::Open(*this, "Cindra.Tutorial/WelcomePopup");
    const auto begin = [this, &popup] {
        InitTutorial();
        m_Tracking.TrackTutorialStepCompleted(1, TutorialStep::TutorialOpen, Pages);
        popup.Close();
    };
    popup.AddFirstButtonClickHandler(begin).SetDismissHandler(begin);
}

void TutorialHints::InitTutorial() {
    using Self = TutorialHints;
    m_Subscriptions = {
        connect(&m_Logic, &ICardGameCore::OnMove, this, &Self::OnMove),
        connect(&m_Logic, &ICardGameCore::OnUndo, this, &Self::OnPlayerActionPerformed),
        connect(&m_Logic, &ICardGameCore::OnShuffle, this, &Self::OnPlayerActionPerformed),
        // A hint of the last deal would name cards that may lie elsewhere now: the next comes from the new table,
        // once it has settled.
        connect(&m_Logic, &ICardGameCore::OnDeal, this, &Self::DisableHint),
        connect(&m_Logic, &ICardGameCore::OnHintCalculated, this, &Self::OnPlayerActionPerformed),
        m_League.OnPopUpsChanged(*this, [this] { OnSurroundingsChanged(false); }),
        connect(&m_Logic, &ICardGameCore::OnPause, this, &Self::DisableHint),
        connect(&m_Logic, &ICardGameCore::OnNoHint, this, &Self::DisableHint),
        connect(&m_Logic, &ICardGameCore::OnLose, this, &Self::CompleteTutorial),
        connect(&m_Logic, &ICardGameCore::OnGameFinish, this, &Self::OnWin),
        connect(&m_Menu, &IMenuListener::OnMenuShown, this, &Self::DisableHint),
        connect(&m_Menu, &IMenuListener::OnSettingsHidden, this, &Self::OnPlayerActionPerformed),
        connect(&m_Menu, &IMenuListener::OnDailyChallengeShown, this, &Self::DisableHint),
    };
    m_Touches.emplace([this] { OnSurroundingsChanged(true); });
    m_Panel.emplace();
    StartWaitingToShowHint(FirstInactiveWaitTime);
}

void TutorialHints::OnPlayerActionPerformed() {
    DisableHint();
    StartWaitingToShowHint(FirstInactiveWaitTime);
}

void TutorialHints::OnMove(const RoundState& state) {
    if (state.AutoWinPossible || m_Logic.IsGameComplete())
        CompleteTutorial();
    else
        OnPlayerActionPerformed();
}

void TutorialHints::OnWin() {
    CompleteTutorial();
    for (const auto& subscription : std::exchange(m_Subscriptions, {}))
        disconnect(subscription);
    m_Touches.reset();
}

void TutorialHints::CompleteTutorial() {
    m_Game.TutorialShown = true;
    DisableHint();
}

void TutorialHints::DisableHint() {
    m_Panel->Disable();
    m_IdleWait.Stop();
    m_HintAnimation.Stop();
}

void TutorialHints::StartWaitingToShowHint(Seconds wait) {
    m_IdleWait.Stop();
    if (m_Touches)
        m_IdleWait = WaitForInput(wait);
}

void TutorialHints::OnSurroundingsChanged(bool isTouch) {
    const bool isCounting = IsLeftAlone();
    if (isTouch)
        m_Idle.Restart(isCounting);
    else if (isCounting)
        m_Idle.Resume();
    else
        m_Idle.Pause();
    RaiseChange();
}

bool TutorialHints::IsTableCovered() const {
    return m_League.IsAnyPopUpOpen();
}

bool TutorialHints::IsLeftAlone() const {
    return !m_Touches->IsDown() && !IsTableCovered();
}

void TutorialHints::RaiseChange() {
    // The waiters resume at once, and may wait for the next change before this one is over.
    const auto raised = std::exchange(m_Change, {});
    raised.SetResult();
}

// The idle time is game time, which stands still under an ad. The wait sleeps until the hint is due, and only a change
// of the surroundings wakes it earlier. It is written out here rather than awaited as a task of its own: stopping this
// task leaves what it awaits running, and that would go on counting after the tutorial has let go.
Task<> TutorialHints::WaitForInput(Seconds wait) {
    while (true) {
        m_Idle.Restart(IsLeftAlone());
        while (m_Idle.Elapsed() < wait || IsTableCovered() || !m_Logic.AcceptsInput()) {
            if (m_Idle.IsCounting() && m_Idle.Elapsed() < wait)
                co_await Delay(wait - m_Idle.Elapsed());
            else
                co_await NextChange();
        }
        const bool hasHint = ShowHintPanel();
        if (m_FirstHintShown)
            co_return;
        if (hasHint)
            TrackFirstHint();
        wait = SecondInactiveWaitTime;
    }
}

bool TutorialHints::ShowHintPanel() {
    const auto hint = m_Logic.FreeHint();
    if (!hint)
        return false;
    m_HintAnimation.Stop();
    m_HintAnimation = WaitForDelayAndShowHint();
    m_Panel->ShowHint(hint->TargetCardType.value_or(CardType::C2), hint->IsDraw, hint->IsHome, hint->IsFoundation);
    return true;
}

void TutorialHints::TrackFirstHint() {
    m_FirstHintShown = true;
    m_Tracking.TrackTutorialStepOpened(2, TutorialStep::FirstHint, Pages);
    connect(
        &m_Logic, &ICardGameCore::OnMove, this,
        [this] { m_Tracking.TrackTutorialStepCompleted(2, TutorialStep::FirstHint, Pages); }, Qt::SingleShotConnection);
}

Task<> TutorialHints::WaitForDelayAndShowHint() {
    for (int shown = 0; shown < HintAnimations; ++shown) {
        while (IsTableCovered())
            co_await NextChange();
        co_await Delay(ShowHintDelay);
        m_Logic.ShowLastHint();
    }
}

} // namespace tavrin::cindra
