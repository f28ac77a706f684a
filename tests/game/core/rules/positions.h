/*
 * Turns short texts into cards, piles and whole game states for the tests, and piles back into
 * text. Position reads each name through Card, and Text writes the same notation, so positions can
 * be given and compared as strings. ReversedDeck and Seeded supply a fixed order of cards and
 * repeatable random numbers.
 */
#pragma once

#include "game/core/rules/game_state.h"

#include <gmock/gmock.h>

#include <random>
#include <sstream>

namespace tavrin::cindra::hint::test {

inline CardInfo Card(std::string_view name) {
    // The flag doubles as an offset below: "#H7" is compared from its second character on, "H7"
    // from its first.
    const bool isHidden = name.starts_with('#');
    for (int card = 0; card < CardsInDeck; ++card)
        if (ToString(static_cast<CardType>(card)) == name.substr(isHidden))
            return {static_cast<CardType>(card), isHidden, !isHidden};
    throw std::invalid_argument(std::string(name));
}

// Each pile as its cards from the bottom, a hidden one marked with '#': "#S8 H7 C6".
using Piles = std::map<CardsContainer, std::string>;

inline GameState Position(const Piles& piles, int step = 1) {
    std::map<CardsContainer, Pile> location;
    for (const auto& [key, text] : piles) {
        std::istringstream names(text);
        for (std::string name; names >> name;)
            location[key].push_back(Card(name));
    }
    return {location, step};
}

inline std::string Text(const Pile& pile) {
    std::string text;
    for (const CardInfo& card : pile)
        text += (text.empty() ? "" : " ") + std::string(card.IsFaceDown ? "#" : "") + ToString(card.CardType);
    return text;
}

inline std::string Text(const GameState& state, CardsContainer key) {
    return Text(state.GetCardsContainer(key));
}

// The cards from the King of Spades down to the Ace of Hearts.
inline DeckConfig ReversedDeck() {
    DeckConfig deck;
    for (int card = CardsInDeck - 1; card >= 0; --card)
        deck.Cards.push_back(ToCardConfig(static_cast<CardType>(card)));
    return deck;
}

inline RandomRange Seeded(unsigned seed) {
    // Copies of the returned function share this generator and continue one sequence. The upper
    // bound is exclusive: (0, 52) draws 0 to 51.
    const auto generator = std::make_shared<std::mt19937>(seed);
    return [generator](int min, int max) { return std::uniform_int_distribution(min, max - 1)(*generator); };
}

} // namespace tavrin::cindra::hint::test
