#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <ranges>
#include <unordered_map>
#include <vector>

namespace tavrin::pelk {

/// Draws an item with a chance proportional to its weight. Gives none unless the weights add up to more than 0.
template <std::ranges::forward_range Items, class WeightKey, std::uniform_random_bit_generator Generator>
std::optional<std::ranges::range_value_t<Items>> GetRandomItemByWeight(const Items& items, WeightKey weightKey,
                                                                       Generator& generator) {
    std::int64_t total = 0;
    for (const auto& item : items)
        total += std::invoke(weightKey, item);
    if (total <= 0)
        return std::nullopt;

    const auto drawn = std::uniform_int_distribution<std::int64_t>(0, total - 1)(generator);
    std::int64_t passed = 0;
    for (const auto& item : items) {
        passed += std::invoke(weightKey, item);
        if (drawn < passed)
            return item;
    }
    return std::nullopt;
}

/// The items in their order, less as many occurrences of each value as `removed` holds.
template <std::ranges::input_range Items, std::ranges::input_range Removed>
std::vector<std::ranges::range_value_t<Items>> Minus(const Items& items, const Removed& removed) {
    using Item = std::ranges::range_value_t<Items>;
    std::unordered_map<Item, int> toSkip;
    for (const auto& item : removed)
        ++toSkip[item];

    std::vector<Item> rest;
    for (const auto& item : items) {
        if (const auto found = toSkip.find(item); found != toSkip.end() && found->second > 0)
            --found->second;
        else
            rest.push_back(item);
    }
    return rest;
}

} // namespace tavrin::pelk
