/*
 * Checks the performance monitor from its collectors to its receivers, mostly with game time that
 * the tests step by hand. Collectors turn frames, battery, memory and start-up into metric points;
 * a flush, periodic or forced, hands them to the receivers, of which a recording one keeps them
 * for the checks. Three tests run a real clock and an event loop instead, to see which frames are
 * counted while the clock sleeps, and so depend on wall time.
 */
#include "diagnostics/performance/collectors/initialization_performance_collector.h"
#include "diagnostics/performance/collectors/periodic_collectors.h"
#include "diagnostics/performance/performance_monitor.h"
#include "diagnostics/performance/receivers/console_performance_receiver.h"
#include "diagnostics/performance/receivers/datadog_performance_receiver.h"
#include "engine/files.h"
#include "engine/lifecycle.h"
#include "platform/core/logging/capture/log_capture.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <thread>

namespace tavrin::pelk {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

struct RecordingReceiver : PerformanceReceiver {
    Task<> Flush(const FlushContext& context) override {
        // Counted before the wait and the failure, so a flush still under way or one that throws
        // counts too; points are recorded only by a flush that gets through.
        ++Flushes;
        if (Latency > 0s)
            co_await RealDelay(Latency);
        if (Fails)
            throw std::runtime_error("down");
        for (const auto& metric : context.Metrics)
            for (const auto& series : metric.Series)
                for (const auto& point : series.Points()) {
                    Values[metric.Name].push_back(point.Value);
                    Times[metric.Name].push_back(point.Time.toSecsSinceEpoch());
                }
    }

    Seconds Latency = 0s;
    bool Fails = false;
    int Flushes = 0;
    std::map<std::string, std::vector<double>> Values;
    std::map<std::string, std::vector<std::int64_t>> Times;
};

struct ScriptedSystem : ISystemInfo {
    // 300 MB in use out of 3000 make the share of 0.1 that the memory tests expect.
    std::int64_t AllocatedBytes() const override { return std::int64_t{300} << 20; }
    int SystemMemoryMegabytes() const override { return MemoryMegabytes; }
    BatteryState Battery() const override { return State; }

    BatteryState State;
    int MemoryMegabytes = 3000;
};

class Monitoring : public test::EngineTest {
public:
    Monitoring() { Monitor.AddReceiver(Receiver); }

    LogCapture Log;
    ScriptedSystem System;
    PerformanceMonitor Monitor;
    std::shared_ptr<RecordingReceiver> Receiver = std::make_shared<RecordingReceiver>();
};

TEST_F(Monitoring, NoSecondIsLostOrRepeatedWithASlowReceiverAndUnevenFrames) {
    // The receiver is busy for 4 s of each flush, while frames of 70 ms go on for 70 s and fall
    // unevenly into the seconds, 14 or 15 in each.
    Receiver->Latency = 4s;
    Step(0.25s);
    Monitor.AddCollector(std::make_unique<FpsPerformanceCollector>());
    for (int frame = 0; frame < 1000; ++frame)
        Clock::Instance().Step(70ms);

    const auto& times = Receiver->Times["app.performance.fps"];
    ASSERT_GT(times.size(), 40U);
    // Each point must be one second after the last, across flushes as well: a larger step is a
    // lost second, a step of 0 a repeated one.
    for (std::size_t index = 1; index < times.size(); ++index)
        EXPECT_EQ(times[index], times[index - 1] + 1) << index;
    EXPECT_THAT(Receiver->Values["app.performance.fps"], testing::Each(DoubleNear(14.5, 0.5)));
}

// The loop is held by a plain pointer and must outlive the task; the tests declare it first, so
// the task is destroyed before it.
Task<> QuitAfter(QEventLoop* loop, Seconds delay) {
    co_await Delay(delay);
    loop->quit();
}

// A still table lets the running clock sleep; the display shows its picture at its rate all the same, and a stalled
// game, which neither draws nor sleeps, is told apart from it by that.
// Whether nothing wakes the clock or events wake it again and again, as a pointer moving over a still table does.
TEST(FramesOnTheSleepingClock, AStillTableCountsTheDisplaysRate) {
    for (const std::optional<std::chrono::milliseconds> eventsEvery :
         {std::optional<std::chrono::milliseconds>(), std::optional(50ms), std::optional(23ms)}) {
        SCOPED_TRACE(eventsEvery ? eventsEvery->count() : 0);
        Clock clock(Clock::Mode::Running);
        const Lifecycle lifecycle;
        const PerformanceCollectorEngineEvents events;
        int frames = 0;
        QObject::connect(&events, &PerformanceCollectorEngineEvents::OnFrame, [&] { ++frames; });
        QTimer wakes;
        QObject::connect(&wakes, &QTimer::timeout, [] {});
        if (eventsEvery)
            wakes.start(*eventsEvery);
        // Counted from the frame after the wait began, which still counts the sleep before.
        std::optional<std::int64_t> ticks;
        QEventLoop loop;
        Task<> quits;
        QObject::connect(&clock, &Clock::OnFrame, &events, [&] {
            if (quits.IsRunning() && !ticks)
                frames = 0, ticks = clock.FrameCount();
        });
        QTimer::singleShot(100ms, [&] { quits = QuitAfter(&loop, 1.5s); });
        loop.exec();
        ASSERT_TRUE(ticks);
        // Without events the clock runs fewer than 10 frames of its own in 1.5 s, and yet the
        // collectors hear of about 90, which is 1.5 times 60.
        if (!eventsEvery) {
            EXPECT_LT(clock.FrameCount() - *ticks, 10) << "the clock slept";
        }
        EXPECT_NEAR(frames, 90, 6);
    }
}

/// A window that takes its time to draw, or that asks to be drawn at each move of the pointer.
struct SlowWindow : QWindow {
    bool event(QEvent* event) override {
        // Sleeping in the event that requestUpdate leads to blocks the main thread just as slow
        // drawing would.
        if (event->type() == QEvent::UpdateRequest) {
            std::this_thread::sleep_for(DrawingTakes);
            ++Drawn;
        }
        if (event->type() == QEvent::MouseMove && DrawsMoves)
            requestUpdate();
        return QWindow::event(event);
    }

    std::chrono::milliseconds DrawingTakes{};
    bool DrawsMoves = false;
    int Drawn = 0;
};

/// A running clock, the frames that the collectors hear of it, and a window.
struct FramesHeard {
    FramesHeard() {
        // Gives the window its platform window without showing it; requestUpdate does nothing
        // before that.
        Window.create();
        QObject::connect(&Events, &PerformanceCollectorEngineEvents::OnFrame, [this] { ++Frames; });
    }

    // The tests take the object apart with a structured binding, which follows this order and
    // needs a name for every member.
    Clock Running{Clock::Mode::Running};
    const Lifecycle Lives;
    const PerformanceCollectorEngineEvents Events;
    SlowWindow Window;
    int Frames = 0;
};

// A main thread held up while the clock sleeps, be it stopped from outside or drawing, shows on time no frames past the
// planned wake: the frames counted over the game time that passed stay under the display's rate.
TEST(FramesOnTheSleepingClock, AMainThreadHeldUpPastThePlannedWakeShowsADip) {
    for (const bool isDrawing : {false, true}) {
        SCOPED_TRACE(isDrawing ? "held up drawing" : "stopped");
        FramesHeard heard;
        auto& [clock, lifecycle, events, window, frames] = heard;
        window.DrawingTakes = 1500ms;
        QEventLoop loop;
        Task<> wakes, quits;
        Seconds start{};
        // Steady time, as the game clock is itself under test: undisturbed, the loop would end
        // after about 1.6 s, so more than 2 s prove the hold-up.
        const auto wall = std::chrono::steady_clock::now();
        QTimer::singleShot(100ms, [&] {
            frames = 0;
            start = clock.GameTime();
            // The sleep is planned to end in 0.6 s; the main thread is held up from about 0.2 s to 1.7 s.
            wakes = Delay(0.6s);
            quits = QuitAfter(&loop, 1.5s);
            // Drawing blocks the thread from within. In the other case SIGSTOP halts the whole
            // process, so the SIGCONT has to come from outside it, from a detached shell.
            if (isDrawing)
                window.requestUpdate();
            else
                QProcess::startDetached("sh", {"-c", QString("sleep 0.2; kill -STOP %1; sleep 1.5; kill -CONT %1")
                                                         .arg(QCoreApplication::applicationPid())});
        });
        // Ends the loop if the task never does, so that the test fails at the check below instead
        // of hanging.
        QTimer::singleShot(10s, &loop, &QEventLoop::quit);
        loop.exec();
        ASSERT_TRUE(quits.IsDone());
        ASSERT_GT(std::chrono::steady_clock::now() - wall, 2s) << "the main thread was not held up";
        const double played = (clock.GameTime() - start).count();
        EXPECT_EQ(window.Drawn, isDrawing ? 1 : 0);
        // With 1.5 s played, for example, the count may be 92 at most by this check and must be
        // below 80 by the next, which is the dip.
        EXPECT_LE(frames, 60 * played + 2) << played << " s played";
        EXPECT_LT(frames, 60 * played - 10) << played << " s played";
    }
}

// Pointer moves over a still table leave the picture as it is, which the display shows at its rate; a card that follows
// the pointer is drawn at each move, and the frames drawn, here one every 40 ms, are what counts.
TEST(FramesOnTheSleepingClock, WhileInputKeepsComingWhatIsDrawnCounts) {
    for (const bool drawsMoves : {false, true}) {
        SCOPED_TRACE(drawsMoves ? "a drag" : "moves over a still table");
        FramesHeard heard;
        auto& [clock, lifecycle, events, window, frames] = heard;
        window.DrawsMoves = drawsMoves;
        // From outside the main thread, as the system's input comes, so that no event of the main thread wakes the
        // clock before the move does. The events' device is made here first, as one made there could not belong to
        // the application and would never be freed.
        QPointingDevice::primaryPointingDevice();
        std::atomic<bool> isMoving = true;
        // postEvent may be called from any thread and takes ownership of the event, which is why
        // nothing here deletes it.
        std::thread moves([&] {
            for (; isMoving; std::this_thread::sleep_for(40ms))
                QCoreApplication::postEvent(&window,
                                            new QMouseEvent(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10),
                                                            Qt::NoButton, Qt::NoButton, Qt::NoModifier));
        });
        QEventLoop loop;
        Task<> quits;
        QTimer::singleShot(100ms, [&] {
            frames = 0;
            quits = QuitAfter(&loop, 1.5s);
        });
        QTimer::singleShot(10s, &loop, &QEventLoop::quit);
        loop.exec();
        // The thread must be stopped and joined before the ASSERT, as leaving the test with it
        // still joinable would end the process. Joining first also means that no move is posted
        // after the queue is cleared.
        isMoving = false;
        moves.join();
        QCoreApplication::removePostedEvents(&window);
        ASSERT_TRUE(quits.IsDone());
        // A drag draws at each move: 1.5 s at 25 moves a second are 37.5 frames. Otherwise the
        // display's rate counts, 1.5 times 60.
        EXPECT_NEAR(frames, drawsMoves ? 1.5 * 25 : 90, 6);
    }
}

TEST_F(Monitoring, TimeAwayAddsNoFrames) {
    Monitor.AddCollector(std::make_unique<FpsPerformanceCollector>());
    Lifecycle::Instance().SetCovered(true);
    Step(3s);
    Lifecycle::Instance().SetCovered(false);
    // The 3 s away give no point, not even a zero. Of these 1.5 s one full second is reported, and
    // the begun one is not.
    Step(1.5s);
    Monitor.ForceFlush();
    EXPECT_THAT(Receiver->Values["app.performance.fps"], ElementsAre(DoubleNear(60, 1)));
    EXPECT_THROW(Monitor.AddCollector(std::make_unique<FpsPerformanceCollector>()), std::invalid_argument);
}

TEST_F(Monitoring, FlushesNeverOverlapAndGoOnAfterAFailure) {
    Receiver->Latency = 3s;
    Receiver->Fails = true;
    // The forced flush starts at 19 s and fails at 22 s, and the second forced call starts none of
    // its own. At 21 s the count is still 1; at 23 s the next flush has begun but not yet failed,
    // hence a single error.
    Step(19s);
    Monitor.ForceFlush();
    Monitor.ForceFlush();
    Step(2s);
    EXPECT_EQ(Receiver->Flushes, 1) << "the periodic flush waits for the forced one";
    Step(2s);
    EXPECT_EQ(Receiver->Flushes, 2);
    EXPECT_EQ(Log.Messages(LogLevel::Error).size(), 1U);
}

TEST_F(Monitoring, AOneFlushMetricStaysUntilItsPointsHaveLeft) {
    const auto metric = Monitor.BuildGaugeMetric("once").WithOneFlushLifetime().Build();
    // The metric has no points yet, so this flush does not use up its one life; the next one
    // carries the 1 and disposes of the metric, and the 2 set afterwards goes nowhere.
    Monitor.ForceFlush();
    metric->Set(1);
    Monitor.ForceFlush();
    EXPECT_TRUE(metric->IsDisposed());
    metric->Set(2);
    Monitor.ForceFlush();
    EXPECT_THAT(Receiver->Values["once"], ElementsAre(1));
}

TEST_F(Monitoring, OneInvalidBaseAttributeDoesNotBlockLaterChanges) {
    // The space breaks the pattern for values. The value is kept, lower-cased, and the scene name
    // set later still reaches a metric that was built before it.
    Monitor.SetBaseAttribute("device.inventory_name", "Bench 7");
    const auto metric = Monitor.BuildGaugeMetric("g").Build();
    Monitor.SetBaseAttribute("app.active_scene_name", "MainScene_01");
    EXPECT_EQ(
        metric->Series().back().Attributes(),
        (MetricAttributeSequence{{"device.inventory_name", "bench 7"}, {"app.active_scene_name", "mainscene_01"}}));
}

TEST_F(Monitoring, TheBatteryReportsOnlyWhatOneMinuteOfPlayDrained) {
    Monitor.AddCollector(std::make_unique<BatteryPerformanceCollector>(System));
    Monitor.AddCollector(std::make_unique<RamPerformanceCollector>(System));
    const auto afterAMinute = [this](BatteryState state) {
        System.State = state;
        for (int frame = 0; frame < 600; ++frame)
            Clock::Instance().Step(100ms);
    };
    afterAMinute({0.9F, true});
    Lifecycle::Instance().SetCovered(true);
    Lifecycle::Instance().SetCovered(false);
    afterAMinute({0.5F, true});
    afterAMinute({0.48F, true});
    afterAMinute({0.8F, false});
    afterAMinute({0.77F, true});
    Monitor.ForceFlush();

    // The fall from 0.9 to 0.5 follows a time away and the minute at 0.8 was not discharging, so
    // neither is reported. The last two values are 0.5 - 0.48 = 0.02 and 0.8 - 0.77 = 0.03.
    EXPECT_THAT(Receiver->Values["app.performance.battery.usage"],
                ElementsAre(DoubleNear(0.1, 1e-6), DoubleNear(0.02, 1e-6), DoubleNear(0.03, 1e-6)));
    EXPECT_DOUBLE_EQ(Receiver->Values["app.performance.ram.usage"].at(0), 0.1);
}

TEST_F(Monitoring, AnUnknownSystemMemoryGivesNoShareOfIt) {
    Monitor.AddCollector(std::make_unique<RamPerformanceCollector>(System));
    Step(15.1s);
    // With a total of 0 there is nothing to divide by: the second sample still reports the bytes
    // used, but no share.
    System.MemoryMegabytes = 0;
    Step(15s);
    Monitor.ForceFlush();
    EXPECT_THAT(Receiver->Values["app.performance.ram.total_used"], ElementsAre(300 << 20, 300 << 20));
    EXPECT_THAT(Receiver->Values["app.performance.ram.usage"], ElementsAre(DoubleNear(0.1, 1e-9)));
}

TEST_F(Monitoring, TheSystemsOwnBatteryIsToldFromAMouses) {
    const auto supplies = Paths().State / "supplies";
    EXPECT_FALSE(LinuxSystemInfo(supplies).Battery().IsDischarging);
    // Both the mouse and BAT0 call themselves a battery; the scope 'Device' tells the mouse's
    // apart. The texts end with a line break, which must not spoil a comparison or the number.
    for (const auto& [file, text] : {std::pair{"mouse/type", "Battery\n"},
                                     {"mouse/scope", "Device\n"},
                                     {"AC/type", "Mains\n"},
                                     {"BAT0/type", "Battery\n"},
                                     {"BAT0/capacity", "42\n"},
                                     {"BAT0/status", "Discharging\n"}})
        ReplaceFile(supplies / file, text);

    const LinuxSystemInfo system(supplies);
    EXPECT_TRUE(system.Battery().IsDischarging);
    EXPECT_FLOAT_EQ(system.Battery().Level, 0.42F);
    EXPECT_THAT(system.AllocatedBytes() >> 20,
                testing::AllOf(testing::Gt(1), testing::Lt(system.SystemMemoryMegabytes())));
}

TEST_F(Monitoring, StartUpIsTimedOnceAndInOrder) {
    InitializationPerformanceCollector timing;
    // The monitor can be attached only after the start was recorded.
    EXPECT_THROW(timing.SetupPerformanceMonitor(Monitor), std::logic_error);
    timing.RecordInitializationStarted();
    timing.SetupPerformanceMonitor(Monitor);
    Step(2s);
    timing.RecordInitializationEnded();
    // The second load makes the same calls but adds no point and no flush: the two flushes are
    // those of the initialization and of the first load.
    for (int load = 0; load < 2; ++load) {
        timing.RecordFirstSceneLoadStarted();
        Step(1s);
        timing.RecordFirstSceneLoadEnded();
    }
    EXPECT_EQ(Receiver->Flushes, 2);
    EXPECT_THAT(Receiver->Values["app.performance.initialization_time"], ElementsAre(DoubleNear(2000, 20)));
    EXPECT_THAT(Receiver->Values["app.performance.first_scene_load_time"], ElementsAre(DoubleNear(1000, 20)));
}

TEST_F(Monitoring, TheServiceAndTheConsoleGetEachFlushInTheirOwnForm) {
    test::LoopbackServer service;
    Monitor.AddReceiver(
        std::make_shared<DatadogPerformanceReceiver>(DatadogReceiverConfiguration{"key", service.Url("")}));
    Monitor.AddReceiver(std::make_shared<ConsolePerformanceReceiver>());
    Monitor.SetBaseAttribute("build.number", "");
    Monitor.BuildCounterMetric("c")
        .WithInterval(5)
        .WithAttribute("scene", "main")
        .WithValueInc()
        .WithValueSummand(2)
        .Build();
    Monitor.ForceFlush();
    StepFrames(2);

    const auto requests = service.Requests("/api/v2/series");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].Header("DD-API-KEY"), "key");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    // One series has the base attribute alone and stays empty, the other has the scene too. The
    // counter goes from 1 to 3 and lists its points newest first. An empty attribute value leaves
    // a tag of the name alone here, while the console shows 'build.number=' and leaves the empty
    // series out.
    EXPECT_EQ(requests[0].Body,
              R"({"series":[{"interval":5,"metric":"c","points":[],"tags":["build.number"],"type":1},)"
              R"({"interval":5,"metric":"c","points":[{"timestamp":1805112000,"value":3.0},)"
              R"({"timestamp":1805112000,"value":1.0}],"tags":["build.number","scene:main"],"type":1}]})");
    EXPECT_THAT(Log.Messages(),
                ElementsAre("Collected metric: c [build.number=, scene=main]\n{\n1805112000: 3\n1805112000: 1\n}"));
}

} // namespace
} // namespace tavrin::pelk
