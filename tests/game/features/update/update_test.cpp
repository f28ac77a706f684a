/*
 * Checks how versions are read and compared, and that the update check asks for nothing when it
 * has no good reason. The controller reads the minimum version from a JSON text in the remote
 * settings, and a setting it cannot use is logged as an error and otherwise ignored.
 */
#include "engine/app_info.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "game/features/update/update_controller.h"
#include "game/features/update/version.h"
#include "platform/core/logging/capture/log_capture.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
namespace {

TEST(Versions, AreComparedNumberByNumber) {
    const std::pair<const char*, const char*> ascending[] = {
        {"2.3.1", "2.3.2"}, {"2.3.1", "2.4"}, {"1.2", "1.2.0"}, {"1.9.9.9", "1.10"}};
    for (const auto& [older, newer] : ascending)
        EXPECT_TRUE(Version(older) < Version(newer)) << older << " " << newer;
    // A version has two to four parts made of digits alone; the last text fails because its number
    // does not fit a 32-bit int.
    for (const char* text : {"", "1", "1.", "1..2", "1.-2", "1.2b", "1.2.3.4.5", "1.99999999999"})
        EXPECT_THROW(Version{text}, std::invalid_argument) << text;
}

using UpdateCheck = test::EngineTest;

TEST_F(UpdateCheck, AsksForNothingWhenTheAppIsCurrentOrTheSettingIsUnreadable) {
    const pelk::LogCapture log;
    RemoteConfigSettings settings;
    UpdateController controller(settings);

    // The running version satisfies a minimum equal to itself, even when the update is forced.
    settings.UpdateConfig = nlohmann::json{{"minVersion", app_info::Version()}, {"isForce", true}}.dump();
    EXPECT_FALSE(controller.NeedUpdate({}));
    EXPECT_TRUE(log.Messages().empty());

    for (const char* text : {"", "[]", "{}", R"({"minVersion": 99})", R"({"minVersion": "soon"})"}) {
        settings.UpdateConfig = text;
        EXPECT_FALSE(controller.NeedUpdate({})) << text;
    }
    // One error for each of the five texts, including the last, which is valid JSON but no
    // version.
    EXPECT_EQ(log.Messages(pelk::LogLevel::Error).size(), 5u);
    EXPECT_FALSE(IsShown("updateOffer"));
}

} // namespace
} // namespace tavrin::cindra
