#include "platform/core/examples/bus_usages_examples.h"

namespace tavrin::pelk {

void BusUsagesExamples::Start() {
    ShowHandler();
    ShowReceiverInstance();
    ShowReceiverClass();
    ShowTopic();
    ShowTypedTopic();
    ShowFilter();
}

void BusUsagesExamples::ShowHandler() {
    m_Bus.SubscribeOn<ExampleEvent>().ReceiveIn({*this, &BusUsagesExamples::Handler});
    m_Bus.Publish(ExampleEvent("Hello World: Handler."));
    m_Bus.Unsubscribe<ExampleEvent>({*this, &BusUsagesExamples::Handler});
}

void BusUsagesExamples::ShowReceiverInstance() {
    EventReceiver receiver;
    m_Bus.SubscribeOn<ExampleEvent>().ReceiveIn(receiver);
    m_Bus.Publish(ExampleEvent("Hello World: Receiver Instance"));
    m_Bus.Unsubscribe<ExampleEvent>(receiver);
}

void BusUsagesExamples::ShowReceiverClass() {
    m_Bus.SubscribeOn<ExampleEvent>().ReceiveIn<EventReceiver>();
    m_Bus.Publish(ExampleEvent("Hello World: Receiver Typed"));
    m_Bus.Unsubscribe<ExampleEvent, EventReceiver>();
}

void BusUsagesExamples::ShowTopic() {
    m_Bus.SubscribeOn("some-topic").ReceiveIn({*this, &BusUsagesExamples::TopicHandler});
    m_Bus.Publish(ExampleEvent("Hello World"), "some-topic");
    m_Bus.Unsubscribe<IBusEvent>({*this, &BusUsagesExamples::TopicHandler});
}

void BusUsagesExamples::ShowTypedTopic() {
    const auto subscription =
        m_Bus.SubscribeOn<ExampleEvent>("some-topic").ReceiveIn({*this, &BusUsagesExamples::Handler});
    m_Bus.Publish(ExampleEvent("Hello World: Typed Topic"), "some-topic");
    subscription.Unsubscribe();
}

void BusUsagesExamples::ShowFilter() {
    const auto subscription = m_Bus.SubscribeOn<ExampleEvent>()
                                  .Filter([](const ExampleEvent& busEvent) { return busEvent.Data == "Filtered"; })
                                  .ReceiveIn({*this, &BusUsagesExamples::Handler});
    m_Bus.Publish(ExampleEvent("Filtered"));
    m_Bus.Publish(ExampleEvent("Not Filtered"));
    subscription.Unsubscribe();
}

void BusUsagesExamples::Handler(const ExampleEvent& busEvent) {
    qInfo("Event received: %s", busEvent.Data.c_str());
}

void BusUsagesExamples::TopicHandler(const IBusEvent& busEvent) {
    if (const auto* example = dynamic_cast<const ExampleEvent*>(&busEvent))
        qInfo("Topic event received: %s", example->Data.c_str());
}

void BusUsagesExamples::EventReceiver::Received(ExampleEvent& busEvent) {
    qInfo("Event received: %s", busEvent.Data.c_str());
}

} // namespace tavrin::pelk
