#pragma once

#include "game/core/rules/deck_config.h"

#include <cstdint>
#include <random>

namespace tavrin::cindra::deal_maker {

// Fair shuffles. One seed gives the same run of deals on every platform.
class Dealer {
public:
    explicit Dealer(std::uint64_t seed) : m_Generator(seed) {}

    DeckConfig Next();

private:
    int Draw(int min, int max);

    std::mt19937_64 m_Generator;
};

} // namespace tavrin::cindra::deal_maker
