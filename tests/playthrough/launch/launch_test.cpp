/*
 * Checks how the program starts: the preloader at each launch, the refusal of an unknown scene,
 * the choice of environment and the reading of the command line. Bad input is expected to end in a
 * StartError whose message tells the user what was wrong. The command-line tests call the parser
 * alone and need no running game.
 */
#include "app/application.h"
#include "engine/app_info.h"
#include "engine/start_error.h"
#include "playthrough/support/playthrough.h"

namespace tavrin::cindra {
namespace {

using Launching = test::Playthrough;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Launching, EveryRunBeginsWithThePreloader) {
    // The start waits here for remote settings that never come, so the preloader stays while it is looked at.
    test::LoopbackServer server;
    server.Hang("/config");
    SetSetting("firebase", "remoteConfigSource", server.Url("/config"));
    // The request left hanging stays pending, so the launch must not wait for it to finish.
    WaitsForPendingWork = false;
    // The second run starts with whatever the first one left behind and must show the preloader
    // again.
    for (int run = 0; run < 2; ++run) {
        Launch();
        EXPECT_TRUE(IsShown("preloader"));
        EXPECT_EQ(TextOf("preloader/build"), "Build: " + app_info::Version());
        Screenshot("preloader");
        Close();
    }
}

TEST_F(Launching, AnUnknownSceneIsRefusedWithTheKnownOnes) {
    Options.Scene = "Nowhere";
    // Preloader is one of the known scenes, so its name in the message shows that they are listed.
    EXPECT_THAT([this] { Launch(); }, ThrowsMessage<StartError>(HasSubstr("Preloader")));
}

TEST_F(Launching, TheBuildChoosesTheEnvironmentUnlessTheCommandLineDoes) {
    // The last argument picks the build's own choice by key: "d" stands for Dev, which applies
    // when no option is given.
    const auto prodAndDev = [] { return pelk::EnvironmentConfig({{"Prod", "p", {}}, {"Dev", "d", {}}}, "d"); };
    const std::pair<std::vector<std::string>, std::string> choices[] = {
        {{}, "Dev"}, {{"--environment", "Prod"}, "Prod"}, {{"--environment", "Dev"}, "Dev"}};
    for (const auto& [arguments, chosen] : choices) {
        const auto run = ChooseEnvironment(Options::Parse(arguments), prodAndDev());
        EXPECT_EQ(pelk::EnvConf::ActiveName(), chosen) << chosen;
    }

    // Each row holds the environment option, the server setting, the build's environments and how
    // the message must begin.
    const std::tuple<std::string, std::string, pelk::EnvironmentConfig, std::string> refusals[] = {
        {"", "", {}, "The build has no environment configuration"},
        {"Dev", "", pelk::EnvironmentConfig({{"Prod", "p", {}}}, "p"),
         "--environment: the build has no environment Dev"},
        {"", "ftp://a", prodAndDev(), "Bad setting \"server.url\": "},
    };
    // Cleared so that the address is taken from the setting under test and not from the option.
    Options.ServerUrl.clear();
    for (const auto& [environment, serverUrl, environments, message] : refusals) {
        Options.Environment = environment;
        SetSetting("server", "url", serverUrl);
        EXPECT_THAT([&] { ChooseEnvironment(Options, environments); },
                    ThrowsMessage<StartError>(testing::StartsWith(message)));
    }
}

TEST(CommandLine, TakesValuesInBothForms) {
    // Both "--name value" and "--name=value" occur. The address contains an equals sign of its own
    // and must arrive whole.
    const std::string arguments[] = {"--device", "tablet", "--environment=Dev", "--server-url", "http://a/?b=c"};
    const auto options = Options::Parse(arguments);
    EXPECT_EQ(options.Screen.Width, 1536);
    EXPECT_EQ(options.Environment, "Dev");
    EXPECT_EQ(options.ServerUrl, "http://a/?b=c");
}

TEST(CommandLine, NamesTheOptionThatIsWrong) {
    // An unknown option, a missing value and three values that are refused; "prod" differs from
    // the accepted "Prod" in case alone. Each message must contain the option, which is the first
    // argument.
    const std::vector<std::string> cases[] = {
        {"--fast"}, {"--device"}, {"--device", "watch"}, {"--environment", "prod"}, {"--server-url", "file:///x"}};
    for (const auto& arguments : cases)
        EXPECT_THAT([&] { Options::Parse(arguments); }, ThrowsMessage<StartError>(HasSubstr(arguments[0])));
}

} // namespace
} // namespace tavrin::cindra
