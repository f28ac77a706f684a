/*
 * Gives the player hints, undo and shuffles, and asks for a rewarded ad when hints or shuffles
 * have run out. Hint, TryHint, UndoLastMove and TryShuffle act only while AcceptsInput holds.
 * Hints turn on m_LastHintMove, which GetCurrentHint advances and ParseHint translates into the
 * items to highlight. A shuffle is a coroutine that keeps m_IsReshuffling set while the state is
 * redealt and the table follows, and a rewarded ad can lead straight into one. Undo takes moves
 * off m_OldMoves and counts towards an ad of its own.
 */
#include "engine/random.h"
#include "game/core/records/saturating.h"
#include "game/core/table/game_time_controller.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/table/table_ports.h"
#include "game/core/table/table_records.h"
#include "game/core/views/card.h"
#include "game/core/views/move_sound_controller.h"
#include "game/core/views/place_controller.h"
#include "game/core/views/shuffle_animation.h"
#include "game/core/views/table_view.h"

#include <QScopeGuard>

namespace tavrin::cindra {
namespace {

std::optional<int> FirstNumber(const std::vector<std::string>& texts) {
    bool isNumber = false;
    // Only the first text counts, and all of it must be a number: "3" gives 3, while "3 hints" or
    // an empty list gives nothing. Negative numbers pass, so callers compare with zero where it
    // matters.
    const int number = texts.empty() ? 0 : QString::fromStdString(texts.front()).toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

using hint::CardsContainer;

bool SolitaireLogic::IsNoHints() const {
    return std::ranges::none_of(m_PossibleMoves, &hint::Move::IsUseful);
}

bool SolitaireLogic::IfHintAvaible() const {
    // Asks just as GetCurrentHint does but stores nothing, so checking does not move on to the
    // next hint. The last hinted move still counts if it is the only one.
    return GetMove(0, m_LastHintMove).has_value();
}

// Asked again without a move in between, it points at another move if there is one.
std::optional<SolitaireLogic::HintViews> SolitaireLogic::GetCurrentHint() {
    // With two moves of different cards to choose from, repeated calls alternate between them.
    // When no move is found this becomes empty, and the next search excludes nothing.
    m_LastHintMove = GetMove(0, m_LastHintMove);
    return ParseHint();
}

std::optional<SolitaireLogic::HintViews> SolitaireLogic::ParseHint() const {
    if (!m_LastHintMove)
        return std::nullopt;
    const hint::Move& move = *m_LastHintMove;
    // A stock move has no target to highlight, so Target stays null and ShowHint skips it.
    if (IsDeckContainer(move.Target))
        return HintViews{.Action = &m_Table.GetPile(CardsContainer::Stock)};

    CardsContainerController& target = m_Table.GetPile(move.Target);
    // An empty pile is highlighted itself, otherwise its last card. The cast gives both branches
    // the same pointer type.
    return HintViews{.Action = &m_Table.GetCard(move.ActionCard->CardType),
                     .Target = target.Cards().empty() ? static_cast<TableItem*>(&target) : target.Cards().back()};
}

void SolitaireLogic::ShowHint(const HintViews& views) {
    // Ends the earlier highlights first, so that two hints never show at once.
    m_Table.EndHints();
    emit views.Action->hinted(false);
    if (views.Target)
        emit views.Target->hinted(true);
}

void SolitaireLogic::Hint() {
    if (!AcceptsInput())
        return;
    const auto views = GetCurrentHint();
    // After TryHint this reports the count already reduced by the hint being shown; a direct call
    // to Hint leaves the count alone.
    m_Ports->Tracking.TrackGameHelp(views.has_value(), m_Records.Ads.AvaliableHints, m_Records.Ads.IsFreeHints);
    if (views)
        ShowHint(*views);
}

void SolitaireLogic::ShowLastHint() {
    if (const auto views = ParseHint())
        ShowHint(*views);
}

std::optional<HintDescription> SolitaireLogic::FreeHint() {
    if (!GetCurrentHint())
        return std::nullopt;
    const CardsContainer target = m_LastHintMove->Target;
    if (IsDeckContainer(target))
        return HintDescription{.IsDraw = true};
    const hint::Pile& pile = m_GameState->GetCardsContainer(target);
    // Both flags can be true: a move to an empty foundation is IsHome and IsFoundation, and has no
    // TargetCardType.
    return HintDescription{.IsHome = IsHomeContainer(target),
                           .IsFoundation = pile.empty(),
                           .TargetCardType = pile.empty() ? std::nullopt : std::optional(pile.back().CardType)};
}

void SolitaireLogic::TryHint() {
    if (!AcceptsInput())
        return;
    m_Records.Game.FirstHint = true;
    KillTutorialHintAndShuffle();
    // Checked before the count, so neither a hint nor an ad is spent when there is nothing to
    // show. If the deal can already finish by itself, the player is not told that hints are
    // missing.
    if (!IfHintAvaible()) {
        if (!m_GameState->IsAutoWinPossible())
            emit OnNoHint(true);
    } else if (m_Records.Ads.AvaliableHints > 0) {
        emit OnHintCountChanged(--m_Records.Ads.AvaliableHints);
        Hint();
    } else {
        RequestHintAd();
    }
}

void SolitaireLogic::RequestHintAd() {
    const auto onFailed = [this] {
        m_Ports->Screen.DisableHintLoading();
        m_Ports->Screen.ShowMissedAds(AdsTrigger::Hint);
    };
    // Set before the ad is requested, so that a callback arriving at once is not overwritten.
    // GetRoundState reports it as ReshuffleLoading, for hint ads too.
    m_IsRewardLoading = true;
    emit OnAdsLoading(AdsTrigger::Hint, true);
    m_Ports->Tracking.TrackGameHelpAds();
    m_Ports->Ads.TryShowAdsPoint(AdsReason::GetHelpHint,
                                 {.OnAdsFailed = onFailed,
                                  .OnComplete = std::bind_front(&SolitaireLogic::OnHintAdsClosed, this),
                                  .OnRewarded = std::bind_front(&SolitaireLogic::OnHintAdsCallback, this)});
}

void SolitaireLogic::OnHintAdsCallback(const std::vector<std::string>& reward) {
    // Done before the reward is read, so the loading display also ends when the reward is
    // unreadable.
    m_Ports->Screen.DisableHintLoading();
    if (const auto hints = ReadReward(reward)) {
        m_Records.Ads.IsFreeHints = false;
        // The reward replaces the count instead of adding to it. No hint is shown yet; the player
        // has to ask again.
        m_Records.Ads.AvaliableHints = *hints;
        emit OnHintCountChanged(*hints);
    }
}

void SolitaireLogic::OnHintAdsClosed() {
    m_IsRewardLoading = false;
    m_Ports->Screen.DisableHintLoading();
    emit OnAdsLoading(AdsTrigger::Hint, false);
}

std::optional<int> SolitaireLogic::ReadReward(const std::vector<std::string>& reward) const {
    const auto count = FirstNumber(reward);
    if (!count)
        m_Logger.Warning("Reward is empty");
    return count;
}

void SolitaireLogic::UndoLastMove() {
    if (!AcceptsInput())
        return;
    KillTutorialHintAndShuffle();
    if (m_OldMoves.empty())
        return;
    ++m_UndoCounter;
    ++m_TotalSessionUndo;
    const auto [move, points] = m_OldMoves.back();
    m_OldMoves.pop_back();
    m_GameState->UndoMove(move);
    // With no moves left to take back, the records must not keep a last move either.
    if (m_OldMoves.empty())
        m_Records.Game.LastMove.reset();
    m_Table.UpdateContainers(*m_GameState);

    // An undo costs a turn instead of giving one back.
    AddTurn(1);
    // Only gains are taken back: undoing a move that earned 10 passes -10, while a move that lost
    // points returns nothing.
    if (points > 0)
        AddScore(-points);
    m_Ports->Sound.PlaySound(IsDeckContainer(move.Target) ? clip::StockTurn : clip::CardSlide);
    m_CardStreakCount = 0;
    m_MoveSound.Undo();
    emit OnUndo(GetRoundState());
    CalculatePossibleMovesAsync();
    m_Ports->Tracking.TrackMoveCancel(m_DeckRestartCount, DeckTime(), m_Records.Game.AutoComplete, Streak(),
                                      StreakGoal(), m_Ports->Daily.Repeat(), UndosLeftBeforeAd(), true,
                                      m_TotalSessionUndo);
    // Comes after the tracking because it may zero m_UndoCounter. With a limit of 5, the fifth
    // undo reports 0 left; after the reset it would report 5.
    TryShowUndoAd();
}

int SolitaireLogic::UndosLeftBeforeAd() const {
    const AdsPoint* moment = m_Ports->Ads.GetAdsPoint(AdsReason::MoveUndo);
    const int undosBeforeAd = moment ? FirstNumber(moment->Compare).value_or(0) : 0;
    // Taking the larger value first keeps the result from going below zero: a limit of 5 gives 2
    // after three undos and 0 after seven.
    return std::max(undosBeforeAd, m_UndoCounter) - m_UndoCounter;
}

void SolitaireLogic::TryShowUndoAd() {
    const AdsPoint* moment = m_Ports->Ads.GetAdsPoint(AdsReason::MoveUndo);
    if (!moment || !moment->Active)
        return;
    const auto undosBeforeAd = FirstNumber(moment->Compare);
    if (!undosBeforeAd) {
        m_Logger.Warning("Compare is empty");
    } else if (m_UndoCounter >= *undosBeforeAd) {
        m_Ports->Ads.TryShowAdsPoint(AdsReason::MoveUndo);
        // Starts over whether or not an ad appeared. While the point is inactive the counter keeps
        // growing, so the first undo after it turns active can reach the limit at once.
        m_UndoCounter = 0;
    }
}

void SolitaireLogic::TryShuffle() {
    if (!AcceptsInput())
        return;
    m_Records.Game.FirstShuffle = true;
    KillTutorialHintAndShuffle();
    if (m_Records.Ads.AvaliableShuffle <= 0) {
        RequestShuffleAd();
        return;
    }
    emit OnShuffleCountChanged(--m_Records.Ads.AvaliableShuffle);
    m_Reshuffling = ReshuffleAnimated();
    AddScore(m_ScoreData.Shuffle);
}

void SolitaireLogic::RequestShuffleAd() {
    m_IsRewardLoading = true;
    SetShuffleInteractable(false);
    m_Ports->Ads.TryShowAdsPoint(AdsReason::GetShuffle,
                                 {.OnAdsFailed = [this] { m_Ports->Screen.ShowMissedAds(AdsTrigger::Shuffle); },
                                  .OnComplete = std::bind_front(&SolitaireLogic::OnShuffleAdsClosed, this),
                                  .OnRewarded = std::bind_front(&SolitaireLogic::OnShuffleAdsCallback, this)});
    m_Ports->Tracking.TrackShuffleAds(m_ShuffleReason);
}

void SolitaireLogic::OnShuffleAdsCallback(const std::vector<std::string>& reward) {
    const auto shuffles = ReadReward(reward);
    if (!shuffles)
        return;
    m_Records.Ads.IsFreeShuffle = false;
    m_Records.Ads.AvaliableShuffle = *shuffles;
    emit OnShuffleCountChanged(*shuffles);
    // Without this check, a reward of zero would make TryShuffle request another ad. TryShuffle
    // tests AcceptsInput again, so if the table is busy the shuffles stay credited for later.
    if (*shuffles > 0)
        TryShuffle();
}

void SolitaireLogic::OnShuffleAdsClosed() {
    m_IsRewardLoading = false;
    // The reward may have started a shuffle already, which then enables the button itself when it
    // ends.
    SetShuffleInteractable(!m_IsReshuffling);
}

void SolitaireLogic::SetShuffleInteractable(bool interactable) {
    m_IsShuffleInteractable = interactable;
    emit shuffleInteractableChanged();
}

Task<> SolitaireLogic::ReshuffleAnimated() {
    SetShuffleInteractable(false);
    CountUp(m_Records.Game.UsedShuffleInCurrentGame);
    m_Table.SetBlocked(true);
    m_Table.EndHints();
    m_IsReshuffling = true;
    emit OnShuffle(GetRoundState());

    const hint::Pile& waste = m_GameState->GetCardsContainer(CardsContainer::Waste);
    if (!waste.empty()) {
        // Turns the stock until its recycle empties the waste, so the shuffle starts with no card
        // there. The loop ends only because waste refers to the state's own pile and follows each
        // move.
        while (!waste.empty())
            m_GameState->MakeMove(m_GameState->GetTurnStockMove());
        m_Table.UpdateContainers(*m_GameState);
        co_await Delay(ShuffleAnimationTime / 4);
    }
    m_Ports->Sound.PlaySound(clip::Shuffle);
    const Action redeal = [this] { Reshuffle(); };
    // The animation belongs to the table, so it would outlive a stopped shuffle.
    Task<> animation = AnimateShuffle(m_Table, redeal);
    const auto stopAnimation = qScopeGuard([animation]() mutable { animation.Stop(); });
    co_await animation;

    m_Table.UpdateContainers(*m_GameState, {.ChangeMovingParent = false});
    // A shuffle stopped earlier never gets here, so whoever stops it must also clear the flag,
    // unblock the table and enable the button.
    m_IsReshuffling = false;
    m_Table.SetBlocked(false);
    SetShuffleInteractable(true);
}

void SolitaireLogic::Reshuffle() {
    const AdsData& ads = m_Records.Ads;
    // The exchange puts the reason back to GameBoard, so a special reason applies to one shuffle
    // only.
    m_Ports->Tracking.TrackShuffleDeck(m_DeckRestartCount, m_ShuffleRewardCount, ads.AvaliableShuffle,
                                       std::exchange(m_ShuffleReason, ShuffleReason::GameBoard), ads.IsFreeShuffle);
    m_GameState->Reshuffle([](int min, int max) { return Random::Instance().Range(min, max); });
    // The last move and the possible moves belong to the old layout, so both are renewed once the
    // state has changed.
    m_Records.Game.LastMove.reset();
    CalculatePossibleMovesAsync();
    // Until this loop runs, the table still holds the old layout while the state has the new one.
    for (PlaceController* place : m_Table.GetPlaceControllers()) {
        const hint::Pile& cards = m_GameState->GetCardsContainer(place->Container());
        place->UpdateCardsData(m_Table.GetCards(cards), cards);
    }
}

} // namespace tavrin::cindra
