/*
 * Fills the menu from the win streak and the ladder of cups, and carries the collecting of rewards
 * through to its end. Both ways in, Init and ShowFromWinStreak, meet in Open, which updates the
 * cups and calls ShowCup for the texts and reward icons. ClickArrow moves the choice along the
 * ladder. Animate sends the visible icons to their buttons and hides the menu after a delay.
 */
#include "game/features/streak/reward_menu.h"

#include "analytics/tracking/i_tracking_manager.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/game_user_data.h"
#include "game/features/streak/progress_text.h"
#include "game/features/streak/win_streak_controller.h"

#include <algorithm>

namespace tavrin::cindra {
namespace {

constexpr int WinsForNoAds = 500;

} // namespace

RewardMenu::RewardMenu(ButtonFinder findButton, const WinStreakController& streak, const WinStreakData& cups,
                       const GameUserData& userData, AdsData& adsData, ITrackingManager& tracking)
    : PopupWithMessage("Cindra.Streak/RewardPopup"), m_FindButton(std::move(findButton)), m_Streak(streak),
      m_Cups(cups), m_UserData(userData), m_AdsData(adsData) {
    // The items keep the order of the cups, so m_CurrentRewardIndex serves both lists in
    // ClickArrow.
    for (const WinStreak& cup : cups.WinStreaks)
        m_Items.push_back(new RewardItemUI(cup, *this));
    // ShuffleIcon, HintIcon and NoAdsIcon read this vector by position, so the order must match
    // their indexes.
    for (const RewardType type : {RewardType::Shuffle, RewardType::Hint, RewardType::NoAds})
        m_RewardIcons.push_back(new RewardIcon(type, *this));

    connect(this, &RewardMenu::OnShown, this, [&tracking] { tracking.TrackRewardOpen(); });
    connect(this, &RewardMenu::OnHidden, this, [&tracking] { tracking.TrackRewardClose(); });
}

void RewardMenu::Init(Action onCollect) {
    FirstButton.SetInteractable(true);
    AddFirstButtonClickHandler(std::move(onCollect));
    Open(m_Streak.DoneGoal(), m_Streak.ShownWins(), true);
}

void RewardMenu::ShowFromWinStreak() {
    Open(m_Streak.ActualGoal(), m_Streak.ActualGoalWins(), false);
}

void RewardMenu::Animate() {
    FirstButton.SetInteractable(false);
    if (m_UserData.LastSuccessionWins == WinsForNoAds) {
        m_AdsData.NoAds = true;
        emit OnAdsSwitchedOff();
    }
    for (RewardIcon* icon : m_RewardIcons) {
        if (icon->IsShown())
            icon->Animate(m_FindButton(icon->TargetReward));
    }
    m_Closing = HideAfterFlight();
}

void RewardMenu::ClickArrow(int direction) {
    // Clamping keeps the choice on the ladder: with five cups, a step of 1 from index 4 stays at
    // 4.
    m_CurrentRewardIndex = std::clamp(m_CurrentRewardIndex + direction, 0, m_Cups.Count() - 1);
    const WinStreak& cup = m_Cups.WinStreaks[m_CurrentRewardIndex];
    const int wins = m_Streak.ShownWins();
    for (RewardItemUI* item : m_Items) {
        // DisableAll takes the highlight and the size off the cup chosen before. UpdateView
        // restores only the collected flag, and Init below lights the new choice.
        item->DisableAll();
        item->UpdateView(wins);
    }
    m_Items[m_CurrentRewardIndex]->Init(wins, cup.WinsCount);
    ShowCup(cup, std::min(wins, cup.WinsCount));
    emit centringRequested(false);
}

void RewardMenu::Open(const WinStreak& cup, int goal, bool isCollecting) {
    // A hide still pending from Animate would close the menu just opened.
    m_Closing.Stop();
    m_IsCollecting = isCollecting;
    m_CurrentRewardIndex = std::min(m_Streak.NextGoalIndex(), m_Cups.Count() - 1);
    FirstButton.SetVisible(isCollecting);
    for (RewardItemUI* item : m_Items)
        item->Init(m_Streak.ShownWins(), goal);
    ShowCup(cup, m_Streak.ShownWins());
    Show();
    emit centringRequested(!isCollecting);
}

void RewardMenu::ShowCup(const WinStreak& cup, int wins) {
    m_CurrentCup = cup.CupName;
    m_CurrentCupImage = cup.Image;
    m_CountText = ProgressText(wins, cup.WinsCount);
    // With 3 wins of 5 the fill is 0.6. At or past the count it is 1, which also covers 0 of 0
    // without a division.
    m_Fill = wins < cup.WinsCount ? static_cast<qreal>(wins) / cup.WinsCount : 1;
    for (RewardIcon* icon : m_RewardIcons) {
        // Hidden first, so an icon shown for the previous cup does not remain when this cup lacks
        // its reward.
        icon->Hide();
        const auto reward = std::ranges::find(cup.RewardData, icon->TargetReward, &RewardData::RewardType);
        if (reward != cup.RewardData.end())
            icon->Init(reward->Count);
    }
    emit changed();
}

void RewardMenu::AnnounceThemes(bool announces) {
    m_AnnouncesThemes = announces;
    emit changed();
}

Task<> RewardMenu::HideAfterFlight() {
    co_await Delay(2.5s);
    Hide();
}

} // namespace tavrin::cindra
