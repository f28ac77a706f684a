#include "platform/core/logging/capture/log_capture.h"
#include "platform/core/results/result.h"
#include "platform/core/utils/async_command.h"
#include "platform/core/utils/async_operation.h"
#include "platform/core/utils/collections.h"
#include "platform/core/utils/task_utils.h"
#include "platform/core/utils/time_utils.h"
#include "platform/core/utils/unhandled_exception_log.h"
#include "support/engine_test.h"

namespace tavrin::pelk {
namespace {

using testing::ElementsAre;
using UtilsTest = test::EngineTest;

TEST(Result, AFailurePassedUpwardKeepsItsFirstReason) {
    const auto inner = Result<>::FromError("no connection");
    const auto outer = Result<bool>::FromError(inner.Error());
    EXPECT_FALSE(outer.IsSuccess() || outer.Data());
    EXPECT_EQ(outer.Error(), inner.Error());
    EXPECT_EQ(outer.ErrorMessage(), "no connection");
    EXPECT_TRUE(Result<bool>::FromSuccess(false).IsSuccess());
}

TEST(Collections, DrawsByWeightWhateverTheTotal) {
    std::mt19937 generator(1);
    const auto draw = [&](std::vector<int> weights) {
        return GetRandomItemByWeight(weights, std::identity(), generator);
    };

    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i)
        ++drawn[draw({1, 0, 3}).value()];
    EXPECT_EQ(drawn[0], 0);
    EXPECT_NEAR(drawn[3], 3000, 100);

    EXPECT_EQ(draw({INT_MAX, INT_MAX}), INT_MAX);
    for (const auto& weights : {std::vector<int>{}, {0, 0}, {2, -5}})
        EXPECT_EQ(draw(weights), std::nullopt);
}

TEST(Collections, MinusRemovesEachOccurrenceOnce) {
    EXPECT_THAT(Minus(std::string("abaca"), std::string("aad")), ElementsAre('b', 'c', 'a'));
}

TEST_F(UtilsTest, SafeDelayEndsOnTimeOrOnCancellation) {
    std::stop_source cancellation;
    const auto timed = SafeDelay(1s, cancellation.get_token());
    const auto endless = SafeDelay(InfiniteDelay, cancellation.get_token());
    const auto deadline = Clock::Instance().UnixSeconds() + 1;
    Step(0.9s);
    EXPECT_FALSE(timed.IsDone() || CheckTimeExpired(deadline));
    Step(0.2s);
    EXPECT_TRUE(timed.IsDone() && !endless.IsDone() && CheckTimeExpired(deadline));

    cancellation.request_stop();
    Settle();
    EXPECT_THROW(endless.Result(), TaskStopped);
    EXPECT_THROW(SafeDelay(1s, cancellation.get_token()).Result(), TaskStopped);
    EXPECT_THROW(SafeDelay(-2ms), std::invalid_argument);
}

struct Command : AsyncCommand {
    Command() {
        connect(this, &Command::ProgressChanged, [this](float progress) { Reported.push_back(progress); });
    }
    void Execute() override {}
    using AsyncCommand::CancellationTokenSource, AsyncCommand::Complete, AsyncCommand::SetException,
        AsyncCommand::UpdateProgress;

    std::vector<float> Reported;
};

TEST_F(UtilsTest, ACommandReportsFullProgressOnceThenDropsItsListeners) {
    for (const float progress : {0.5f, 1.0f}) {
        Command command;
        const auto run = command.RunAsync();
        command.UpdateProgress(progress);
        command.Complete();
        command.UpdateProgress(1);
        EXPECT_TRUE(run.Result());
        EXPECT_EQ(std::ranges::count(command.Reported, 1.0f), 1);
    }
}

TEST_F(UtilsTest, ACancelledCommandStaysCancelled) {
    Command command;
    std::stop_source cancellation;
    const auto run = command.RunAsync(cancellation.get_token());
    cancellation.request_stop();
    command.Complete();

    EXPECT_THROW(run.Result(), TaskStopped);
    EXPECT_TRUE(command.CancellationTokenSource.stop_requested());
    EXPECT_THROW(command.SetException(std::make_exception_ptr(std::runtime_error("late"))), std::logic_error);
}

TEST_F(UtilsTest, AFailedOperationEndsItsTaskNormally) {
    struct Operation : AsyncOperationBase {
        void Execute() override {}
        float Progress() const override { throw std::runtime_error("unknown"); }
    } operation;
    const auto task = StartOperation(operation).GetTask();
    EXPECT_EQ(operation.PercentComplete(), 0);

    operation.Complete(false);
    EXPECT_NO_THROW(task.Result());
    EXPECT_EQ(operation.PercentComplete(), 1);
    EXPECT_EQ(ExceptionMessage(operation.OperationException()), "Unknown error in AsyncOperation");
}

TEST_F(UtilsTest, AFailureThatNobodyAwaitsIsLogged) {
    LogCapture log;
    const UnhandledExceptionLog installed;
    TaskSource<>().SetException(std::make_exception_ptr(std::logic_error("lost")));
    Settle();
    EXPECT_THAT(log.Messages(), ElementsAre(R"(An unhandled exception "std::logic_error: lost" occured)"));
}

} // namespace
} // namespace tavrin::pelk
