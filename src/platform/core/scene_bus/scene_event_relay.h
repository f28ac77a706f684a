#pragma once

#include "platform/core/scene_bus/global_event_buses.h"
#include "platform/core/scene_bus/scene_bus_event.h"

#include <QMetaMethod>

namespace tavrin::pelk {

/// Publishes one signal of its parent as a `SceneBusEvent`, on the bus that the GUID stands for at that moment.
class SceneEventRelay final : public QObject {
    Q_OBJECT

public:
    /// Throws std::invalid_argument unless the signal has no argument or one of a kind listed below.
    SceneEventRelay(QObject& sender, const QMetaMethod& signal, GlobalEventBuses& buses, std::string globalBusGuid,
                    std::string topic);

private slots:
    void Relay() { Publish(SceneBusEvent<>(parent())); }
    void Relay(bool value) { PublishValue(value); }
    void Relay(int value) { PublishValue<std::int32_t>(value); }
    void Relay(uint value) { PublishValue<std::uint32_t>(value); }
    void Relay(qlonglong value) { PublishValue<std::int64_t>(value); }
    void Relay(qulonglong value) { PublishValue<std::uint64_t>(value); }
    void Relay(float value) { PublishValue(value); }
    void Relay(double value) { PublishValue(value); }
    void Relay(const QString& value) { PublishValue(value.toStdString()); }

private:
    template <class T>
    void PublishValue(T value) {
        Publish(SceneBusEvent<T>(parent(), std::move(value)));
    }
    void Publish(IBusEvent&& busEvent);

    GlobalEventBuses& m_Buses;
    std::string m_GlobalBusGuid;
    std::string m_Topic;
};

} // namespace tavrin::pelk
