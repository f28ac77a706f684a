#include "platform/core/retry/exponential_backoff_strategy.h"
#include "platform/core/retry/policy.h"
#include "support/engine_test.h"

namespace tavrin::pelk {
namespace {

using testing::ElementsAre;

struct RetryTest : test::EngineTest {
    /// An action that throws `Failure` so many times, then gives the number of its run.
    template <class Failure = std::runtime_error>
    auto Failing(int times) {
        return [this, times] { return Attempt<Failure>(++Runs, times); };
    }

    template <class Failure>
    static Task<int> Attempt(int run, int failures) {
        if (run <= failures)
            throw Failure(std::to_string(run));
        co_return run;
    }

    RetryHandler Recorder() {
        return [this](const std::exception& error, int retry) {
            Retries.push_back(fmt::format("{}:{}", error.what(), retry));
        };
    }

    Policy Transient{[](const std::exception& error) { return typeid(error) == typeid(std::runtime_error); }};
    int Runs = 0;
    std::vector<std::string> Retries;
};

TEST_F(RetryTest, RetriesTransientFailuresUntilOneAttemptSucceeds) {
    EXPECT_THROW(Transient.ExecuteAsync(Failing(0)), std::logic_error);
    EXPECT_EQ(Await(Transient.WithExponentialRetry(200ms, 900ms, 3).ExecuteAsync(Failing(2), Recorder())), 3);
    EXPECT_THAT(Retries, ElementsAre("1:1", "2:2"));
}

TEST_F(RetryTest, EndsWithTheLastFailureOrAtOnceWithOneThatIsNotTransient) {
    Transient.WithLinearRetry(100ms, 3, Recorder());
    const auto exhausted =
        Transient.ExecuteAsync(Failing(9), [](auto&&...) { ADD_FAILURE() << "Not its own handler"; });
    EXPECT_THAT([&] { Await(exhausted); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq("4")));
    EXPECT_EQ(Retries.size(), 3u);

    EXPECT_THROW(Transient.ExecuteAsync(Failing<std::range_error>(9)).Result(), std::range_error);
    EXPECT_EQ(Runs, 5);
}

TEST_F(RetryTest, UnlimitedRetriesEndOnCancellation) {
    std::stop_source cancellation;
    const auto task =
        Transient.WithLinearRetry(1s, UnlimitedRetries).ExecuteAsync(Failing(99), cancellation.get_token());
    Step(5.5s);
    cancellation.request_stop();
    Step(2s);
    EXPECT_THROW(task.Result(), TaskStopped);
    EXPECT_EQ(Runs, 6);
}

TEST_F(RetryTest, BackoffDoublesUpToItsLimitEvenWhenTheDoublingOverflows) {
    for (const auto& [retry, cap] :
         {std::pair{0, 2000}, {1, 4000}, {2, 8000}, {3, 9000}, {21, 9000}, {31, 9000}, {32, 2000}}) {
        for (int i = 0; i < 50; ++i) {
            EXPECT_THAT(ExponentialBackoffStrategy::CalcExponentialBackoffDelay(retry, 2s, 9s).count(),
                        testing::AllOf(testing::Ge(cap / 2), testing::Lt(cap)));
        }
    }
}

} // namespace
} // namespace tavrin::pelk
