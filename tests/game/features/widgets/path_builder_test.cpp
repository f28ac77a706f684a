/*
 * Checks the points of a curved path between two ends and the choice of the middle point that
 * bends it.
 */
#include "game/features/widgets/path_builder.h"

#include <gtest/gtest.h>

namespace tavrin::cindra {
namespace {

constexpr QVector3D Start{10, 0, 0}, Middle{10, 100, 0}, End{110, 0, 0};

TEST(PathBuilder, APathHasAPointForEachClampedStepBetweenItsEnds) {
    // The step is held between 0.05 and 0.1. A step of 0.05 gives 21 points from 0 to 1, and the
    // end is added once more, which makes 22; 0.1 gives 11 + 1 = 12.
    for (const auto& [step, points] : {std::pair{0.01F, 22U}, {0.05F, 22U}, {0.1F, 12U}, {0.5F, 12U}}) {
        const auto path = PathBuilder::GetPath(Start, Middle, End, step);
        ASSERT_EQ(path.size(), points) << step;
        EXPECT_EQ(path.front(), Start);
        EXPECT_EQ(path[points - 2], End) << "the curve must not overshoot";
        EXPECT_EQ(path.back(), End);
    }
    // A quadratic curve at 0.1: x = 0.81 * 10 + 0.18 * 10 + 0.01 * 110 = 11 and y = 0.18 * 100 =
    // 18.
    EXPECT_LT(PathBuilder::GetPath(Start, Middle, End, 0.1F)[1].distanceToPoint({11, 18, 0}), 1e-3);
}

TEST(PathBuilder, TheMiddlePointLiesOnTheChosenSide) {
    // Halfway is x = 60, and the shift is 0.2 of the distance of 100, so 20 to the side given by
    // the sign.
    EXPECT_LT(PathBuilder::FindMiddlePoint(Start, End, 1, 0.2F).distanceToPoint({60, 20, 0}), 1e-3);
    EXPECT_LT(PathBuilder::FindMiddlePoint(Start, End, -1, 0.2F).distanceToPoint({60, -20, 0}), 1e-3);
    // Two equal ends have no direction to shift in, so the point itself comes back.
    EXPECT_EQ(PathBuilder::FindMiddlePoint(Start, Start, 1, 0.2F), Start);
}

} // namespace
} // namespace tavrin::cindra
