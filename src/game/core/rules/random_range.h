#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tavrin::cindra {

// Draws an integer uniformly from `min` up to, but not including, `max`.
using RandomRange = std::function<int(int min, int max)>;

// Unlike std::shuffle, this gives the same order for the same draws with every standard library.
template <typename T>
void Shuffle(std::vector<T>& items, const RandomRange& random) {
    for (int count = static_cast<int>(items.size()); count > 1; --count)
        std::swap(items[count - 1], items[random(0, count)]);
}

} // namespace tavrin::cindra
