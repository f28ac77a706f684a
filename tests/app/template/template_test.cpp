/*
 * Runs start-up commands that throw or take a second, twice over, and checks the signals, the
 * progress and the errors they leave; then asks the default retry policy about a range of server
 * errors. The bootstrapper is given the command types, its signals are gathered into one string
 * for each run, and the log is read once both runs are over.
 */
#include "app/template/initialization_bootstrapper.h"
#include "app/template/networking_builder.h"
#include "platform/core/logging/capture/log_capture.h"
#include "platform/networking/socket/exceptions.h"
#include "support/engine_test.h"

#include <tavrin/pelkplatform/protocol/wire/wire.pb.h>

#include <set>

namespace tavrin::cindra {
namespace {

using Bootstrapping = test::EngineTest;

struct Slow : AsyncInitializationCommand {
    using AsyncInitializationCommand::AsyncInitializationCommand;
    std::string Name() const override { return "slow"; }
    Task<> InitAsync() override { return Delay(1s); }
};

struct Broken : InitializationCommand {
    using InitializationCommand::InitializationCommand;
    std::string Name() const override { return "broken"; }
    void Init() override { throw std::runtime_error("no"); }
};

TEST_F(Bootstrapping, AFailedCommandIsPassedOverAndASecondRunRepeatsEachOnce) {
    pelk::LogCapture log;
    Container container;
    InitializationBootstrapper runner({container});
    runner.AddPreInitializationCommand<Broken>();
    runner.AddInitializationCommand<Broken>();
    runner.AddInitializationCommand<Slow>();
    std::string trace;
    using Runner = InitializationBootstrapper;
    QObject::connect(&runner, &Runner::OnCommandInitStarted, [&](const std::string& name) { trace += " +" + name; });
    QObject::connect(&runner, &Runner::OnCommandInitFinished, [&](const std::string& name) { trace += " -" + name; });

    for (const auto run : {&Runner::InitAsync, &Runner::ReInitAsync}) {
        Await((runner.*run)());
        // A pre command that throws still reports its end, so the first 'broken' has both marks;
        // an ordinary one that throws reports only its start. std::exchange empties the trace, so
        // the second run is held against the same string.
        EXPECT_EQ(std::exchange(trace, {}), " +broken -broken +broken +slow -slow");
        // One of the two ordinary commands finished; the pre command is not counted, and the
        // second run does not add to the first.
        EXPECT_EQ(runner.Progress(), 0.5f);
    }

    // One event for each kind of failure, whatever the command, its time or its exception.
    using testing::ElementsAre, testing::MatchesRegex;
    const std::string preFailure =
        R"(Failed initialization of 'broken' pre command. An exception "std::runtime_error: no" occured)";
    const auto failure = MatchesRegex(R"(Failed initialization of 'broken' in [0-9]+ ms. An exception ")"
                                      R"(std::runtime_error: no" occured)");
    EXPECT_THAT(log.Messages(pelk::LogLevel::Error), ElementsAre(preFailure, failure, preFailure, failure));
    std::set<std::string> templates;
    for (const auto& event : log.Events())
        if (event.Level == pelk::LogLevel::Error)
            templates.insert(event.MessageTemplate);
    // The set folds the four errors into two templates and sorts them, so the one with 'in' comes
    // before the one with 'pre'.
    EXPECT_THAT(templates,
                ElementsAre(R"(Failed initialization of '{0}' in {1} ms. An exception "{2}: {3}" occured)",
                            R"(Failed initialization of '{0}' pre command. An exception "{1}: {2}" occured)"));
}

TEST(DefaultRetryPolicy, GivesUpOnlyWhereTheServerWouldRefuseAgain) {
    const auto& policy = NetworkingBuilder::GetDefaultPolicy();
    std::vector<int> refused;
    for (int code = 0; code <= 12; ++code) {
        const auto error = std::make_shared<proto::wire::Error>();
        // The error is built from its wire form: the tag of field 1 as a varint, then the code,
        // which fits one byte because it stays below 128.
        error->ParseFromString(std::string{'\x08', static_cast<char>(code)});
        if (!policy.CheckNeedRetry(pelk::ProtocolException("refused", error)))
            refused.push_back(code);
    }
    EXPECT_THAT(refused, testing::ElementsAre(2, 4, 5, 6, 8, 11));
    // Without an error from the server there is no code to judge by, and the policy says to retry.
    EXPECT_TRUE(policy.CheckNeedRetry(pelk::ProtocolException("no frame")));
    EXPECT_TRUE(policy.CheckNeedRetry(std::runtime_error("timed out")));
}

} // namespace
} // namespace tavrin::cindra
