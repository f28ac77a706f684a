/*
 * Checks that only the exact Qt version of the build counts as built, both when the version is
 * passed in and when a StandInQt poses as the running one.
 */
#include "engine/built_qt.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace tavrin {
namespace {

std::string Version(int major, int minor, int patch) {
    return std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(patch);
}

TEST(BuiltQt, IsTheQtBuiltWithAndNoOther) {
    const struct {
        std::string RunningQt;
        bool IsBuilt;
    } cases[] = {
        {QT_VERSION_STR, true},
        {Version(QT_VERSION_MAJOR, QT_VERSION_MINOR, QT_VERSION_PATCH + 1), false},
        {Version(QT_VERSION_MAJOR, QT_VERSION_MINOR + 1, 0), false},
        {"", false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(IsBuiltQt(row.RunningQt), row.IsBuilt) << row.RunningQt;
        const StandInQt standIn(row.RunningQt);
        EXPECT_EQ(RunsOnBuiltQt(), row.IsBuilt) << row.RunningQt;
    }
    EXPECT_STREQ(RunningQt(), qVersion());
}

} // namespace
} // namespace tavrin
