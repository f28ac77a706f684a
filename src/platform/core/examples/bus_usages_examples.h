#pragma once

#include "engine/component.h"
#include "platform/core/event_bus/event_bus.h"

namespace tavrin::pelk {

/// Shows each way of subscribing to a bus, and writes what arrives to the console.
class BusUsagesExamples final : public Component {
public:
    struct ExampleEvent : BaseBusEvent {
        explicit ExampleEvent(std::string data) : Data(std::move(data)) {}

        std::string Data;
    };

    struct EventReceiver : IBusEventReceiver<ExampleEvent> {
        void Received(ExampleEvent& busEvent) override;
    };

    void Start() override;

private:
    void ShowHandler();
    void ShowReceiverInstance();
    void ShowReceiverClass();
    void ShowTopic();
    void ShowTypedTopic();
    void ShowFilter();

    void Handler(const ExampleEvent& busEvent);
    void TopicHandler(const IBusEvent& busEvent);

    EventBus m_Bus;
};

} // namespace tavrin::pelk
