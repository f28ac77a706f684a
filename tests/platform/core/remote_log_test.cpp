#include "platform/core/logging/logger.h"
#include "platform/core/remote_log/datadog_sinks.h"
#include "platform/core/remote_log/rendered_compact_json_formatter.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace tavrin::pelk {
namespace {

using testing::ElementsAre;

const std::string Intake = "/api/v2/logs";

struct RemoteLogTest : test::EngineTest {
    RemoteLogTest() { Server.On(Intake, 202); }

    std::vector<std::size_t> BatchSizes() const {
        std::vector<std::size_t> sizes;
        for (const auto& request : Server.Requests())
            sizes.push_back(nlohmann::json::parse(request.Body).size());
        return sizes;
    }

    /// In whole seconds, for schedules that would take too many frames.
    void Skip(int seconds) {
        for (Settle(); seconds > 0; --seconds) {
            Clock::Instance().Step(1s);
            Settle();
        }
    }

    test::LoopbackServer Server;
    DatadogSinkOptions Options{.ClientToken = "token", .Service = "solitaire-orla", .Url = Server.Url(Intake)};
};

TEST(EventIdHash, IsTheOneAtATimeHashOfUtf16Units) {
    EXPECT_EQ(EventIdHash::Compute(""), 0u);
    EXPECT_EQ(EventIdHash::Compute("The quick brown fox jumps over the lazy dog"), 0x519e91f5u);
    EXPECT_EQ(EventIdHash::Compute("é♠"), 0xa30eaf69u);
}

TEST_F(RemoteLogTest, RecordsArriveInTheServicesLayout) {
    const auto sink = Datadog(Options);
    const auto time = std::chrono::sys_days(std::chrono::year(2027) / 3 / 5) + 4h + 3min + 2s + 1234567ns;
    sink->Emit({.Timestamp = time, .MessageTemplate = "a"});
    sink->Emit({time,
                LogLevel::Warning,
                "{Who} won {N}",
                true,
                {{"Who", "A \"B\"\n"},
                 {"N", 3},
                 {"@at", true},
                 {"SourceContext", nullptr},
                 {"usr__id", std::vector{1.5}},
                 {"Card", LogValue::Structure("Card", {{"Rank", 1}})}},
                LoggedException(std::logic_error("bad"))});
    Settle();

    const auto request = Server.Requests().at(0);
    EXPECT_EQ(request.Header("DD-API-KEY"), "token");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Body,
              R"([{"date":"2027-03-05T04:03:02.0012345Z","message":"a","id":"ca2e9442",)"
              R"("ddsource":"engine","service":"solitaire-orla"},)"
              R"({"date":"2027-03-05T04:03:02.0012345Z","message":"\"A \\\"B\\\"\n\" won 3","id":"9aead6ad",)"
              R"("status":"Warning","error.message":"std::logic_error: bad","error.stack":"std::logic_error: bad",)"
              R"("Who":"A \"B\"\n","N":3,"@@at":true,"logger.source_context":null,"usr.id":[1.5],)"
              R"("Card":{"Rank":1,"$type":"Card"},"ddsource":"engine","service":"solitaire-orla"}])");
}

TEST_F(RemoteLogTest, ABacklogGoesOutBackToBackAndLaterEventsWaitForThePeriod) {
    const Logger logger(Datadog(Options, {.QueueLimit = 2500}));
    for (int i = 0; i < 2600; ++i)
        logger.Information("event");
    Settle();
    logger.Information("later");
    Skip(4);
    EXPECT_THAT(BatchSizes(), ElementsAre(1000, 1000, 500));
    Skip(1);
    EXPECT_THAT(BatchSizes(), ElementsAre(1000, 1000, 500, 1));
}

TEST_F(RemoteLogTest, ARefusedBatchIsNotSentAgain) {
    Server.On(Intake, 403);
    const Logger logger(Datadog(Options));
    logger.Information("event");
    Skip(60);
    EXPECT_THAT(BatchSizes(), ElementsAre(1));
}

TEST_F(RemoteLogTest, RefusedConnectionsAreRetriedEverMoreSlowlyThenGivenUp) {
    using Attempts = std::vector<std::pair<int, std::string>>;
    struct Spy : IBatchedLogEventSink {
        Spy(DatadogSinkOptions options, Attempts& attempts) : Sink(std::move(options)), Seen(attempts) {}
        Task<> EmitBatchAsync(LogBatch batch) override {
            Seen.emplace_back(Clock::Instance().RealTime().count(), batch.at(0).MessageTemplate);
            return Sink.EmitBatchAsync(std::move(batch));
        }
        DatadogSink Sink;
        Attempts& Seen;
    };
    Attempts attempts;
    Options.Url = test::RefusingUrl;
    const Logger logger(std::make_shared<PeriodicBatchingSink>(std::make_unique<Spy>(Options, attempts),
                                                               PeriodicBatchingSinkOptions{.BatchSizeLimit = 1}));
    for (const char* message : {"a", "b", "c", "d"})
        logger.Information(message);
    Skip(2500);

    EXPECT_EQ(attempts, (Attempts{{0, "a"},
                                  {5, "a"},
                                  {15, "a"},
                                  {35, "a"},
                                  {75, "a"},
                                  {155, "a"},
                                  {315, "a"},
                                  {635, "a"},
                                  {1235, "b"},
                                  {1835, "c"}}));
}

TEST_F(RemoteLogTest, ASilentIntakeHoldsUpNeitherFramesNorTheExit) {
    Server.Hang(Intake);
    WaitsForPendingWork = false;
    const Logger logger(Datadog(Options));
    logger.Information("event");
    SpinUntil([&] { return Server.Requests().size() == 1; });
    Step(20.1s);
    SpinUntil([&] { return Server.Requests().size() == 2; });
}

TEST_F(RemoteLogTest, NothingIsSentWhileTheAddressOrTheTokenIsUnset) {
    SetSetting("log", "intakeUrl", Options.Url);
    EXPECT_FALSE(DatadogSinkOptions::FromSettings("game", ""));
    EXPECT_TRUE(DatadogSinkOptions::FromSettings("game", "token"));
    SetSetting("log", "intakeUrl", "");
    EXPECT_FALSE(DatadogSinkOptions::FromSettings("game", "token"));
    EXPECT_THROW(Datadog({.Service = "game"}), std::invalid_argument);
}

TEST_F(RemoteLogTest, TheBrowserVariantTopsUpAFailedBatchEveryPeriod) {
    Server.On(Intake, 500);
    const Logger logger(std::make_shared<PeriodicMonoBatchingSink>(std::make_unique<DatadogMonoSink>(Options),
                                                                   PeriodicBatchingSinkOptions{}));
    logger.Information("first");
    Skip(5);
    logger.Information("second");
    Server.On(Intake, 202);
    Skip(20);

    EXPECT_THAT(BatchSizes(), ElementsAre(1, 2));
    EXPECT_EQ(Server.Requests().at(0).Target, Intake + "?dd-api-key=token");
}

} // namespace
} // namespace tavrin::pelk
