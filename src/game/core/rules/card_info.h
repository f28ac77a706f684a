#pragma once

#include "game/core/rules/card_type.h"
#include "game/core/rules/deck_config.h"

#include <functional>
#include <string>
#include <vector>

namespace tavrin::cindra::hint {

// A card as it lies in a pile. Two are equal when they are the same card, whichever side they show.
struct CardInfo {
    cindra::CardType CardType;
    bool IsFaceDown;
    bool IsPlayable; // may be picked up

    constexpr CardInfo(cindra::CardType cardType, bool isFaceDown, bool isPlayable)
        : CardType(cardType), IsFaceDown(isFaceDown), IsPlayable(isPlayable) {}
    explicit CardInfo(CardConfig card) : CardInfo(ToCardType(card), true, false) {}

    constexpr int Value() const { return GetValue(CardType); }
    constexpr CardColour Colour() const { return GetColour(CardType); }
    constexpr CardSuit Suit() const { return GetSuit(CardType); }

    constexpr bool operator==(const CardInfo& other) const { return CardType == other.CardType; }
};

// Bottom card first.
using Pile = std::vector<CardInfo>;

std::string ToString(const CardInfo& card);

} // namespace tavrin::cindra::hint

template <>
struct std::hash<tavrin::cindra::hint::CardInfo> {
    std::size_t operator()(const tavrin::cindra::hint::CardInfo& card) const noexcept {
        return std::hash<int>{}(static_cast<int>(card.CardType));
    }
};
