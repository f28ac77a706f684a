/*
 * Replays a solver's steps on the real game state, to prove a solution against the game's own
 * rules. For a card in stock or waste, the stock is first turned until the card shows; then the
 * step must be among the moves offered.
 */
#include "deal_maker/solution.h"

#include "game/core/rules/hint_manager.h"

#include <algorithm>

namespace tavrin::cindra::deal_maker {
namespace {

using namespace hint;

void TurnStockTo(GameState& state, const CardInfo& card) {
    // The rest of this pass and all of the next show every card that can be reached.
    constexpr int maxTaps = 2 * 25;
    const Pile& waste = state.GetCardsContainer(CardsContainer::Waste);
    for (int taps = 0; taps < maxTaps && (waste.empty() || waste.back() != card); ++taps)
        state.MakeMove(state.GetTurnStockMove());
}

bool Play(GameState& state, const Step& step) {
    const CardInfo card(step.Card, false, true);
    if (IsDeckContainer(state.GetCardContainerKey(card)))
        TurnStockTo(state, card);
    const auto offered = HintManager::GetMoves(state, false);
    const auto move = std::ranges::find(offered, Move(card, step.Target, state));
    if (move == offered.end())
        return false;
    state.MakeMove(*move);
    return true;
}

} // namespace

bool Wins(GameState state, std::span<const Step> steps) {
    // Stops at the first step refused, and changes only its own copy of the state. Legal steps
    // that leave the game unfinished are no win.
    return std::ranges::all_of(steps, [&](const Step& step) { return Play(state, step); }) && state.IsGameComplete();
}

} // namespace tavrin::cindra::deal_maker
