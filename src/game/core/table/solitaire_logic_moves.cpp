/*
 * Turns taps, drags and stock turns into moves and applies them. TryToMakeMove and TurnStock
 * choose from m_PossibleMoves, the list that CalculatePossibleMovesAsync rebuilds for the new
 * position, and pass the choice to MakeMove. MakeMove changes m_GameState at once, stores the move
 * with its points in m_OldMoves and sets the piles travelling. AfterCardMoved runs when they have
 * settled, ends the busy state and looks for a win, so in between the data is ahead of what the
 * table shows. GetMove reads the same list to pick one move above a given priority.
 */
#include "game/core/records/saturating.h"
#include "game/core/rules/hint_manager.h"
#include "game/core/table/game_time_controller.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/table/table_ports.h"
#include "game/core/table/table_records.h"
#include "game/core/views/card.h"
#include "game/core/views/move_sound_controller.h"
#include "game/core/views/table_view.h"

#include <fmt/format.h>

namespace tavrin::cindra {
namespace {

constexpr int LongestCardStreak = 5;
constexpr int DrawThreeRecyclePoints = -20;

// Points come from a remote table and from the saved game, so their sums and products may be anything.
int Saturate(std::int64_t value, int lowest = -std::numeric_limits<int>::max()) {
    return static_cast<int>(std::clamp<std::int64_t>(value, lowest, std::numeric_limits<int>::max()));
}

std::vector<hint::Move> Select(const std::vector<hint::Move>& moves, auto accepts) {
    std::vector<hint::Move> selected;
    std::ranges::copy_if(moves, std::back_inserter(selected), accepts);
    return selected;
}

std::optional<hint::Move> First(const std::vector<hint::Move>& moves, auto accepts) {
    const auto found = std::ranges::find_if(moves, accepts);
    return found == moves.end() ? std::nullopt : std::optional(*found);
}

} // namespace

using hint::CardsContainer;
using hint::Move;

// With a target, looks for the listed move of this card to that container; without one, lets
// PreferHinted choose. Returns false, with the position unchanged, if input is refused or no
// listed move fits.
bool SolitaireLogic::TryToMakeMove(Card& card, const CardsContainerController* target) {
    if (!AcceptsInput()) {
        m_CardLogger.Information("{Card} is dragging", card.Name());
        return false;
    }
    const auto candidates = Select(m_PossibleMoves, [&](const Move& move) {
        // Moves into the stock are left to TurnStock, so handling a card cannot turn the waste
        // back.
        return move.ActionCard == card.Info() && move.Target != CardsContainer::Stock;
    });
    std::string targets;
    for (const Move& move : candidates)
        targets += fmt::format(" target = {} , ", ToString(move.Target));
    m_CardLogger.Information("posible moves for {0}  = {{{1}}}", card.Name(), targets);

    const auto move = target ? First(candidates, [&](const Move& each) { return each.Target == target->Container(); })
                             : PreferHinted(candidates);
    if (move)
        MakeMove(*move);
    return move.has_value();
}

std::optional<Move> SolitaireLogic::PreferHinted(const std::vector<Move>& candidates) const {
    // Must come first, because the argument of value_or is evaluated even when a hinted move is
    // found, and front() on an empty vector is undefined.
    if (candidates.empty())
        return std::nullopt;
    // An empty m_LastHintMove equals no move, so without a hint the first candidate in list order
    // is taken.
    return First(candidates, [this](const Move& move) { return move == m_LastHintMove; }).value_or(candidates.front());
}

void SolitaireLogic::InvalidMove() {
    // A refused move has not touched m_GameState, so laying the piles out from it again puts the
    // card back.
    m_Table.UpdateContainers(*m_GameState, {.ForceMove = true});
    m_Ports->Sound.PlaySound(clip::InvalidMove);
}

void SolitaireLogic::BeginDrag(Card& card) {
    if (const CardsContainer key = m_GameState->GetCardContainerKey(card.Info()); IsPlaceContainer(key)) {
        const hint::Pile& column = m_GameState->GetCardsContainer(key);
        // Cards lying on the grabbed one travel with it: in a column of 9, 8, 7, grabbing the 8
        // makes the 7 follow. The search cannot fail, as this column was looked up by the same
        // card.
        for (auto above = std::ranges::find(column, card.Info()) + 1; above != column.end(); ++above)
            m_Table.GetCard(above->CardType).Follow(card);
    }
    m_Ports->Sound.PlaySound(clip::CardTouch);
}

void SolitaireLogic::TurnStock() {
    if (!AcceptsInput() || !HasDeckCards())
        return;
    TrackMove(&ITrackingManager::TrackMoveDeck);
    const auto candidates = Select(m_PossibleMoves, [](const Move& move) { return IsDeckContainer(move.Target); });
    if (const auto move = PreferHinted(candidates))
        MakeMove(*move);
}

bool SolitaireLogic::HasDeckCards() const {
    return !m_GameState->GetCardsContainer(CardsContainer::Stock).empty() ||
           !m_GameState->GetCardsContainer(CardsContainer::Waste).empty();
}

// Taken by value, since CalculatePossibleMovesAsync replaces m_PossibleMoves below while the move
// is still needed.
void SolitaireLogic::MakeMove(Move move) {
    GameUserData& game = m_Records.Game;
    const bool isDeckMove = IsDeckContainer(move.Target);
    const bool isHomeMove = IsHomeContainer(move.Target);
    // Stopped here and started again at the end, so the wait for an automatic hint is counted from
    // the latest move.
    m_AutoHint.Stop();
    if (move.ActionCardContainerKey == CardsContainer::Waste)
        TrackMove(&ITrackingManager::TrackMoveCardFromDeck);
    if (!isDeckMove)
        TrackMove(isHomeMove ? &ITrackingManager::TrackMoveCardToDeck : &ITrackingManager::TrackMoveCardToCard);

    // Passing a card between foundations does not lengthen the run; like a stock turn or a move to
    // a column, it sets the run to zero. Seven cards sent home in a row count 1, 2, 3, 4, 5, 5, 5.
    const bool extendsStreak = isHomeMove && !IsHomeContainer(move.ActionCardContainerKey);
    m_CardStreakCount = extendsStreak ? std::min(m_CardStreakCount + 1, LongestCardStreak) : 0;
    const int points = CalculateAdditionalScore(move, m_CardStreakCount);
    m_GameState->MakeMove(move);
    // The points are kept with the move because they depend on the run at this moment, which the
    // move itself does not record.
    m_OldMoves.push_back({move, points});
    game.LastMove = move;

    // A card that changes its pile always travels, so the rest of this is done before the piles settle.
    SetBusy(true);
    m_Table.UpdateContainers(*m_GameState, {.HasFlipDelay = !isDeckMove},
                             [this, isDeckMove, isHomeMove] { AfterCardMoved(isDeckMove, isHomeMove); });

    // Until the first hint has been offered, each such move restarts the ten-second wait of
    // ShowHintTutorial. This has to precede CalculatePossibleMovesAsync, which may start the
    // shuffle tutorial that the kill would otherwise stop.
    if (game.TutorialShown && !game.FirstHint && !m_GameState->IsAutoWinPossible()) {
        KillTutorialHintAndShuffle();
        m_HintTutorial = ShowHintTutorial();
    }
    CalculatePossibleMovesAsync();
    if (!game.AutoComplete)
        PlayMoveFeedback(move.Target);
    HandleClick();
    // Turning the waste back into the stock is not counted as a turn.
    if (move.Target != CardsContainer::Stock)
        AddTurn(1);
    AddScore(points);
    emit OnMove(GetRoundState());
    if (game.TutorialShown && m_Records.Options.AutoHint && game.FirstHint)
        m_AutoHint = ShowAutoHint();
}

void SolitaireLogic::TrackMove(MoveEvent event) {
    (m_Ports->Tracking.*event)(m_DeckRestartCount, DeckTime(), m_Records.Game.AutoComplete, Streak(), StreakGoal(),
                               m_Ports->Daily.Repeat());
}

void SolitaireLogic::PlayMoveFeedback(CardsContainer target) {
    const bool isHomeMove = IsHomeContainer(target);
    m_Ports->Vibration.HandleGameMove(isHomeMove);
    m_MoveSound.PlayMoveSound(isHomeMove);
    if (!isHomeMove)
        m_Ports->Sound.PlaySound(IsDeckContainer(target) ? clip::StockTurn : clip::CardSlide);
}

void SolitaireLogic::HandleClick() {
    // The exchange yields the old value, so a deal enters GamesCount with its first move. A
    // resumed deal is already running and is not counted again, yet its first move still passes
    // the m_FirstTurn test below and counts as a deck started in this session.
    if (!std::exchange(m_GameRunning, true))
        CountUp(CurrentUserData().GamesCount);
    m_Timer.Step();
    if (!std::exchange(m_FirstTurn, false))
        return;
    m_Ports->Tracking.SetStartedDeckBySession(++m_DecksStartedBySession);
    CountUp(m_Records.Game.TotalStartedDesk);
    m_Ports->Tracking.TrackFirstTurn(Streak(), StreakGoal());
    emit OnStart(GetRoundState());
}

void SolitaireLogic::AfterCardMoved(bool isDeckMove, bool isHomeMove) {
    if (m_TurnCount == 3 && CountUp(m_Records.Game.TotalGamePlayedWithTreeMoves) == 10 && IsInstallDay()) {
        m_Ports->Marketing.TrackEvent("10_decks_3_moves_start");
        m_Ports->Tracking.TrackTenPlayedGamesWithThreeMoves();
    }
    SetBusy(false);
    emit OnCardMoved();
    m_Ports->WinStreak.SetVisibility(false);
    if (m_Records.Game.AutoComplete)
        return;
    CheckWinState();
    if (!isDeckMove && !isHomeMove)
        m_Ports->Sound.PlaySound(clip::CardTouch);
}

void SolitaireLogic::CalculatePossibleMovesAsync() {
    // During a deal the list is left alone; DealCards calls again once it has lowered the flag.
    if (m_IsDealing || IsGameComplete())
        return;
    // The hint belonged to the previous position and must not steer PreferHinted in this one.
    m_LastHintMove.reset();
    m_PossibleMoves = hint::HintManager::GetValidMoves(*m_GameState, true);
    if (!IfHintAvaible() && !m_GameState->IsAutoWinPossible())
        HandleNoUsefulMove();
    emit OnHintCalculated(!IsNoHints());
}

void SolitaireLogic::HandleNoUsefulMove() {
    // The first dead end on record starts the delayed shuffle tutorial; from the second on,
    // OnNoHint is emitted at once.
    if (std::exchange(m_Records.Game.FirstShuffle, true)) {
        emit OnNoHint(true);
        return;
    }
    KillTutorialHintAndShuffle();
    m_ShuffleTutorial = ShowShuffleTutorial();
}

std::optional<Move> SolitaireLogic::GetMove(int minPriority, const std::optional<Move>& invalidMove) const {
    const auto candidates = Select(m_PossibleMoves, [&](const Move& move) { return move.Priority > minPriority; });
    // A different card is preferred to invalidMove, then a different move of the same card. With a
    // single candidate invalidMove is ignored, so that move may be returned again.
    if (candidates.size() > 1 && invalidMove) {
        if (auto other =
                First(candidates, [&](const Move& move) { return move.ActionCard != invalidMove->ActionCard; }))
            return other;
        if (auto other = First(candidates, [&](const Move& move) { return move != invalidMove; }))
            return other;
    }

    // A card that has just left a foundation is not sent straight back.
    const auto& last = m_Records.Game.LastMove;
    const bool leftHome = last && last->ActionCard && IsHomeContainer(last->ActionCardContainerKey);
    return First(candidates, [&](const Move& move) { return !leftHome || move.ActionCard != last->ActionCard; });
}

int SolitaireLogic::CalculateAdditionalScore(const Move& move, int cardStreak) const {
    const CardsContainer source = move.ActionCardContainerKey;
    // Tested first, as the stock has its own price: the table's value when one card is turned at a
    // time, a fixed one otherwise.
    if (move.Target == CardsContainer::Stock)
        return m_GameState->ClickCardsStep() == 1 ? m_ScoreData.Flip_Stock : DrawThreeRecyclePoints;
    if (IsHomeContainer(move.Target) && !IsHomeContainer(source))
        return Saturate(std::int64_t{m_ScoreData.Card_to_Foundation} * m_ScoreData.Multiplier(cardStreak));
    if (IsPlaceContainer(move.Target) && IsDeckContainer(source))
        return m_ScoreData.Card_from_Stock_to_Tableau;
    if (IsPlaceContainer(move.Target) && IsHomeContainer(source))
        return m_ScoreData.Card_from_Foundation;
    // Moves between columns, between foundations or from stock to waste neither earn nor cost
    // points.
    return 0;
}

void SolitaireLogic::AddScore(int value) {
    // The total stops at zero: 15 points and a charge of 20 leave 0, not -5.
    m_ScoreCount = Saturate(std::int64_t{m_ScoreCount} + value, 0);
    emit OnMove(GetRoundState());
}

void SolitaireLogic::AddTurn(int value) {
    m_TurnCount = Saturate(std::int64_t{m_TurnCount} + value, 0);
}

} // namespace tavrin::cindra
