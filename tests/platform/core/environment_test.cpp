/*
 * Checks how an environment is chosen and its values looked up, first on configurations built by
 * hand and then on the global EnvConf with its scoped override.
 */
#include "platform/core/environment/env_conf.h"
#include "platform/core/logging/capture/log_capture.h"

#include <gmock/gmock.h>

namespace tavrin::pelk {
namespace {

using testing::ElementsAre;

TEST(EnvironmentConfig, FallsBackToTheFirstEnvironmentAndWarnsOfMissingKeys) {
    LogCapture log;
    EnvironmentConfig config({{"Prod", "", {{"Key", "first"}, {"Key", "last"}}}, {"Dev", "dev", {}}}, "");
    // Names are case-sensitive, and a refused change leaves "Prod" active. Of two entries with one
    // key, the later wins.
    EXPECT_THROW(config.ChangeEnvironment("prod"), std::invalid_argument);
    EXPECT_EQ(config.GetValue("Key"), "last");

    config.ChangeEnvironment("Dev");
    // Three lookups miss, but only two messages are logged. With no environment at all, even the
    // given default is not used.
    EXPECT_EQ(config.GetValue("Key", "default"), "default");
    EXPECT_EQ(config.GetValue("Key"), "");
    EXPECT_EQ(EnvironmentConfig().GetValue("Key", "default"), "");
    EXPECT_THAT(log.Messages(), ElementsAre("Key Key doesn't exist", "No environment fount"));
}

TEST(EnvConf, TheChoicesOfOneRunEndWithIt) {
    {
        const EnvConf::Scope run("Dev", "http://localhost:9/api");
        EXPECT_EQ(EnvConf::GetValue("IsDev"), "True");
        // A missing final slash is added to the URL.
        EXPECT_EQ(EnvConf::GetValue("ServerUrl"), "http://localhost:9/api/");
    }
    // A scope that throws must change nothing, so "Prod" is active afterwards.
    EXPECT_THROW(EnvConf::Scope("Staging"), std::invalid_argument);
    EXPECT_THROW(EnvConf::Scope("Dev", "localhost:9"), std::invalid_argument);
    EXPECT_EQ(EnvConf::ActiveName(), "Prod");
    EXPECT_THAT(EnvConf::GetValue("ServerUrl"), testing::MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+/)"));
}

} // namespace
} // namespace tavrin::pelk
