/*
 * Runs the game against loopback servers and reads the metrics and log records that arrive there.
 * The first test follows one server through two launches, from the first metrics to the periodic
 * ones and the last request on quitting. The second launches once for each environment and
 * compares the release mark in both channels. Addresses and keys are set before the launch that
 * needs them.
 */
#include "engine/lifecycle.h"
#include "platform/core/logging/log_manager.h"
#include "playthrough/startup/startup_fixture.h"

namespace tavrin::cindra {
namespace {

/// The tags of the last series with points of each metric that has arrived.
std::map<std::string, std::vector<std::string>> TagsByMetric(const test::LoopbackServer& service) {
    // Later series overwrite earlier ones of the same metric, so after a second launch its tags
    // hide those of the first. A metric that never came with points has no entry, and looking it
    // up gives an empty list that fails the expectations.
    std::map<std::string, std::vector<std::string>> tags;
    for (const auto& request : service.Requests("/api/v2/series")) {
        const auto body = nlohmann::json::parse(request.Body);
        for (const auto& series : body["series"])
            if (!series["points"].empty())
                tags[series["metric"]] = series["tags"];
    }
    return tags;
}

TEST_F(StartingUp, MetricsArriveAtOnceAndThenEveryTwentySeconds) {
    using testing::Contains;
    test::LoopbackServer service;
    SetSetting("metrics", "url", service.Url());
    SetSetting("keys", "metricsApiKey", "key");
    WriteDebugConfig(R"({"debug_config_shared.device_inventory_name": "Bench 7"})");

    LaunchToGame();
    auto tags = TagsByMetric(service);
    for (const std::string name : {"initialization_started", "initialization_ended", "initialization_time",
                                   "first_scene_loaded", "first_scene_load_time"})
        EXPECT_THAT(tags["app.performance." + name], Contains("app.is_first_runtime:true")) << name;
    // These two tags must lead the list in this order; the others may stand anywhere. Taking the
    // first two requires that the list has at least two.
    EXPECT_THAT(std::span(tags["app.performance.initialization_started"]).first(2),
                testing::ElementsAre("service:solitaire-orla", "build.environment:prod"));

    // One second more than the period, so the next round of metrics has certainly fallen due.
    Step(21s);
    tags = TagsByMetric(service);
    EXPECT_THAT(tags["app.performance.fps"], Contains("app.active_scene_name:mainscene_01"));
    // The name was configured as "Bench 7" and arrives in lower case.
    EXPECT_THAT(tags["app.performance.ram.usage"], Contains("device.inventory_name:bench 7"));

    // Two seconds into the new period nothing else is due, so the single request that follows
    // comes from quitting.
    Step(2s);
    const auto beforeQuitting = service.Requests().size();
    Lifecycle::Instance().Quit();
    Settle();
    EXPECT_EQ(service.Requests().size(), beforeQuitting + 1);
    Close();

    // The server still holds the first run's requests, but the newer series wins in TagsByMetric,
    // so the tag tells of this launch.
    LaunchToGame();
    EXPECT_THAT(TagsByMetric(service)["app.performance.first_scene_loaded"], Contains("app.is_first_runtime:false"));
}

TEST_F(StartingUp, TheMetricsAndTheLogCallABuildReleasedExactlyInProd) {
    SetSetting("keys", "metricsApiKey", "key");
    SetSetting("keys", "logClientToken", "token");
    const std::pair<const char*, bool> cases[] = {{"Prod", true}, {"Dev", false}};
    for (const auto& [environment, released] : cases) {
        // A new server for each case keeps the requests of the previous environment out of the
        // counts.
        test::LoopbackServer service;
        service.On("*", 202);
        SetSetting("metrics", "url", service.Url());
        SetSetting("log", "intakeUrl", service.Url("/api/v2/logs"));
        // The options are read when the application is made, so the environment has to be set
        // before the launch.
        Options.Environment = environment;
        LaunchToGame();
        pelk::LogManager::ForChannel("Probe").Warning("a warning");
        Step(6s);

        EXPECT_THAT(TagsByMetric(service)["app.performance.initialization_started"],
                    testing::Contains(released ? "build.is_release:true" : "build.is_release:false"))
            << environment;
        std::vector<nlohmann::json> marks;
        for (const auto& request : service.Requests("/api/v2/logs"))
            for (const auto& record : nlohmann::json::parse(request.Body))
                if (record.value("logger.channel", "") == "Probe")
                    marks.push_back(record["build.is_release"]);
        // Exactly one record of the channel may arrive, with a boolean mark, where the metrics
        // carry the same fact as text.
        EXPECT_THAT(marks, testing::ElementsAre(released)) << environment;
        Close();
    }
}

} // namespace
} // namespace tavrin::cindra
