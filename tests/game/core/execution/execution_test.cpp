/*
 * Checks when routines and awaited actions run, by stepping the engine's time and frames by hand.
 */
#include "game/core/execution/async_operation_awaiter.h"
#include "game/core/execution/execute_manager.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
namespace {

using Execution = test::EngineTest;

struct Reloader : QObject {
    Task<> ReloadAfter(Seconds delay) {
        co_await Delay(delay);
        ++Reloads;
    }

    int Reloads = 0;
};

TEST_F(Execution, RoutinesEndWithTheExecuterEvenWhenTheirOwnerLivesOn) {
    Reloader reloader;
    {
        ExecuteManager executer;
        executer.DelayExecute(reloader.ReloadAfter(1s));
        executer.DelayExecute(reloader.ReloadAfter(3s));
        // Two seconds in, the first reload has run and the second is still waiting. Its third
        // second passes only after the executer is gone, so the count stays at 1 although
        // `reloader` is alive.
        Step(2s);
    }
    Step(2s);
    EXPECT_EQ(reloader.Reloads, 1);
}

TEST_F(Execution, AnAwaiterActsAtOnceOrInTheFrameAfterItsOperation) {
    const TaskSource<> operation;
    const AsyncOperationAwaiter awaiter{operation.GetTask()};
    int actions = 0;
    const auto waiting = awaiter.GetValue([&] { ++actions; });
    StepFrames(2);
    operation.SetResult();
    // Completing the operation runs no action by itself; the next frame does.
    EXPECT_EQ(actions, 0);
    StepFrames();
    EXPECT_EQ(actions, 1);
    // With the operation already done, the action runs inside GetValue and no frame is needed.
    EXPECT_TRUE(awaiter.GetValue([&] { ++actions; }).IsDone());
    EXPECT_EQ(actions, 2);
}

} // namespace
} // namespace tavrin::cindra
