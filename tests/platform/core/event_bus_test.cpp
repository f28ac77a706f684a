/*
 * Checks the event bus: who receives an event, in what order, and how subscriptions end. Handlers
 * made by Note append a letter to Seen, and Publish returns the letters of one event, so an
 * expected string such as "habl" states both the receivers and their order.
 */
#include "platform/core/event_bus/event_bus.h"
#include "platform/core/logging/capture/log_capture.h"

#include <gmock/gmock.h>

namespace tavrin::pelk {
namespace {

struct Ping : BaseBusEvent {
    explicit Ping(int value = 0) : Value(value) {}
    int Value;
};
// Derives from Ping to show that a subscription to the base class does not match it.
struct LoudPing : Ping {};
struct Pong : BaseBusEvent {};

// Can be subscribed as a receiver, through Received, or as an object with a method, through
// HandleAny.
struct Counter : QObject, IBusEventReceiver<Ping> {
    void Received(Ping&) override { ++Count; }
    void HandleAny(IBusEvent&) { ++Count; }
    int Count = 0;
};

struct EventBusTest : testing::Test {
    auto Note(char mark) {
        return [this, mark](IBusEvent&) { Seen += mark; };
    }

    // Empties Seen while returning it, so letters do not carry over to the next event.
    std::string Publish(IBusEvent&& busEvent, const std::string& topic = {}) {
        Bus.Publish(busEvent, topic);
        return std::exchange(Seen, {});
    }

    EventBus Bus;
    std::string Seen;
};

TEST_F(EventBusTest, RoutesByExactClassOrByTopic) {
    Bus.SubscribeOn<Ping>().ReceiveIn(Note('a'));
    Bus.SubscribeOn<Ping>("news").ReceiveIn(Note('b'));
    Bus.SubscribeOn("news").ReceiveIn(Note('c'));
    Bus.SubscribeOn<IBusEvent>().ReceiveIn(Note('d'));
    Bus.SubscribeOn(BusEventType::Of<Pong>()).ReceiveIn(Note('e'));

    // Without a topic only the class counts, so 'b' hears it despite its topic. With "news", 'a'
    // drops out and 'b' still needs the right class. Topics are case-sensitive, and subscribing to
    // IBusEvent does not catch its subclasses.
    EXPECT_EQ(Publish(Ping()), "ab");
    EXPECT_EQ(Publish(Ping(), "news"), "bc");
    EXPECT_EQ(Publish(Pong(), "news"), "c");
    EXPECT_EQ(Publish(Pong()), "e");
    EXPECT_EQ(Publish(LoudPing()), "");
    EXPECT_EQ(Publish(Ping(), "News"), "");
}

TEST_F(EventBusTest, DeliversByPriorityThenByPlaceUntilTheEventIsUsed) {
    const auto low = Bus.SubscribeOn<Ping>().SetPriority(-3).ReceiveIn(Note('l'));
    const auto first = Bus.SubscribeOn<Ping>().ReceiveIn(Note('a'));
    Bus.SubscribeOn<Ping>().ReceiveIn(Note('b'));
    Bus.SubscribeOn<Ping>().SetPriority(5).ReceiveIn(Note('h'));
    EXPECT_EQ(Publish(Ping()), "habl");

    first.Unsubscribe();
    // Takes the place that 'a' left, so 'c' comes before the older 'b'. Raising 'l' to 9 moves it
    // from last to first.
    Bus.SubscribeOn<Ping>().ReceiveIn(Note('c'));
    low.SetPriority(9);
    EXPECT_EQ(Publish(Ping()), "lhcb");

    // Runs after priorities 9 and 5 and uses the event up, so 'c' and 'b' at 0 get nothing.
    Bus.SubscribeOn<Ping>().SetPriority(1).ReceiveIn([](Ping& ping) { ping.Use(); });
    EXPECT_EQ(Publish(Ping()), "lh");
}

TEST_F(EventBusTest, OnceSurvivesARejectedEventAndAThrowingHandler) {
    LogCapture log;
    Bus.SubscribeOn<Ping>()
        .Filter([](const Ping& ping) { return ping.Value > 0; })
        .ReceiveIn([this](Ping& ping) {
            Seen += 'o';
            if (ping.Value == 1)
                throw std::runtime_error("broken");
        })
        .Once();
    Bus.SubscribeOn<Ping>().ReceiveIn(Note('n'));

    // Value 0 is filtered out and 1 throws, and neither spends the single delivery; 2 does, so the
    // second 2 reaches only 'n'. The throw is logged and does not keep the event from 'n'.
    EXPECT_EQ(Publish(Ping(0)), "n");
    EXPECT_EQ(Publish(Ping(1)), "on");
    EXPECT_EQ(Publish(Ping(2)), "on");
    EXPECT_EQ(Publish(Ping(2)), "n");
    EXPECT_THAT(log.Messages(LogLevel::Error), testing::ElementsAre("Error while delivering Ping"));
}

TEST_F(EventBusTest, AHandlerHasOneSubscriptionWhichItsOldOneCannotDisturb) {
    Counter counter;
    const auto old = Bus.SubscribeOn<Ping>().ReceiveIn({counter, &Counter::HandleAny});
    // The same object and method again, so this replaces the Ping subscription, and only the Pong
    // is counted.
    Bus.SubscribeOn<Pong>().ReceiveIn({counter, &Counter::HandleAny});
    Bus.Publish(Ping());
    Bus.Publish(Pong());
    EXPECT_EQ(counter.Count, 1);

    old.Unsubscribe();
    Bus.Unsubscribe<Pong>({counter, &Counter::HandleAny});
    Bus.Publish(Pong());
    EXPECT_EQ(counter.Count, 1);
}

TEST_F(EventBusTest, ChangesDuringAPublishApplyToTheNextOne) {
    const auto later = Bus.SubscribeOn<Ping>().ReceiveIn(Note('l'));
    Bus.SubscribeOn<Pong>().ReceiveIn(Note('i'));
    // Priority 1 runs this first. The nested Pong is delivered at once, giving 'i', and 'l' still
    // gets the current Ping although it was just unsubscribed. The new 'n' has to wait for the
    // next one.
    Bus.SubscribeOn<Ping>().SetPriority(1).Once().ReceiveIn([&](Ping&) {
        later.Unsubscribe();
        Bus.SubscribeOn<Ping>().ReceiveIn(Note('n'));
        Bus.Publish(Pong());
    });

    EXPECT_EQ(Publish(Ping()), "il");
    EXPECT_EQ(Publish(Ping()), "n");
}

TEST(EventBus, NeitherADeadReceiverNorADeadBusIsTouched) {
    auto bus = std::make_unique<EventBus>();
    auto receiver = std::make_unique<Counter>();
    const auto subscription = bus->SubscribeOn<Ping>().ReceiveIn(*receiver);
    // There is nothing to compare here: the test passes if publishing to a destroyed receiver, and
    // unsubscribing from a destroyed bus, do no harm.
    receiver.reset();
    bus->Publish(Ping());
    bus.reset();
    subscription.Unsubscribe();
}

TEST(EventBus, TakesReceiversByClassFromItsProvider) {
    auto provider = std::make_unique<CacheProviderStrategy>();
    // Fetched before the provider moves into the bus. The bus must find this same instance by its
    // class, or the count below would stay 0.
    const auto counter = provider->Provide<Counter>();
    EventBus bus(std::move(provider));

    bus.SubscribeOn<Ping>().ReceiveIn<Counter>();
    bus.Publish(Ping());
    bus.Unsubscribe<Ping, Counter>();
    bus.Publish(Ping());

    EXPECT_EQ(counter->Count, 1);
    // The test holds the only reference, so neither the bus nor its provider keeps a receiver
    // alive.
    EXPECT_EQ(counter.use_count(), 1);
}

} // namespace
} // namespace tavrin::pelk
