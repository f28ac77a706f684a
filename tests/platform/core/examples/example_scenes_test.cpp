#include "engine/scenes.h"
#include "platform/core/examples/example_scenes.h"
#include "platform/core/logging/capture/log_capture.h"
#include "support/engine_test.h"

namespace tavrin::pelk {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct CoreExamples : test::EngineTest {
    void Open(const std::string& scene) {
        RegisterCoreExampleScenes(Scenes::Instance());
        Scenes::Instance().Load(scene);
    }
};

TEST_F(CoreExamples, TheDeviceScreenDumpsEveryFactButHidesThePushToken) {
    LogCapture log;
    Open("DeviceInfoExample");
    WaitFor("getDeviceInfo");
    Tap("getDeviceInfo");
    StepFrames(2);
    Screenshot("device_info_example");

    EXPECT_THAT(log.Messages(),
                ElementsAre("Os version: 13", "Os name: Android", StartsWith("Device model: "),
                            StartsWith("Device vendor: "), StartsWith("Gaid: "), "Is limit ad tracking enabled: False",
                            StartsWith("Android Id: "), "Notification token: ********"));
    EXPECT_EQ(log.Events().at(5).MessageTemplate, "Is limit ad tracking enabled: {0}") << "the flag is a value";
    EXPECT_TRUE(ShowsText("Os version: 13"));
}

TEST_F(CoreExamples, TheBusSceneRunsItsDemonstrationsAndBridgesItsControls) {
    static std::vector<std::string> console;
    console.clear();
    const auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& line) {
        if (type == QtInfoMsg)
            console.push_back(line.toStdString());
    });
    Open("EventBusExample");
    WaitFor("send");
    for (const char* control : {"send", "flag", "count", "share", "text"})
        Tap(control);
    Type("hi");
    PressKey(Qt::Key_Return);
    Step(0.5s);
    Screenshot("event_bus_example");
    qInstallMessageHandler(previous);

    const std::string value = "Received UI event from Example Screen with value ";
    EXPECT_THAT(console,
                ElementsAre("Event received: Hello World: Handler.", "Event received: Hello World: Receiver Instance",
                            "Event received: Hello World: Receiver Typed", "Topic event received: Hello World",
                            "Event received: Hello World: Typed Topic", "Event received: Filtered",
                            "Received UI event.", value + "True.", value + "1.", value + "0.5.", value + "hi."));
}

} // namespace
} // namespace tavrin::pelk
