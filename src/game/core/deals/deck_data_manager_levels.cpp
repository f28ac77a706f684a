/*
 * Keeps the player's progress through the levels deals and picks the deck id of the next one. Once
 * the result and the counters are updated, the choice goes one of two ways: the fixed map is
 * looked up by level and sublevel, or the adaptive curve moves between the simple, middle and hard
 * maps. Either way the outcome lands in LastDeckId and CurrentCurve. The updates must come first,
 * because the choice reads them.
 */
#include "game/core/deals/deck_data_manager.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/saturating.h"

#include <algorithm>

namespace tavrin::cindra {
namespace {

constexpr int LastAttempt = 3;

} // namespace

void DeckDataManager::UpdateDeckLevel(DeckType type) {
    if (type != DeckType::Levels)
        return;
    ChangeLastGameStatus(true);
    CountUp(m_DeskUserData.PlayerLevel);
    m_DeskUserData.PlayerSubLevel = 0;
    CountUp(m_DeskUserData.SoftPlayerLevel);
    if (IsAdaptive())
        SwitchAdaptiveCurve(true);
    else
        ChooseFixedDeal("Deck level updated", type);
}

void DeckDataManager::UpdateDeckIndex(DeckType type, bool changeSubLevel) {
    if (type == DeckType::Winnable) {
        SetCurrentDeckId(type, NoDeckId);
        return;
    }
    if (changeSubLevel) {
        CountUp(m_DeskUserData.PlayerSubLevel);
        ChangeLastGameStatus(false);
    }
    if (IsAdaptive()) {
        // This runs even when changeSubLevel is false: no result is recorded then, yet the curve
        // is still moved as after a loss.
        CountUp(m_DeskUserData.SoftPlayerLevel);
        SwitchAdaptiveCurve(false);
    } else {
        // A sublevel of 5 is passed on as index 3.
        SetCurrentIndex(std::clamp(m_DeskUserData.PlayerSubLevel, 0, LastAttempt));
        ChooseFixedDeal("Deck index updated", type);
    }
}

// Under the adaptive curve LastDeckId is left alone, since the curve has already chosen it. A
// level or sublevel the fixed map lacks stores NoDeckId.
void DeckDataManager::ValidateDeckId() {
    if (!IsAdaptive())
        m_DeskUserData.LastDeckId = m_Levels.GetDeckId(m_DeskUserData.PlayerLevel, m_DeskUserData.PlayerSubLevel);
}

void DeckDataManager::ChooseFixedDeal(std::string_view change, DeckType type) {
    m_GameUserData.CurrentCurve = CurrentCurve::Null;
    ValidateDeckId();
    m_Logger.Information("{Change} current id : {DeckId} deck level : {Level} deck index : {Index} deck type : {Type}",
                         change, m_DeskUserData.LastDeckId, m_DeskUserData.PlayerLevel, m_DeskUserData.PlayerSubLevel,
                         type);
}

void DeckDataManager::ChangeLastGameStatus(bool isWin) {
    auto& results = m_LastGames.LastGames;
    results.push_back(isWin);
    // Drops from the front, where the oldest results are. It also copes with a lowered AmountWins:
    // with 11 results and a limit of 5, the first 6 go at once.
    if (std::ssize(results) > m_Settings.AmountWins)
        results.erase(results.begin(), results.end() - m_Settings.AmountWins);
    m_GameUserData.LastGameDataWrapper = m_LastGames.ToJson();
}

float DeckDataManager::GetWinProbability() const {
    const auto wins = std::ranges::count(m_LastGames.LastGames, true);
    m_Logger.Information("from {AmountWins} last game, user win {Wins}", m_Settings.AmountWins, wins);
    // The divisor is AmountWins, not the number of results held, so 6 wins among 8 results with
    // AmountWins 10 give 0.6.
    return static_cast<float>(wins) / static_cast<float>(m_Settings.AmountWins);
}

void DeckDataManager::SwitchAdaptiveCurve(bool isWin) {
    using enum CurrentCurve;
    // The shuffle count must still be that of the finished deal here. With a limit of 2, two
    // shuffles are clean and three are not.
    const bool isClean = m_GameUserData.UsedShuffleInCurrentGame <= m_Settings.ShuffleLimit;
    switch (m_GameUserData.CurrentCurve) {
    case Null:
    case Simple:
        if (isWin && !isClean)
            return ChangeAdaptiveCurve(Simple, "still at simple levels");
        // A loss comes here too, so a player with 8 wins in the last 10 can rise to middle right
        // after losing. Null, left by a fixed deal, starts out like Simple.
        return ValidateSimpleLevel();
    case Middle:
        if (!isWin)
            return ChangeAdaptiveCurve(Simple, "loose game and downgrade from middle to simple");
        if (!isClean)
            return ChangeAdaptiveCurve(Simple, "downgrade from middle to simple");
        return ChangeAdaptiveCurve(Hard, "upgrade from middle to hard");
    case Hard:
        if (!isWin)
            return ChangeAdaptiveCurve(Middle, "loose game and downgrade from hard to middle");
        if (!isClean)
            return ChangeAdaptiveCurve(Middle, "downgrade from hard to middle");
        return ChangeAdaptiveCurve(Hard, "stay on hard");
    }
}

void DeckDataManager::ValidateSimpleLevel() {
    // With AmountWins 10, a total of 10 still takes the walk below and 11 is the first to be
    // judged by the ratio.
    if (m_GameUserData.TotalGamePlayed > m_Settings.AmountWins) {
        const float winProbability = GetWinProbability();
        m_Logger.Information("winProbability = {WinProbability}", winProbability);
        if (winProbability >= m_Settings.WinnablePercentage)
            return ChangeAdaptiveCurve(CurrentCurve::Middle, "upgrade from simple to middle");
        return ChangeAdaptiveCurve(CurrentCurve::Simple, "still at simple levels");
    }

    // Too few deals to judge by: a new player walks the easiest levels in order.
    m_Logger.Information("soft adaptation");
    // The callers have already counted the level up, so it wraps before the lookup: with a limit
    // of 10 the walk goes from level 9 back to 0.
    if (m_DeskUserData.SoftPlayerLevel >= m_Settings.SoftAdaptationLimit)
        m_DeskUserData.SoftPlayerLevel = 0;
    m_DeskUserData.LastDeckId = m_LevelsSimple.GetDeckId(m_DeskUserData.SoftPlayerLevel);
    m_GameUserData.CurrentCurve = CurrentCurve::Simple;
}

void DeckDataManager::ChangeAdaptiveCurve(CurrentCurve targetCurve, std::string_view reason) {
    m_Logger.Information(reason);
    // Any curve other than Hard and Middle draws from the simple map.
    const Levels& levelSource = targetCurve == CurrentCurve::Hard     ? m_LevelsHard
                                : targetCurve == CurrentCurve::Middle ? m_LevelsMiddle
                                                                      : m_LevelsSimple;
    m_GameUserData.CurrentCurve = targetCurve;
    m_DeskUserData.LastDeckId = levelSource.GetRandomDeckId();
}

} // namespace tavrin::cindra
