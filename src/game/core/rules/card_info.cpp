/*
 * Renders a card as text, such as "type = SK isFaceDown = False IsPlayable = True", taking the
 * card's name from the CardType overload of ToString.
 */
#include "game/core/rules/card_info.h"

#include <fmt/core.h>

namespace tavrin::cindra::hint {

std::string ToString(const CardInfo& card) {
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    return fmt::format("type = {} isFaceDown = {} IsPlayable = {}", ToString(card.CardType), text(card.IsFaceDown),
                       text(card.IsPlayable));
}

} // namespace tavrin::cindra::hint
