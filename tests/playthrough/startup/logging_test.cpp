/*
 * Checks what the game's logging sends out and how the testers' debug configuration bears on it. A
 * loopback server takes the remote records, while the console and the analytics journal show what
 * stayed on the device or went elsewhere. Settings and the debug configuration are written before
 * the launch, because the game reads them while it starts.
 */
#include "engine/app_info.h"
#include "game/core/records/game_user_data.h"
#include "platform/core/logging/log_manager.h"
#include "playthrough/startup/startup_fixture.h"

namespace tavrin::cindra {
namespace {

TEST_F(StartingUp, RemoteRecordsCarryThePlayerTheBuildAndTheDevice) {
    test::LoopbackServer intake;
    intake.On("*", 202);
    SetSetting("log", "intakeUrl", intake.Url("/api/v2/logs"));
    SetSetting("keys", "logClientToken", "token");
    LaunchToGame();

    // The user becomes known only after the start, so the record has to take the id when it is
    // written.
    Get<GameUserData>().UserId = "late-user";
    const auto logger = pelk::LogManager::ForChannel("Probe");
    logger.Debug("a detail");
    logger.Information("a remark");
    logger.Warning("a warning");
    // Records are not sent at once; these seconds give them time to reach the server.
    Step(6s);

    std::vector<nlohmann::json> records;
    for (const auto& request : intake.Requests())
        for (const auto& record : nlohmann::json::parse(request.Body))
            if (record.value("logger.channel", "") == "Probe")
                records.push_back(record);
    // A debug build sends the remark and the warning, any other only the warning. The last record
    // is thus the warning in both.
    ASSERT_EQ(records.size(), app_info::IsDebugBuild ? 2U : 1U);
    EXPECT_EQ(records.back()["usr.id"], "late-user");
    EXPECT_FALSE(records.back().contains("usr.cik")) << "the install key logs in";
    EXPECT_EQ(records.back()["build.is_release"], true);
    EXPECT_EQ(records.back()["os.family"], "Android");
    // Of the three messages two reach the console, whatever the build.
    EXPECT_EQ(Console.Count("| Probe | "), 2);
}

TEST_F(StartingUp, TheTestersDeviceNameIsKnownFromTheFirstEvent) {
    WriteDebugConfig(R"({"debug_config_shared.device_inventory_name": "bench-7"})");
    LaunchToGame();
    for (const auto& entry : ReadJournal("analytics")) {
        // Ad revenue alone goes out without the shared parameters.
        if (entry["call"] == "LogEvent" && !entry["parameters"].contains("revenue")) {
            EXPECT_EQ(entry["parameters"]["device_inventory_name"], "bench-7");
        }
    }
    // The file was written with the device name alone, so this key shows that the start fills in
    // what is missing.
    EXPECT_THAT(*ReadFile(Paths().Config / "debug-config.json"), testing::HasSubstr("is_info_logs_enabled_in_release"));
}

TEST_F(StartingUp, ABrokenDebugConfigurationIsReportedAndLeftAsItIs) {
    WriteDebugConfig("{ half an edit");
    LaunchToGame();
    EXPECT_EQ(Console.Count("DebugConfigStorage is failed with error"), 1);
    EXPECT_EQ(Console.Count("| GameCore | Game Initialized"), 1) << "logging is configured all the same";
    // The broken text must survive, or a tester's half-finished edit would be lost to defaults.
    EXPECT_EQ(ReadFile(Paths().Config / "debug-config.json"), "{ half an edit");
}

} // namespace
} // namespace tavrin::cindra
