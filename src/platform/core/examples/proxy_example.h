#pragma once

#include "engine/view.h"
#include "platform/core/scene_bus/local_event_bus.h"
#include "platform/core/scene_bus/scene_bus_event.h"

#include <QQmlEngine>

namespace tavrin::pelk {

/// A screen whose controls raise the signals below, and which shows what an out-proxy makes of them on the bus.
class ProxyExample : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene makes it")
    Q_PROPERTY(QStringList lines MEMBER m_Lines NOTIFY changed)

public:
    explicit ProxyExample(LocalEventBus& localEventBus);

    void Start() override;

signals:
    void changed();

    void clicked();
    void toggled(bool isOn);
    void textEntered(const QString& text);
    void counted(int count);
    void slid(float share);

private:
    void HandleEvent(const SceneBusEvent<>&);
    template <class T>
    void HandleValue(const SceneBusEvent<T>& busEvent);
    void Write(std::string_view line);

    LocalEventBus& m_LocalEventBus;
    QStringList m_Lines;
    View m_View{Layer::Screens, "Cindra.CoreExamples/ProxyExampleScreen", this};
};

} // namespace tavrin::pelk
