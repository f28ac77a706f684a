/*
 * Finds the legal moves of a position and rates them by what they gain. GetCardMoves tries the
 * playing cards against the containers, GetMovePriority rates each legal pair by its source and
 * target, and GetDeckMove supplies the stock tap. If asked, and if little is useful, GetMoves also
 * plays the moves without gain on a copy to see what they open up. GetValidMoves sorts the
 * outcome.
 */
#include "game/core/rules/hint_manager.h"

#include <algorithm>

namespace tavrin::cindra::hint {
namespace {

namespace priority {
constexpr int UncoverToHome = 6;
constexpr int FromPlace = 5; // to a home, or so that a card is uncovered or a place emptied
constexpr int WasteToHome = 4;
constexpr int WasteToPlace = 3;
constexpr int Preparing = 1; // gains nothing yet, but leads to a move that does
constexpr int Idle = 0;
constexpr int Pointless = -1;
} // namespace priority

int GetPlaceMovePriority(const CardInfo& card, CardsContainer target, const GameState& state) {
    const bool uncovers = state.IsNextCardFaceDown(card);
    if (IsHomeContainer(target))
        return uncovers ? priority::UncoverToHome : priority::FromPlace;
    if (uncovers)
        return priority::FromPlace;
    // A king goes only to an empty place, so when it uncovers nothing the move gains nothing and
    // ranks below the idle ones.
    if (card.Value() == KingValue)
        return priority::Pointless;
    return state.IsFirstPlaceCard(card) && state.HasMeaningEmptyPlace() ? priority::FromPlace : priority::Idle;
}

void AppendMoves(const CardInfo& card, const GameState& state, std::vector<Move>& moves) {
    for (const CardsContainer target : AllContainers)
        if (state.CanMakeMove(card, target))
            moves.emplace_back(card, target, state).Priority = HintManager::GetMovePriority(card, target, state);
}

std::vector<Move> GetCardMoves(const GameState& state) {
    std::vector<Move> moves;
    for (const CardInfo& card : state.PlayingCards())
        AppendMoves(card, state, moves);
    return moves;
}

bool WouldFitOnceTurned(const CardInfo& card, const GameState& state) {
    // CanMakeMove refuses face-down cards, so the card is tried as if it were already face up.
    const CardInfo turned(card.CardType, false, true);
    return std::ranges::any_of(AllContainers, [&](CardsContainer target) {
        return !IsDeckContainer(target) && state.CanMakeMove(turned, target);
    });
}

// Makes useful each move after which a card can gain something that cannot do so now.
void PromotePreparingMoves(std::vector<Move>& moves, const GameState& state) {
    // GetMoves comes here with at most one useful move, so the first one found is the only one.
    // Its card is left out of the search below, because that gain is open already.
    const auto useful = std::ranges::find_if(moves, &Move::IsUseful);
    const auto usefulCard = useful == moves.end() ? std::nullopt : useful->ActionCard;

    // One copy serves all trials, so each move has to be undone before the next is tried.
    GameState trial = state.Copy();
    for (Move& move : moves) {
        if (move.IsUseful())
            continue;
        const auto isNewGain = [&](const Move& next) {
            // A follow-up counts from WasteToPlace upwards. Moving the same card again does not
            // count, as the first move then opened nothing for another card.
            return next.Priority > priority::Preparing && next.ActionCard != move.ActionCard &&
                   next.ActionCard != usefulCard;
        };
        trial.MakeMove(move);
        if (std::ranges::any_of(GetCardMoves(trial), isNewGain))
            move.Priority = priority::Preparing;
        trial.UndoMove(move);
    }
}

} // namespace

std::vector<Move> HintManager::GetValidMoves(const GameState& gameState, bool checkStrangeMoves) {
    auto moves = GetMoves(gameState, checkStrangeMoves);
    std::ranges::stable_sort(moves, std::greater{}, &Move::Priority);
    return moves;
}

std::vector<Move> HintManager::GetMoves(const GameState& gameState, bool checkStrangeMoves) {
    auto moves = GetCardMoves(gameState);
    moves.push_back(GetDeckMove(gameState));
    // The stock tap is counted too, so a position where it is the only useful move is still
    // searched.
    if (checkStrangeMoves && std::ranges::count_if(moves, &Move::IsUseful) <= 1)
        PromotePreparingMoves(moves, gameState);
    return moves;
}

std::vector<Move> HintManager::GetMovesByCard(const CardInfo& card, const GameState& gameState) {
    std::vector<Move> moves;
    AppendMoves(card, gameState, moves);
    return moves;
}

Move HintManager::GetDeckMove(const GameState& gameState) {
    const auto isWorthTurningTo = [&](const CardInfo& card) {
        // A card that is face up and playable already has its own moves in the list, so it is no
        // reason to turn the stock.
        const bool isInPlay = card.IsPlayable && !card.IsFaceDown;
        return !isInPlay && WouldFitOnceTurned(card, gameState);
    };
    Move move = gameState.GetTurnStockMove();
    // The tap never rates above Preparing, which keeps it behind every move that gains something
    // at once.
    move.Priority = std::ranges::any_of(gameState.DeckPossibleCards(), isWorthTurningTo) ? priority::Preparing
                                                                                         : priority::Pointless;
    return move;
}

int HintManager::GetMovePriority(const CardInfo& card, CardsContainer target, const GameState& gameState) {
    const CardsContainer source = gameState.GetCardContainerKey(card);
    if (IsPlaceContainer(source))
        return GetPlaceMovePriority(card, target, gameState);
    // Taking a card back from a home is legal but gains nothing by itself; PromotePreparingMoves
    // can still raise it.
    if (IsHomeContainer(source))
        return priority::Idle;
    if (IsDeckContainer(source) && IsHomeContainer(target))
        return priority::WasteToHome;
    if (IsDeckContainer(source) && IsPlaceContainer(target))
        return priority::WasteToPlace;
    // This covers deck cards that stay in the deck, such as the next stock card going to the
    // waste. GetDeckMove rates the tap itself.
    return priority::Pointless;
}

std::vector<CardInfo> HintManager::GetPlayingCards(const Pile& stock, const Pile& waste,
                                                   std::span<const Pile> homesCards,
                                                   std::span<const Pile> placesCards) {
    // The list runs from the stock through the waste and the homes to the places, each pile from
    // bottom to top.
    std::vector<CardInfo> cards = stock;
    const auto append = [&](const Pile& pile) { cards.insert(cards.end(), pile.begin(), pile.end()); };
    append(waste);
    std::ranges::for_each(homesCards, append);
    std::ranges::for_each(placesCards, append);
    return cards;
}

} // namespace tavrin::cindra::hint
