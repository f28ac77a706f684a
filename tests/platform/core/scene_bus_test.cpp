#include "platform/core/scene_bus/event_bus_in_proxy.h"
#include "platform/core/scene_bus/event_bus_out_proxy.h"
#include "platform/core/scene_bus/local_event_bus.h"
#include "platform/core/scene_bus/scene_bus_event.h"

#include <gmock/gmock.h>

namespace tavrin::pelk {
namespace {

class Control : public QObject {
    Q_OBJECT

signals:
    void pressed();
    void counted(quint64 count);
    void typed(const QString& text);
    void moved(int x, int y);
};

struct DoorOpened : BaseBusEvent {};

struct SceneBusTest : testing::Test {
    const SerializedType Local{"Tavrin.PelkPlatform.EventBus", "tavrin::pelk::LocalBusProvider"};
    GlobalEventBuses Buses{{.GlobalEventBuses = {{"a", "", Local}, {"b", "", Local}, {"broken", "", {"No", "Such"}}}}};
};

TEST_F(SceneBusTest, GlobalBusesFindTheScenesBusAndMakeOneWhenItIsGone) {
    {
        LocalEventBus ofScene;
        EXPECT_EQ(Buses.Find("a"), &ofScene.Bus);
    }
    EXPECT_EQ(Buses.Find("a"), Buses.Find("b"));
    EXPECT_EQ(LocalEventBus::FindFirst()->objectName(), "Local Event Bus");
    EXPECT_EQ(Buses.Find("unknown"), nullptr);
    EXPECT_THROW(Buses.Find("broken"), std::invalid_argument);
    EXPECT_EQ(Buses.NameOf(Local), "LocalBusProvider");
}

TEST_F(SceneBusTest, OutProxyPublishesSignalsWithTheirValuesAndStopsAtOneItCannotBridge) {
    Control control;
    EventBusOutProxy proxy({{{&control, "missing"}, "a"},
                            {{&control, "pressed"}, "unknown"},
                            {{&control, "pressed"}, "a"},
                            {{&control, "counted"}, "a"},
                            {{&control, "typed"}, "a", "chat"},
                            {{&control, "moved"}, "a"},
                            {{&control, "pressed"}, "a"}},
                           Buses);
    EXPECT_THROW(proxy.Awake(), std::invalid_argument);

    std::vector<std::string> seen;
    auto& bus = *Buses.Find("a");
    bus.SubscribeOn<SceneBusEvent<>>().ReceiveIn(
        [&](auto& e) { seen.emplace_back(e.Sender() == &control ? "pressed" : "?"); });
    bus.SubscribeOn<SceneBusEvent<std::uint64_t>>().ReceiveIn(
        [&](auto& e) { seen.push_back(std::to_string(e.Value)); });
    bus.SubscribeOn<SceneBusEvent<std::string>>().ReceiveIn([&](auto&) { seen.emplace_back("without topic"); });
    bus.SubscribeOn<SceneBusEvent<std::string>>("chat").ReceiveIn([&](auto& e) { seen.push_back(e.Value); });
    emit control.pressed();
    emit control.counted(7);
    emit control.typed("hello");

    EXPECT_THAT(seen, testing::ElementsAre("pressed", "7", "hello"));
}

TEST_F(SceneBusTest, InProxyRaisesForNamedGameEventsWhileItLives) {
    EventBusTypeHelper types;
    types.AddModule<DoorOpened>("Game");
    types.AddModule<SceneBusEvent<>>("Tavrin.PelkPlatform.EventBus");
    EXPECT_THAT(types.GetAllEventTypes(), testing::ElementsAre(BusEventType::Of<DoorOpened>()));

    int raised = 0;
    const auto raise = [&] { ++raised; };
    const auto door = FullTypeName(typeid(DoorOpened));
    auto& bus = *Buses.Find("a");
    {
        EventBusInProxy proxy({{"unknown", "skipped", raise}, {"a", door, raise}, {"a", "NoSuchEvent", raise}}, Buses,
                              types);
        EXPECT_THROW(proxy.Awake(), std::invalid_argument);
        bus.Publish(DoorOpened());
        bus.Publish(DoorOpened(), "topic");
    }
    bus.Publish(DoorOpened());
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace tavrin::pelk

#include "scene_bus_test.moc"
