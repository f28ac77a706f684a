/*
 * Shows events from a local bus as lines of text on a screen. Start subscribes one handler for
 * each payload type, the handlers format a line, and Write stores it, logs it and notifies the
 * view.
 */
#include "platform/core/examples/proxy_example.h"

#include "engine/text.h"

namespace tavrin::pelk {

ProxyExample::ProxyExample(LocalEventBus& localEventBus) : m_LocalEventBus(localEventBus) {
    setObjectName("Example Screen");
}

void ProxyExample::Start() {
    auto& bus = m_LocalEventBus.Bus;
    bus.SubscribeOn<SceneBusEvent<>>().ReceiveIn({*this, &ProxyExample::HandleEvent});
    bus.SubscribeOn<SceneBusEvent<bool>>().ReceiveIn({*this, &ProxyExample::HandleValue<bool>});
    bus.SubscribeOn<SceneBusEvent<std::string>>().ReceiveIn({*this, &ProxyExample::HandleValue<std::string>});
    bus.SubscribeOn<SceneBusEvent<int>>().ReceiveIn({*this, &ProxyExample::HandleValue<int>});
    bus.SubscribeOn<SceneBusEvent<float>>().ReceiveIn({*this, &ProxyExample::HandleValue<float>});
}

void ProxyExample::HandleEvent(const SceneBusEvent<>&) {
    Write("Received UI event.");
}

template <class T>
void ProxyExample::HandleValue(const SceneBusEvent<T>& busEvent) {
    // An event may come without a sender, which then reads as "null".
    const auto sender = busEvent.Sender() ? busEvent.Sender()->objectName().toStdString() : "null";
    Write(fmt::format("Received UI event from {0} with value {1}.", sender, LogValue(busEvent.Value).ToText()));
}

void ProxyExample::Write(std::string_view line) {
    // The newest line goes to the front, so front() below is the line just added.
    m_Lines.prepend(ToQString(line));
    qInfo("%s", qUtf8Printable(m_Lines.front()));
    emit changed();
}

} // namespace tavrin::pelk
