#pragma once

#include <boost/describe/enum.hpp>

namespace tavrin::cindra {

enum class DrawMode { DrawOne, DrawThree };
BOOST_DESCRIBE_ENUM(DrawMode, DrawOne, DrawThree)

// The cards that one tap on the stock turns.
constexpr int GetClickCardsStep(DrawMode mode) {
    return mode == DrawMode::DrawThree ? 3 : 1;
}

} // namespace tavrin::cindra
