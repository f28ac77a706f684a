/*
 * Shuffles an ordered deck with numbers from the seeded generator, so each deal depends on the
 * draws before it.
 */
#include "deal_maker/dealer.h"

#include "game/core/rules/random_range.h"

namespace tavrin::cindra::deal_maker {

DeckConfig Dealer::Next() {
    DeckConfig deck;
    for (int card = 0; card < CardsInDeck; ++card)
        deck.Cards.push_back(ToCardConfig(static_cast<CardType>(card)));
    Shuffle(deck.Cards, [this](int min, int max) { return Draw(min, max); });
    return deck;
}

// The standard distributions differ between libraries, so this rejects the uneven remainder itself.
int Dealer::Draw(int min, int max) {
    // `max` itself is never drawn and must be above `min`, or the remainder would divide by zero.
    const auto count = static_cast<std::uint64_t>(max - min);
    // If the generator ended at 15 and count were 4, the limit would be 12: 0 to 11 give each
    // remainder three times, and 12 to 15 are drawn again.
    const std::uint64_t limit = m_Generator.max() - m_Generator.max() % count;
    std::uint64_t drawn = m_Generator();
    while (drawn >= limit)
        drawn = m_Generator();
    return min + static_cast<int>(drawn % count);
}

} // namespace tavrin::cindra::deal_maker
