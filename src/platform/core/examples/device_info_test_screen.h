#pragma once

#include "engine/component.h"
#include "engine/view.h"
#include "platform/core/device/device_info_manager.h"
#include "platform/core/logging/log_manager.h"

#include <QQmlEngine>

#include <fmt/format.h>

namespace tavrin::pelk {

/// A screen that writes every fact about the device to the log, and shows what it wrote.
class DeviceInfoTest : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene makes it")
    Q_PROPERTY(QStringList lines MEMBER m_Lines NOTIFY changed)

public:
    explicit DeviceInfoTest(sdk::IDeviceInfoPlugin& plugin) : m_DeviceInfo(plugin) {}

    Q_INVOKABLE void GetDeviceInfo();

signals:
    void changed();

private:
    Task<> Dump();
    void Write(const std::string& line);
    /// Logs a template of numbered placeholders with its values, and shows the line that they make.
    void WriteFilled(std::string_view messageTemplate, const auto&... values) {
        m_Logger.Information(messageTemplate, values...);
        Show(fmt::format(fmt::runtime(messageTemplate), values...));
    }
    void Show(const std::string& line);

    DeviceInfoManager m_DeviceInfo;
    Logger m_Logger = LogManager::ForChannel("DeviceInfoTest");
    Task<> m_Dump;
    QStringList m_Lines;
    View m_View{Layer::Screens, "Cindra.CoreExamples/DeviceInfoScreen", this};
};

} // namespace tavrin::pelk
