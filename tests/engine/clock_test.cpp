#include "engine/display.h"
#include "engine/stage.h"
#include "engine/wait.h"
#include "support/engine_test.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

#include <mutex>
#include <thread>

namespace tavrin {
namespace {

using std::chrono::nanoseconds;

struct Waiter : QObject {
    Task<> Wait(Task<> wait) {
        co_await wait;
        Ended = true;
    }

    bool Ended = false;
};

/// A stepped clock that sleeps as a running one would: as long as it says that no frame is needed.
struct SleepingClock : test::EngineTest {
    /// The length of the sleep.
    nanoseconds Sleep() {
        Settle();
        const auto due = Clock::Instance().TimeToNeededFrame();
        EXPECT_TRUE(due) << "nothing would wake the clock";
        Clock::Instance().Step(due.value_or(0ns));
        Settle();
        return due.value_or(0ns);
    }

    std::unique_ptr<QObject> MakeQml(const char* source) {
        QQmlComponent component(&Stage::Instance().Qml());
        component.setData(QByteArray("import QtQuick; ") + source, {});
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            throw std::runtime_error(component.errorString().toStdString());
        return object;
    }

    Waiter Waits;
};

TEST_F(SleepingClock, WakesWhenAWaitEnds) {
    struct Case {
        const char* Name;
        std::function<Task<>()> Wait;
        nanoseconds Sleep;
    };
    const std::vector<Case> cases{
        {"a delay in game time", [] { return Delay(2.5s); }, 2500ms},
        {"a delay in real time", [] { return RealDelay(1.5s); }, 1500ms},
        {"a delay longer than any hitch", [] { return Delay(40s); }, 40s},
    };
    for (const auto& [name, wait, sleep] : cases) {
        SCOPED_TRACE(name);
        Waits.Ended = false;
        Waits.Wait(wait());
        const Seconds before = Clock::Instance().GameTime();
        EXPECT_EQ(Sleep(), sleep);
        EXPECT_TRUE(Waits.Ended);
        // The game goes on by the whole sleep: it was no hitch.
        EXPECT_NEAR((Clock::Instance().GameTime() - before).count(), Seconds(sleep).count(), 1e-6);
        EXPECT_EQ(Clock::Instance().TimeToNeededFrame(), std::nullopt);
    }
}

TEST_F(SleepingClock, AGameDelayWaitsOutAHoldAndAFrameAfterAHitchStillGoesOnFromWhereItWas) {
    Waits.Wait(Delay(1s));
    {
        const Clock::Hold hold;
        EXPECT_EQ(Clock::Instance().TimeToNeededFrame(), std::nullopt);
    }
    EXPECT_EQ(Clock::Instance().TimeToNeededFrame(), 1s);
    const Seconds before = Clock::Instance().GameTime();
    // A frame that nobody said could wait.
    StepFrames();
    Clock::Instance().Step(10s);
    EXPECT_NEAR((Clock::Instance().GameTime() - before).count(), Seconds(Frame + 333ms).count(), 1e-6);
    EXPECT_FALSE(Waits.Ended);
}

TEST_F(SleepingClock, StaysAwakeWhileSomethingMovesAndThenSleepsToTheNextTimer) {
    auto moving = MakeQml(R"(
        Item {
            property bool ticked: false
            NumberAnimation on x { from: 0; to: 100; duration: 500 }
            Timer { interval: 1500; running: true; onTriggered: parent.ticked = true }
        })");
    Settle();
    int frames = 0;
    for (; Clock::Instance().TimeToNeededFrame() == 0ns; ++frames)
        StepFrames();
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_EQ(moving->property("x").toDouble(), 100);
    EXPECT_FALSE(moving->property("ticked").toBool());
    const auto slept = Sleep();
    EXPECT_GT(slept, 900ms);
    EXPECT_LE(slept, 1000ms);
    EXPECT_TRUE(moving->property("ticked").toBool());
}

TEST_F(SleepingClock, AnAnimationAfterAPauseFollowsTheGameClockFromTheMomentItWakes) {
    auto moving = MakeQml(R"(
        Item {
            SequentialAnimation on x {
                PauseAnimation { duration: 800 }
                NumberAnimation { from: 0; to: 100; duration: 400 }
            }
        })");
    StepFrames();
    EXPECT_GT(Sleep(), 700ms);
    EXPECT_EQ(Clock::Instance().TimeToNeededFrame(), 0ns);
    Step(200ms);
    EXPECT_NEAR(moving->property("x").toDouble(), 50, 10);
}

TEST_F(SleepingClock, WorkThatGoesOnEachFrameKeepsItAwake) {
    auto tween = Tween(1s, [](float) {});
    EXPECT_EQ(Clock::Instance().TimeToNeededFrame(), 0ns);
    Step(1.1s);
    EXPECT_TRUE(tween.IsDone());
    EXPECT_EQ(Clock::Instance().TimeToNeededFrame(), std::nullopt);
    {
        const Clock::Awake awake;
        EXPECT_EQ(Clock::Instance().TimeToNeededFrame(), 0ns);
    }
    EXPECT_EQ(Clock::Instance().TimeToNeededFrame(), std::nullopt);
}

TEST(ClockOnAnotherQt, NeverSleeps) {
    struct Case {
        const char* RunningQt;
        bool Sleeps;
    };
    const std::vector<Case> cases{
        {QT_VERSION_STR, true},
        {"6.4.99", false},
        {"6.5.0", false},
        {"", false},
    };
    for (const auto& [runningQt, sleeps] : cases) {
        SCOPED_TRACE(runningQt);
        EXPECT_EQ(Clock::CanSleepOn(runningQt), sleeps);
        Clock clock(Clock::Mode::Stepped, runningQt);
        // With nothing to wait for, a clock that sleeps would sleep for good.
        EXPECT_EQ(clock.TimeToNeededFrame(), sleeps ? std::nullopt : std::optional(0ns));
    }
}

// A running clock, in real time. What the tests start, they start from an event, as the game does.
struct RunningClock : testing::Test {
    Clock Running{Clock::Mode::Running};
    QEventLoop Loop;
    Task<> Quits;

    Task<> QuitWhenDone(Task<> task) {
        co_await task.WhenDone();
        Loop.quit();
    }

    void Run() {
        // Only a hung clock waits this long.
        QTimer::singleShot(10s, &Loop, &QEventLoop::quit);
        Loop.exec();
    }
};

TEST_F(RunningClock, SleepsThroughAWaitAndWakesOnTime) {
    Task<> wait;
    std::chrono::steady_clock::time_point start;
    std::int64_t frames = 0;
    QTimer::singleShot(0ms, [&] {
        start = std::chrono::steady_clock::now();
        frames = Running.FrameCount();
        wait = Delay(0.5s);
        Quits = QuitWhenDone(wait);
    });
    Run();
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(wait.IsDone());
    EXPECT_GE(waited, 0.5s);
    EXPECT_LT(waited, 0.8s);
    // At 60 frames a second it would have stepped 30 times.
    EXPECT_LT(Running.FrameCount() - frames, 10);
}

TEST_F(RunningClock, WhatAnEventStartsAfterASleepBeginsAtTheEventsTime) {
    std::vector<float> shares;
    Task<> tween;
    QTimer::singleShot(400ms, [&] {
        tween = Tween(0.5s, [&](float share) { shares.push_back(share); });
        Quits = QuitWhenDone(tween);
    });
    Run();
    ASSERT_TRUE(tween.IsDone());
    ASSERT_GT(shares.size(), 5u);
    // Counted from the last frame before the sleep, the tween would have been over in its first frame.
    EXPECT_LT(shares.front(), 0.2);
}

TEST_F(RunningClock, EventsThatKeepComingDriveNoMoreFramesThanItsRate) {
    QTimer busy;
    QObject::connect(&busy, &QTimer::timeout, [] {});
    busy.start(0);
    const auto frames = Running.FrameCount();
    Task<> wait;
    QTimer::singleShot(0ms, [&] {
        wait = RealDelay(0.5s);
        Quits = QuitWhenDone(wait);
    });
    Run();
    ASSERT_TRUE(wait.IsDone());
    // A frame at each event would be thousands. Each frame may bring one more as the next event wakes the clock.
    EXPECT_LE(Running.FrameCount() - frames, 2 * 30 + 4);
}

/// The clock's times and the sums of its frames' deltas, from the first frame after it is made to the end of a wait.
struct Sums {
    struct Times {
        Seconds Game, Real, GameDeltas, RealDeltas;
        std::chrono::steady_clock::time_point Wall;
    };

    explicit Sums(Clock& clock) : Running(clock) {
        QObject::connect(&Running, &Clock::OnFrame, &Listener, [this] {
            if (!Start) {
                Start = Now();
                return;
            }
            End.GameDeltas += Running.GameDelta();
            End.RealDeltas += Running.RealDelta();
        });
    }

    Task<> Until(Task<> wait) {
        co_await wait;
        const Times now = Now();
        End.Game = now.Game;
        End.Real = now.Real;
        End.Wall = now.Wall;
    }

    Times Now() const { return {Running.GameTime(), Running.RealTime(), {}, {}, std::chrono::steady_clock::now()}; }

    Clock& Running;
    const QObject Listener;
    std::optional<Times> Start;
    Times End{};
};

// Events between two frames of a sleeping clock, such as pointer moves over a still table, bring its times up to
// them; the frame after each must still be handed all the time since the frame before.
TEST_F(RunningClock, TheFramesDeltasAddUpToTheTimeThatPassedWhateverWakesIt) {
    struct Case {
        const char* Name;
        std::optional<std::chrono::milliseconds> EventsEvery;
    };
    const std::vector<Case> cases{
        {"no event", std::nullopt},
        {"an event every 0.3 s", 300ms},
        {"an event every 0.7 s", 700ms},
    };
    for (const auto& [name, every] : cases) {
        SCOPED_TRACE(name);
        QTimer events;
        QObject::connect(&events, &QTimer::timeout, [] {});
        if (every)
            events.start(*every);

        Sums sums(Running);
        Task<> wait;
        QTimer::singleShot(0ms, [&] {
            // A wait that ends in a frame of its own, between the events, and lets the clock sleep until then.
            wait = sums.Until(Delay(2.2s));
            Quits = QuitWhenDone(wait);
        });
        Run();
        ASSERT_TRUE(wait.IsDone());
        ASSERT_TRUE(sums.Start);
        const Sums::Times& start = *sums.Start;
        const Sums::Times& end = sums.End;
        EXPECT_NEAR(end.GameDeltas.count(), (end.Game - start.Game).count(), 1e-6);
        EXPECT_NEAR(end.RealDeltas.count(), (end.Real - start.Real).count(), 1e-6);
        EXPECT_NEAR((end.Real - start.Real).count(), Seconds(end.Wall - start.Wall).count(), 0.005);
        EXPECT_NEAR((end.Game - start.Game).count(), (end.Real - start.Real).count(), 1e-6);
    }
}

// A frame changes what a window shows, and the window asks to be drawn a few milliseconds later, through a timer of its
// own; with the clock asleep by then, that must not wake it for one more frame.
TEST_F(RunningClock, AWindowsRequestToBeDrawnDoesNotWakeIt) {
    QWindow window;
    window.create();
    std::int64_t frames = 0;
    Task<> wait;
    QTimer::singleShot(100ms, [&] {
        frames = Running.FrameCount();
        window.requestUpdate();
        wait = RealDelay(0.5s);
        Quits = QuitWhenDone(wait);
    });
    Run();
    ASSERT_TRUE(wait.IsDone());
    // The frame after the event that started the wait, and the one that ends it.
    EXPECT_EQ(Running.FrameCount() - frames, 2);
}

// A window that the player resizes, or a phone turned, while the clock sleeps to the next second is laid out and drawn
// at once, and drawn again after its first picture, which a driver may show at the old size.
TEST_F(RunningClock, AResizeBetweenTwoSecondsIsDrawnAtOnceAndOnceMore) {
    const Display display(Phone);
    Stage stage;
    QQuickWindow& window = stage.Window();
    window.show();
    const QSize resized(600, 900);
    std::vector<std::chrono::steady_clock::time_point> drawn;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (window.size() == resized)
            drawn.push_back(std::chrono::steady_clock::now());
    });
    std::chrono::steady_clock::time_point resizedAt;
    std::int64_t frames = 0;
    Task<> wait;
    QTimer::singleShot(100ms, [&] {
        wait = RealDelay(1s);
        Quits = QuitWhenDone(wait);
    });
    QTimer::singleShot(500ms, [&] {
        frames = Running.FrameCount();
        resizedAt = std::chrono::steady_clock::now();
        window.resize(resized);
    });
    Run();
    ASSERT_TRUE(wait.IsDone());
    ASSERT_GE(drawn.size(), 2u);
    // Before the wait ends, 0.6 s after the resize.
    EXPECT_LT(drawn[1] - resizedAt, 400ms);
    EXPECT_DOUBLE_EQ(display.PixelRatio(), resized.height() / display.Size().height());
    // The resize woke it for a frame, and the wait's end for one more: drawing took none of its own, and kept it from
    // sleeping on (some 36 frames in the 0.6 s). A loaded machine may bring the window system's events apart, each
    // waking it once.
    EXPECT_LE(Running.FrameCount() - frames, 6);
}

struct Deletion {
    std::mutex Gone;
    bool IsGone = false;

    Task<> DeleteAfter(Seconds delay, QObject* receiver) {
        co_await RealDelay(delay);
        const std::scoped_lock lock(Gone);
        delete receiver;
        IsGone = true;
    }
};

// An event that comes just after a wait has ended wakes the clock; the frame that ends the wait, which here deletes the
// event's receiver, must come after the event has been handled, not in the middle of its delivery.
TEST_F(RunningClock, AnEventThatWakesItIsHandledBeforeTheWaitsThatEndInTheNextFrame) {
    Deletion gone;
    auto* receiver = new QObject;
    Task<> deletes;
    std::thread poster;
    QTimer::singleShot(300ms, [&] {
        const auto now = std::chrono::steady_clock::now();
        deletes = gone.DeleteAfter(0.2s, receiver);
        Quits = QuitWhenDone(deletes);
        // Past the wait's end, but before the clock's timer, which counts whole milliseconds and one more, wakes it.
        poster = std::thread([now, receiver, &gone] {
            while (std::chrono::steady_clock::now() < now + 200ms + 300us) {
            }
            const std::scoped_lock lock(gone.Gone);
            if (!gone.IsGone)
                QCoreApplication::postEvent(receiver, new QEvent(QEvent::User));
        });
    });
    Run();
    poster.join();
    EXPECT_TRUE(deletes.IsDone());
}

} // namespace
} // namespace tavrin
