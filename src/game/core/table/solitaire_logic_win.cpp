/*
 * Books a won deal and runs the celebration that follows. CheckWinState leads to HandleGameWin,
 * which raises m_IsWon against a second booking, updates the statistics, plays the animation and
 * grants the streak reward. HandleWinAnimationDone continues with the streak line, the reward
 * panel if one is due, and OnWinStreakAnimated, until OnWinAnimationShown emits OnWin. Statistics
 * and rewards are therefore settled before the celebration, while an active daily challenge is
 * recorded near its end, or by BookWonChallenge.
 */
#include "engine/random.h"
#include "game/core/deals/deck_controller.h"
#include "game/core/records/saturating.h"
#include "game/core/table/game_time_controller.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/table/table_ports.h"
#include "game/core/table/table_records.h"
#include "game/core/views/card_anim_controller.h"
#include "game/core/views/table_view.h"

#include <fmt/format.h>

#include <cmath>

namespace tavrin::cindra {
namespace {

// Text repeats the amounts of Hints, Shuffles and NoAds for tracking, so a change to one must be
// made in the other.
struct StreakReward {
    int Streak;
    std::string_view Cup;
    int Hints;
    int Shuffles;
    std::string_view Text;
    bool NoAds = false;
};

constexpr std::array StreakRewards{
    StreakReward{3, "bronze", 0, 1, "{shuffle:1}"},          StreakReward{7, "silver", 1, 1, "{shuffle:1, hint:1}"},
    StreakReward{15, "gold", 1, 2, "{shuffle:2, hint:1}"},   StreakReward{25, "emerald", 1, 3, "{shuffle:3, hint:1}"},
    StreakReward{50, "ruby", 3, 3, "{shuffle:3, hint:3}"},   StreakReward{100, "sapphire", 3, 5, "{shuffle:5, hint:3}"},
    StreakReward{200, "topaz", 3, 6, "{shuffle:6, hint:3}"}, StreakReward{500, "royal", 0, 0, "{no_ads:1}", true},
};

// Must stay in ascending order, because IncreaseTotalWin searches it with binary_search.
constexpr std::array WinMilestones{1,  2,  3,  5,  7,   10,  15,  20,  30,  40,  50,
                                   60, 70, 80, 90, 100, 150, 200, 250, 300, 400, 500};
constexpr int LastMilestoneForAnalytics = 7;

// Matches the exact length only: a streak of 7 finds silver, one of 8 gives null. The pointer
// leads into a constant table and stays valid.
const StreakReward* FindReward(int streak) {
    const auto found = std::ranges::find(StreakRewards, streak, &StreakReward::Streak);
    return found == StreakRewards.end() ? nullptr : &*found;
}

// Halves go to the even neighbour. The multiplier is the server's, so the value may be anything.
int Round(float value) {
    // NaN is replaced first, as clamp would let it through and its conversion to int is undefined.
    // 2.5 becomes 2, 3.5 becomes 4, and a negative value ends as 0.
    const double rounded = std::isnan(value) ? 0 : std::nearbyint(value);
    return static_cast<int>(std::clamp<double>(rounded, 0, std::numeric_limits<int>::max()));
}

// Zero stands for no record yet: 0 with a value of 95 becomes 95, and a later 120 leaves it there.
template <class T>
void KeepLeast(T& best, T value) {
    if (value < best || best == 0)
        best = value;
}

} // namespace

void SolitaireLogic::CheckWinState() {
    if (!m_Records.Game.AutoComplete && IsGameComplete())
        HandleGameWin();
}

void SolitaireLogic::CheatWining() {
    if (!m_Records.Game.AutoComplete)
        HandleGameWin();
}

void SolitaireLogic::HandleGameWin() {
    // The exchange stands last, so m_IsWon is raised only if no deal or reshuffle is running. A
    // second call for the same deal finds it up and returns.
    if (m_IsDealing || m_IsReshuffling || std::exchange(m_IsWon, true))
        return;
    GameUserData& game = m_Records.Game;
    m_GameRunning = false;
    emit OnGameFinish();
    // Comes before the totals, the IQ score and the season multiplier are updated, so it reports
    // them as they stood before this win.
    TrackDeckComplete();
    IncreaseTotalWin();
    KillTutorialHintAndShuffle();
    game.AutoComplete = true;
    m_Table.DisableAllCards();

    // Copied before SaveStat multiplies m_ScoreCount. With 500 points and a multiplier of 1.5 the
    // statistics get 750, while the league is given 500.
    const int unmultipliedScore = m_ScoreCount;
    m_CardStreakCount = 0;
    SaveStat();
    if (CurrentDeckType() == DeckType::Levels)
        m_DeckController->HandleDeckCompleted();
    game.UsedShuffleInCurrentGame = 0;
    // Without this, the won deal's saved data would remain for LoadDeck to find.
    m_Records.SavedGame.ClearSavedGame();

    m_Ports->Sound.StopMainMusic();
    SetIqScore(m_Timer.RoundTime());
    m_WinAnimation.Play();
    m_Timer.StopTime();
    GiveReward();
    m_Records.Files.SaveAppearanceSettings();
    m_Ports->League.FinishGameAsync(unmultipliedScore);
}

void SolitaireLogic::TrackDeckComplete() {
    const IWinStreak& streak = m_Ports->WinStreak;
    const IDailyChallenges& daily = m_Ports->Daily;
    m_Ports->Tracking.TrackDeckComplete(m_DeckRestartCount > 0, m_DeckRestartCount, DeckTime(), streak.IsStreak(),
                                        streak.ShownWins(), StreakGoal(), m_Records.Game.TotalDeckWin,
                                        daily.MissionCompleteTotal(), daily.MissionCompleteMonth(),
                                        daily.MonthCrownName(), m_Records.Game.IqScore, m_ScoreCount, m_TurnCount);
}

void SolitaireLogic::IncreaseTotalWin() {
    const int wins = CountUp(m_Records.Game.TotalDeckWin);
    // Five wins send 5_decks_complete to marketing and game_5_decks_complete to tracking; ten
    // reach marketing alone, and eight send nothing.
    if (!std::ranges::binary_search(WinMilestones, wins))
        return;
    const std::string event = wins == 1 ? "1_deck_complete" : fmt::format("{}_decks_complete", wins);
    m_Ports->Marketing.TrackEvent(event);
    if (wins <= LastMilestoneForAnalytics)
        m_Ports->Tracking.DeckComplete("game_" + event);
}

void SolitaireLogic::SaveStat() {
    UserData& stat = CurrentUserData();
    // Kept as a float so that the averages below divide with fractions, and raised first so that
    // the first win divides by 1. For example, 250 moves over 4 wins give 62.5, stored as 62.
    const auto wins = static_cast<float>(CountUp(stat.GamesWon));
    // The statistics may have been cleared since this deal was counted as played.
    stat.GamesCount = std::max(stat.GamesCount, stat.GamesWon);
    stat.BestStreak = std::max(stat.BestStreak, CountUp(m_Records.Game.LastSuccessionWins));

    stat.AllTime += m_Timer.RoundTime();
    KeepLeast(stat.BestTime, m_Timer.RoundTime());
    stat.AverageTime = stat.AllTime / wins;

    CountUp(stat.AllMoves, m_TurnCount);
    KeepLeast(stat.MinMoves, m_TurnCount);
    stat.AverageMoves = Round(static_cast<float>(stat.AllMoves) / wins);

    // A multiplier of zero means that none applies, and the score is kept instead of being wiped
    // out.
    if (const float multiplier = m_Ports->League.SeasonMultiplier(); multiplier != 0)
        m_ScoreCount = Round(multiplier * static_cast<float>(m_ScoreCount));
    CountUp(stat.AllScore, m_ScoreCount);
    stat.BestScore = std::max(stat.BestScore, m_ScoreCount);
    stat.AverageScore = Round(static_cast<float>(stat.AllScore) / wins);
}

void SolitaireLogic::SetIqScore(float gameTime) {
    auto& random = Random::Instance();
    int& iq = m_Records.Game.IqScore;
    // The upper limits are exclusive: 119 seconds fall in the first band, exactly 120 in the
    // second.
    if (gameTime < 120)
        iq = random.Range(145, 180);
    else if (gameTime < 240)
        iq = random.Range(120, 145);
    else if (gameTime < 360)
        iq = random.Range(100, 120);
    else
        iq = random.Range(84, 100);
}

void SolitaireLogic::GiveReward() {
    const StreakReward* reward = FindReward(Streak());
    if (!reward)
        return;
    AdsData& ads = m_Records.Ads;
    CountUp(ads.AvaliableHints, reward->Hints);
    CountUp(ads.AvaliableShuffle, reward->Shuffles);
    // Or-ed with the present value, so a later reward without NoAds does not take it away.
    ads.NoAds = ads.NoAds || reward->NoAds;
    m_Ports->Tracking.TrackRewardCollect(reward->Cup, reward->Text);
}

bool SolitaireLogic::CanShowRewardPanel() const {
    // The same lookup as in GiveReward, so the panel appears for the lengths that grant something.
    return FindReward(Streak()) != nullptr;
}

void SolitaireLogic::HandleWinAnimationDone() {
    m_Ports->WinStreak.SetVisibility(true);
    m_Ports->Sound.PlayMainMusic();
    m_Ports->WinStreak.UpdateProcessLineAnimated(Streak(), [this] { HandleLineAnimated(); });
}

void SolitaireLogic::HandleLineAnimated() {
    if (!CanShowRewardPanel()) {
        OnWinStreakAnimated(0s);
        return;
    }
    // The reward was already granted by GiveReward; this callback animates the panel and announces
    // the new counts.
    m_Ports->RewardMenu.Init([this] {
        m_Ports->Sound.PlaySound(clip::RewardCollected);
        m_Ports->RewardMenu.Animate();
        OnWinStreakAnimated(2s);
        emit OnShuffleCountChanged(m_Records.Ads.AvaliableShuffle);
        emit OnHintCountChanged(m_Records.Ads.AvaliableHints);
    });
}

Task<> SolitaireLogic::OnWinStreakAnimated(Seconds delay) {
    co_await Delay(delay);
    // Another deal may have been started meanwhile, and must not be taken for the one that was won.
    if (!m_IsWon)
        co_return;
    m_Ports->RateUs.ShowRatePanel(Streak());
    if (m_Ports->Daily.IsDailyChallengeActive())
        m_Ports->Daily.ChallengeGameSuccess();
    HandleWinStreakShown();
}

void SolitaireLogic::HandleWinStreakShown() {
    if (m_Ports->WinStreak.IsStreak())
        m_Ports->Tracking.TrackStreakAchieved(m_DeckRestartCount, Streak(), StreakGoal());
    // OnWin is emitted from the callback for the closed ad, not by this method itself.
    m_Ports->Ads.TryShowAdsPoint(AdsReason::LevelComplete, {.OnInterstitialClosed = [this] { OnWinAnimationShown(); }});
    SetDeckType(DeckType::Levels);
    m_WinMenuShown = true;
    HandleMenuShown();
}

// A player who leaves during the celebration may not come back to the step that records the challenge.
void SolitaireLogic::BookWonChallenge() {
    if (!m_IsWon || !m_Ports->Daily.IsDailyChallengeActive())
        return;
    m_Ports->Daily.ChallengeGameSuccess();
    SetDeckType(DeckType::Levels);
}

void SolitaireLogic::OnWinAnimationShown() {
    const bool isDailyChallengeActive = m_Ports->Daily.IsDailyChallengeActive();
    m_Logger.Information("Win Anim shown");
    emit OnWin(GetRoundResult(isDailyChallengeActive));
}

// Called after SaveStat, so the best values already include this round: a score of 750 that beats
// a best of 700 is returned as both ScoreCount and BestScore.
RoundResult SolitaireLogic::GetRoundResult(bool isDailyChallengeActive) const {
    const UserData& stat = CurrentUserData();
    const IDailyChallenges& daily = m_Ports->Daily;
    return {.BestTime = stat.BestTime,
            .BestTurns = stat.MinMoves,
            .BestScore = stat.BestScore,
            .RoundTime = m_Timer.RoundTime(),
            .TurnCount = m_TurnCount,
            .ScoreCount = m_ScoreCount,
            .IsDailyChallengeActive = isDailyChallengeActive,
            .DailyChallengeActualMonthSuccessChallengesNext = daily.MissionCompleteMonth(),
            .DailyChallengeActualMonthChallengesCount = daily.GetActualMonthChallengesCount(),
            .DailyChallengeDate = daily.GetActualDailyChallengeDate()};
}

} // namespace tavrin::cindra
