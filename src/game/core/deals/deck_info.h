#pragma once

#include <array>
#include <string_view>

namespace tavrin::cindra {

/// A place on the level map, with the names under which its parts are shown.
struct DeckInfo {
    static constexpr std::array<std::string_view, 3> Names{"DeckLevel", "DeckIndex", "DeckId"};

    int DeckLevel = 0;
    int DeckIndex = 0;
    int CurrentDeckId = 0;
};

} // namespace tavrin::cindra
