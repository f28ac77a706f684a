/*
 * Plays a deal by following the game's own hints, and reports the moves made and whether they won.
 * After each move the cards still to free are counted again, and a new lowest count restarts the
 * allowance of idle moves.
 */
#include "deal_maker/hint_player.h"

#include "game/core/rules/hint_manager.h"

#include <algorithm>

namespace tavrin::cindra::deal_maker {
namespace {

using namespace hint;

// Several passes through a full stock.
constexpr int MaxMovesWithoutProgress = 100;

// Falls when a face-down card turns up, a card leaves stock and waste, or one goes home: a fresh
// deal gives 21 + 52 + 24 = 97, a won game 0. Turning the stock or shifting a run without
// uncovering anything counts as idle.
int CountCardsStillToFree(const GameState& state) {
    std::size_t cards = state.GetPlacesFaceDownCardsCount() + CardsInDeck;
    cards += state.GetCardsContainer(CardsContainer::Stock).size();
    cards += state.GetCardsContainer(CardsContainer::Waste).size();
    for (const CardsContainer home : HomeContainers)
        cards -= state.GetCardsContainer(home).size();
    return static_cast<int>(cards);
}

// As on the table, a card that has just left a home is not hinted straight away again.
std::optional<Move> NextHint(const GameState& state, const std::vector<Move>& played) {
    const bool leftHome = !played.empty() && IsHomeContainer(played.back().ActionCardContainerKey);
    for (const Move& move : HintManager::GetValidMoves(state, true))
        if (move.IsUseful() && !(leftHome && move.ActionCard == played.back().ActionCard))
            return move;
    return std::nullopt;
}

} // namespace

HintGame PlayEveryHint(GameState state) {
    HintGame game;
    int best = CountCardsStillToFree(state);
    for (int idle = 0; idle < MaxMovesWithoutProgress && !state.IsGameComplete(); ++idle) {
        const auto move = NextHint(state, game.Moves);
        if (!move)
            break;
        state.MakeMove(*move);
        game.Moves.push_back(*move);
        // Compared with the lowest count so far, not the last one: a card taken off a home and put
        // back would otherwise pass for progress each time round.
        if (const int left = CountCardsStillToFree(state); left < best) {
            best = left;
            idle = 0;
        }
    }
    game.IsWon = state.IsGameComplete();
    return game;
}

} // namespace tavrin::cindra::deal_maker
