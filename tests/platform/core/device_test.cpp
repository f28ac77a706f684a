#include "platform/core/device/device_info_manager.h"
#include "platform/core/device/global_push_notification_listener.h"
#include "platform/core/vibration/vibration_manager.h"
#include "sdk/device_info/local_device_info_plugin.h"
#include "sdk/push_listener/local_push_fcm_listener.h"
#include "sdk/vibrator/local_vibrator.h"
#include "support/engine_test.h"

namespace tavrin::pelk {
namespace {

using DeviceTest = test::EngineTest;

TEST_F(DeviceTest, IdsAreDistinctAndSurviveARestart) {
    // The plugin is built anew on each call, so equal ids after the restart must come from
    // storage. A set drops duplicates, so a size of 4 proves the four ids distinct.
    const auto readIds = [this] {
        sdk::LocalDeviceInfoPlugin plugin;
        const DeviceInfoAndroid android(plugin);
        return std::set{android.AndroidId(), Await(android.GetAdvertisingIdInfoAsync()).Gaid,
                        Await(android.GetAppSetIdInfoAsync()).Id, Await(android.GetNotificationTokenAsync())};
    };
    const auto ids = readIds();
    EXPECT_THAT(ids, testing::AllOf(testing::SizeIs(4), testing::Each(testing::Ne(""))));
    StopEngine();
    StartEngine();
    EXPECT_EQ(readIds(), ids);
}

TEST_F(DeviceTest, FactsAreReadAfreshAndFailuresCarryThePluginsMessage) {
    sdk::LocalDeviceInfoPlugin plugin;
    const DeviceInfoManager device(plugin);
    EXPECT_EQ(device.OsVersionedName(), "Android 13");
    // The manager already exists when the setting changes, so the version cannot have been kept
    // from before. Without one, the name must not end in a space.
    SetSetting("device", "osVersion", "");
    SetSetting("device", "failIds", true);

    EXPECT_EQ(device.OsVersionedName(), "Android");
    // The plugin's failure surfaces as an exception when the task is awaited.
    EXPECT_THAT([&] { Await(device.Android.GetAdvertisingIdInfoAsync()); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("The advertising id is not available")));
}

TEST_F(DeviceTest, TheAppSetIdAnswersEvenWhenThePluginNeverDoes) {
    struct SilentPlugin : sdk::LocalDeviceInfoPlugin {
        // Drops the callback without calling it, so an answer can only come from DeviceInfoAndroid
        // itself, within the 5s allowed below.
        void GetAppSetIdInfo(AppSetIdInfoCallback) override {}
    } plugin;
    const DeviceInfoAndroid android(plugin);
    EXPECT_EQ(Await(android.GetAppSetIdInfoAsync(), 5s).Id, "");
}

TEST_F(DeviceTest, VibratesOnlyAfterInitAndNeverFailsWithoutAVibrator) {
    sdk::LocalVibrator vibrator;
    VibrationManager vibration(vibrator);
    vibration.Vibrate();
    vibration.Init();
    vibration.Vibrate();
    vibration.VibrateLong();
    SetSetting("device", "hasVibrator", false);
    vibration.Vibrate();

    // Four calls leave two entries: the first came before Init and the last found no vibrator. The
    // text comparison works because ordered_json keeps its keys in insertion order.
    EXPECT_EQ(nlohmann::ordered_json(ReadJournal("vibrator")).dump(),
              R"([{"call":"vibrate","milliseconds":20},{"call":"vibrate_default"}])");
}

TEST_F(DeviceTest, PushMessagesReachAHandlerWhileTheBridgeLives) {
    sdk::LocalPushFcmListener phone;
    // Declared outside the block so that it outlives the bridge whose handler writes to it.
    std::string received;
    {
        GlobalPushNotificationListener bridge(phone);
        QObject::connect(&bridge, &GlobalPushNotificationListener::OnMessageReceived,
                         [&](const std::string& message) { received += message; });
        phone.Receive("first");
        Settle();
        // Delivery waits for the event loop, and the bridge is gone before the next Settle, so
        // this message is dropped.
        phone.Receive("late");
    }
    Settle();
    EXPECT_EQ(received, "first");
}

} // namespace
} // namespace tavrin::pelk
