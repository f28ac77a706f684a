/*
 * Builds a card's short name from its number: D10 is 22, so 22 / 13 = 1 picks 'D' and 22 % 13 = 9
 * picks "10".
 */
#include "game/core/rules/card_type.h"

#include <array>
#include <string_view>

namespace tavrin::cindra {

std::string ToString(CardType card) {
    constexpr std::string_view suits = "HDCS";
    constexpr std::array ranks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return suits.at(static_cast<std::size_t>(GetSuit(card))) + std::string(ranks.at(GetValue(card)));
}

} // namespace tavrin::cindra
