#pragma once

#include "platform/core/event_bus/bus_event.h"

#include <QPointer>

namespace tavrin::pelk {

template <class T = void>
class SceneBusEvent;

/// A signal of a scene object, published on a bus.
template <>
class SceneBusEvent<void> : public BaseBusEvent {
public:
    explicit SceneBusEvent(QObject* sender) : m_Sender(sender) {}

    /// Null once the sender has been destroyed.
    QObject* Sender() const { return m_Sender; }

private:
    QPointer<QObject> m_Sender;
};

/// The same for a signal with one argument.
template <class T>
class SceneBusEvent : public SceneBusEvent<> {
public:
    SceneBusEvent(QObject* sender, T value) : SceneBusEvent<>(sender), Value(std::move(value)) {}

    const T Value;
};

} // namespace tavrin::pelk
