/*
 * Checks how coroutine tasks share results, stop with the object that owns them, report failures
 * and follow the stepped clock. Actor's routines leave their marks in a trace that outlives it, so
 * a test can see which parts ran after the actor was destroyed.
 */
#include "engine/wait.h"
#include "engine/worker.h"
#include "support/engine_test.h"

#include <QScopeGuard>

namespace tavrin {
namespace {

using testing::ElementsAre;

struct Actor : QObject {
    explicit Actor(std::vector<std::string>& trace) : Trace(trace) {}

    Task<int> Note(std::string what, Seconds after) {
        co_await Delay(after);
        Trace.push_back(what);
        co_return 7;
    }

    Task<> NoteResult(Task<int> other) { Trace.push_back(std::to_string(co_await other)); }

    Task<> Fade() {
        co_await Tween(1s, [this](float) { Trace.push_back("fading"); });
    }

    Task<> Fail(Seconds after) {
        co_await Delay(after);
        throw std::runtime_error("broken");
    }

    Task<> DestroySelf() {
        // Taken while the actor still exists; after the delete, its members can no longer be
        // reached through `this`.
        auto& trace = Trace;
        co_await NextFrame();
        delete this;
        trace.push_back("ran on");
        co_await NextFrame();
        trace.push_back("resumed");
    }

    std::vector<std::string>& Trace;
};

struct Tasks : test::EngineTest {
    std::vector<std::string> Trace;
    // Declared after Trace, so it is destroyed first and its reference stays valid.
    std::unique_ptr<Actor> Owner = std::make_unique<Actor>(Trace);
};

TEST_F(Tasks, EveryWaiterGetsTheResult) {
    const auto shared = Owner->Note("done", 1s);
    Owner->NoteResult(shared);
    Owner->NoteResult(shared);
    // At 60 frames a second this stops one frame short of the delay.
    StepFrames(59);
    EXPECT_THAT(Trace, ElementsAre());
    StepFrames();
    // Waiting on a finished task gives its result at once, without another frame.
    Owner->NoteResult(shared);
    EXPECT_THAT(Trace, ElementsAre("done", "7", "7", "7"));
}

TEST_F(Tasks, ARoutineNeverResumesOnceItsOwnerIsGone) {
    const auto kept = Owner->Note("kept", 1s);
    Owner->Note("dropped", 1s);
    Owner->Fade();
    Owner.reset();
    Step(2s);
    EXPECT_THAT(Trace, ElementsAre());
    EXPECT_THROW(kept.Result(), TaskStopped);
}

TEST_F(Tasks, ARoutineThatDestroysItsOwnerEndsAtItsNextWait) {
    // Gives up ownership, since the routine deletes the actor itself.
    Owner.release()->DestroySelf();
    StepFrames(3);
    EXPECT_THAT(Trace, ElementsAre("ran on"));
}

TEST_F(Tasks, OnlyAFailureThatNobodyAwaitsIsReported) {
    SetUnhandledExceptionHandler([this](auto exception) { Trace.push_back(ExceptionMessage(exception)); });
    // The handler captures the fixture, so it must not outlive the test.
    const auto restore = qScopeGuard([] { SetUnhandledExceptionHandler({}); });

    auto stopped = Owner->Note("stopped", 1s);
    const auto waiter = Owner->NoteResult(stopped);
    stopped.Stop();
    const auto awaited = WhenAll({Delay(0.5s), Owner->Fail(0s)});
    Owner->Fail(1s);
    Step(2s);

    EXPECT_TRUE(waiter.IsDone());
    EXPECT_THAT(Trace, ElementsAre("broken", "broken")); // The dropped one, and WhenAll's; not the one it awaited.
}

TEST_F(Tasks, HeldGameTimeStopsDelaysButNotRealOnes) {
    std::optional<Clock::Hold> hold(std::in_place);
    const auto game = Delay(1s);
    EXPECT_FALSE(Await(EndsWithin(game, 5s)));
    hold.reset();
    EXPECT_TRUE(Await(EndsWithin(game, 1.1s)));
    // Five seconds under the hold plus one after it: local time ran on while game time stood
    // still.
    EXPECT_EQ(Clock::Instance().LocalNow().time().toString(), "12:00:06");
}

TEST_F(Tasks, ATweenEndsOnExactlyOne) {
    std::vector<float> steps;
    // The frames fall at 1/2.5 = 0.4, 0.8 and 1.2, the last cut to 1.
    Await(Tween(test::EngineTest::Frame * 2.5, [&](float share) { steps.push_back(share); }));
    EXPECT_THAT(steps, ElementsAre(testing::FloatNear(0.4f, 1e-4f), testing::FloatNear(0.8f, 1e-4f), 1.f));
}

TEST_F(Tasks, AWorkerHandsBackValuesAndFailures) {
    Worker worker;
    // A unique_ptr cannot be copied, so the result has to be moved out.
    EXPECT_EQ(*Await(worker.Run([] { return std::make_unique<int>(3); })), 3);
    EXPECT_THROW(Await(worker.Run([] { throw std::length_error("no"); })), std::length_error);
}

} // namespace
} // namespace tavrin
