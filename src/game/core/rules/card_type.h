/*
 * Encodes a card as a number from 0 to 51 and derives rank, suit and colour from it by arithmetic.
 * The order of the CardType rows must therefore match that of CardSuit.
 */
#pragma once

#include <string>

namespace tavrin::cindra {

inline constexpr int CardsInSuit = 13;
inline constexpr int CardsInDeck = 52;

// 13 x suit + rank. Saved games hold these numbers.
// clang-format off
enum class CardType {
    HA, H2, H3, H4, H5, H6, H7, H8, H9, H10, HJ, HQ, HK,
    DA, D2, D3, D4, D5, D6, D7, D8, D9, D10, DJ, DQ, DK,
    CA, C2, C3, C4, C5, C6, C7, C8, C9, C10, CJ, CQ, CK,
    SA, S2, S3, S4, S5, S6, S7, S8, S9, S10, SJ, SQ, SK,
};
// clang-format on

enum class CardSuit { Hearts, Diamonds, Clubs, Spades };
enum class CardColour { Black, Red };

inline constexpr int AceValue = 0;
inline constexpr int KingValue = 12;

// The rank counts from 0: SJ is 3 * 13 + 10 = 49, and 49 % 13 = 10.
constexpr int GetValue(CardType card) {
    return static_cast<int>(card) % CardsInSuit;
}

constexpr CardSuit GetSuit(CardType card) {
    return static_cast<CardSuit>(static_cast<int>(card) / CardsInSuit);
}

// The two red suits fill 0 to 25, so one comparison with CA, which is 26, is enough.
constexpr CardColour GetColour(CardType card) {
    return card < CardType::CA ? CardColour::Red : CardColour::Black;
}

// "HA", "D10", "SK".
std::string ToString(CardType card);

} // namespace tavrin::cindra
