/*
 * Converts cards between the deal-file form and CardType, and checks that a deal is a complete
 * deck.
 */
#include "game/core/rules/deck_config.h"

#include <array>
#include <bitset>

namespace tavrin::cindra {
namespace {

// Suits are mapped by name because the two enums order them differently: Clubs is 0 in the deal
// files but the third suit in CardType.
CardType AceOf(CardConfigSuit suit) {
    switch (suit) {
    case CardConfigSuit::Clubs: return CardType::CA;
    case CardConfigSuit::Diamonds: return CardType::DA;
    case CardConfigSuit::Spades: return CardType::SA;
    default: return CardType::HA;
    }
}

} // namespace

CardType ToCardType(CardConfig card) {
    // The queen of spades is 39 + 11 = 50.
    return static_cast<CardType>(static_cast<int>(AceOf(card.Suit)) + static_cast<int>(card.Value));
}

CardConfig ToCardConfig(CardType card) {
    using enum CardConfigSuit;
    // Indexed by CardSuit, so it must keep that enum's order.
    constexpr std::array suits{Hearts, Diamonds, Clubs, Spades};
    return {static_cast<CardConfigValue>(GetValue(card)), suits.at(static_cast<std::size_t>(GetSuit(card)))};
}

bool IsFullDeck(const DeckConfig& deck) {
    std::bitset<CardsInDeck> seen;
    for (const CardConfig card : deck.Cards) {
        // Checked before the conversion, since a Hearts value of 13 would otherwise pass for the
        // ace of diamonds.
        if (card.Value < CardConfigValue::Ace || card.Value > CardConfigValue::King)
            return false;
        seen.set(static_cast<std::size_t>(ToCardType(card)));
    }
    // With exactly 52 cards and every bit set, no card can occur twice.
    return deck.Cards.size() == CardsInDeck && seen.all();
}

} // namespace tavrin::cindra
