/*
 * Builds moves and prints them for reading. The constructor that takes a state looks up the card's
 * pile and the card beneath it, so it has to run before the move is made. The other one takes
 * recorded values as they are, without a state.
 */
#include "game/core/rules/move.h"

#include "game/core/rules/game_state.h"

#include <fmt/core.h>

namespace tavrin::cindra::hint {

Move::Move(std::optional<CardInfo> actionCard, CardsContainer target, const GameState& gameState)
    : ActionCardContainerKey(gameState.GetCardContainerKey(actionCard)), ActionCard(actionCard), Target(target) {
    if (!actionCard)
        return;
    const Pile& source = gameState.GetCardsContainer(ActionCardContainerKey);
    // A card at index 3 has the one at index 2 beneath it. The bottom card, at index 0, has none,
    // and PreviousCard stays empty.
    if (const int index = GameState::GetCardIndex(source, *actionCard); index > 0)
        PreviousCard = source[index - 1];
}

Move::Move(std::optional<CardInfo> previousCard, CardsContainer actionCardContainerKey,
           std::optional<CardInfo> actionCard, CardsContainer target)
    : PreviousCard(previousCard), ActionCardContainerKey(actionCardContainerKey), ActionCard(actionCard),
      Target(target) {}

std::string ToString(const Move& move) {
    const auto text = [](const std::optional<CardInfo>& card) { return card ? ToString(*card) : std::string(); };
    return fmt::format("ActionCard = {} container ={} , target = {} , previous = {}", text(move.ActionCard),
                       ToString(move.ActionCardContainerKey), ToString(move.Target), text(move.PreviousCard));
}

} // namespace tavrin::cindra::hint
