#pragma once

#include "game/core/rules/card_type.h"

#include <vector>

namespace tavrin::cindra {

enum class CardConfigValue { Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

// The order of the deal files, which is not that of CardSuit.
enum class CardConfigSuit { Clubs, Diamonds, Hearts, Spades };

// One card of a prepared deal.
struct CardConfig {
    CardConfigValue Value = CardConfigValue::Ace;
    CardConfigSuit Suit = CardConfigSuit::Clubs;

    bool operator==(const CardConfig&) const = default;
};

// A prepared deal. The last card is dealt first.
struct DeckConfig {
    int Id = 0;
    std::vector<CardConfig> Cards;

    bool operator==(const DeckConfig&) const = default;
};

// A suit number that names no suit counts as Hearts.
CardType ToCardType(CardConfig card);
CardConfig ToCardConfig(CardType card);

// Whether the deal lists each of the 52 cards once, as GameState expects.
bool IsFullDeck(const DeckConfig& deck);

} // namespace tavrin::cindra
