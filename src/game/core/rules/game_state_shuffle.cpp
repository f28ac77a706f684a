/*
 * Deals the hidden cards of the places and the whole deck anew, while the face-up cards of the
 * places stay where they are. Reshuffle folds the waste into the stock, pools the stock with the
 * hidden cards and shuffles them. It then gives a random amount to each place that hid cards and
 * leaves the rest as the stock.
 */
#include "game/core/rules/game_state.h"

#include <algorithm>

namespace tavrin::cindra::hint {
namespace {

// The stock keeps its size, but is filled up to more than a fifth of the cards that the places hid.
int CountCardsForPlaces(int hiddenCards, int stockCards) {
    // With 20 hidden and 2 in the stock, the stock gets max(2, 5) = 5 and the places share 17.
    return hiddenCards + stockCards - std::max(stockCards, hiddenCards / 5 + 1);
}

} // namespace

using enum CardsContainer;

void GameState::Reshuffle(const RandomRange& random) {
    Pile& stock = At(Stock);
    TurnOver(At(Waste), stock);

    Pile pool;
    std::vector<CardsContainer> hidingPlaces;
    for (const CardsContainer key : PlaceContainers) {
        std::ranges::copy_if(At(key), std::back_inserter(pool), &CardInfo::IsFaceDown);
        if (std::erase_if(At(key), [](const CardInfo& card) { return card.IsFaceDown; }) > 0)
            hidingPlaces.push_back(key);
    }
    const int cardsForPlaces = CountCardsForPlaces(static_cast<int>(pool.size()), static_cast<int>(stock.size()));
    pool.insert(pool.end(), stock.begin(), stock.end());
    SetContainerCardsState(pool, false, true);
    Shuffle(pool, random);

    const auto amounts = GetRandomArrayWithSum(static_cast<int>(hidingPlaces.size()), cardsForPlaces, random);
    auto next = pool.begin();
    for (std::size_t i = 0; i < hidingPlaces.size(); ++i) {
        Pile& place = At(hidingPlaces[i]);
        // Index 0 is the bottom of a place, so dealt cards go under the face-up ones.
        for (int dealt = 0; dealt < amounts[i] && next != pool.end(); ++dealt)
            place.insert(place.begin(), *next++);
    }
    stock.assign(next, pool.end());
}

std::vector<int> GameState::GetRandomArrayWithSum(int size, int sum, const RandomRange& random) {
    std::vector<int> amounts(std::max(size, 0));
    if (amounts.empty() || sum <= 0)
        return amounts;
    for (int i = 0; i < size - 1; ++i) {
        // The upper bound is exclusive: a sum of 10 draws 1 to 4.
        amounts[i] = sum / 2 > 1 ? random(1, sum / 2) : 1;
        sum -= amounts[i];
    }
    amounts.back() = sum;
    // The remainder tends to be the largest amount, so its position is shuffled as well.
    Shuffle(amounts, random);
    return amounts;
}

} // namespace tavrin::cindra::hint
