#include "game/core/table/game_time_controller.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace tavrin::cindra {
namespace {

using Wall = std::chrono::steady_clock;

// The game's timer on the running clock, which sleeps between the seconds it shows unless something wakes it: the
// round's time and the seconds shown follow the clock on the wall, whatever comes between them.
TEST(GameTimeOnTheRunningClock, FollowsTheWallClockWhateverWakesItBetweenTheSeconds) {
    struct Case {
        const char* Name;
        std::optional<std::chrono::milliseconds> EventsEvery;
    };
    const std::vector<Case> cases{
        {"the pointer still", std::nullopt},
        {"the pointer moved every 0.3 s", 300ms},
        {"a tap on the felt every 1.3 s", 1300ms},
    };
    constexpr Seconds played = 3.4s;
    for (const auto& [name, every] : cases) {
        SCOPED_TRACE(name);
        Clock clock(Clock::Mode::Running);
        GameTimeController timer;
        QTimer events;
        QObject::connect(&events, &QTimer::timeout, [] {});

        Wall::time_point start;
        std::vector<std::pair<QString, Seconds>> shown;
        QObject::connect(&timer, &GameTimeController::changed,
                         [&] { shown.emplace_back(timer.TimerText(), Wall::now() - start); });
        float roundTime = 0;
        Seconds stoppedAt{};
        QEventLoop loop;
        // Started and stopped by events, as the first move and the win are.
        QTimer::singleShot(450ms, [&] {
            start = Wall::now();
            timer.ResumeTime();
            if (every)
                events.start(*every);
        });
        QTimer::singleShot(450ms + std::chrono::round<std::chrono::milliseconds>(played), [&] {
            timer.StopTime();
            stoppedAt = Wall::now() - start;
            roundTime = timer.RoundTime();
            loop.quit();
        });
        loop.exec();

        EXPECT_NEAR(roundTime, stoppedAt.count(), 0.005);
        // Each second shows when it is reached, not at the next event that happens to wake the clock: the taps come
        // 1.3 s apart, and the bound leaves room for a machine that other work keeps busy.
        ASSERT_EQ(shown.size(), 3u);
        for (int second = 1; second <= 3; ++second) {
            SCOPED_TRACE(second);
            EXPECT_EQ(shown[second - 1].first, FormatGameTime(static_cast<float>(second)));
            EXPECT_GE(shown[second - 1].second.count(), second);
            EXPECT_LT(shown[second - 1].second.count(), second + 0.5);
        }
    }
}

} // namespace
} // namespace tavrin::cindra
