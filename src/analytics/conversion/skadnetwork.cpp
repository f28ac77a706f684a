#include "analytics/conversion/skadnetwork.h"

namespace tavrin::skad {
namespace {

std::optional<SKAdNetworkConfig> ParseOrReport(std::string_view json) {
    try {
        return SKAdNetworkConfig::Parse(json);
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
        qCritical("[SKAdNetwork] error during config deserialization: %s", std::string(json).c_str());
        return std::nullopt;
    }
}

} // namespace

SKAdNetwork::SKAdNetwork(std::string_view configJson, Controller controller)
    : SKAdNetwork(ParseOrReport(configJson), std::move(controller)) {}

SKAdNetwork::SKAdNetwork(const std::optional<SKAdNetworkConfig>& config, Controller controller)
    : m_Controller(std::move(controller)) {
    const QObject installWindow;
    QObject::connect(m_Controller.get(), &IStateController::OnConversionValueChanged, &installWindow,
                     [this](int value) { m_InstallValue = value; });
    m_Controller->SetConfig(config);
    m_Controller->Init();
}

QMetaObject::Connection SKAdNetwork::OnConversionValueChanged(const QObject& context,
                                                              const std::function<void(int)>& handler) {
    auto connection =
        QObject::connect(m_Controller.get(), &IStateController::OnConversionValueChanged, &context, handler);
    if (m_InstallValue > 0)
        handler(std::exchange(m_InstallValue, 0));
    return connection;
}

} // namespace tavrin::skad
