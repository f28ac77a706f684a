#pragma once

#include "analytics/conversion/state_controller.h"

#include <functional>
#include <memory>

namespace tavrin::skad {

/// Connects the platform's state controller to the game.
class SKAdNetwork {
public:
    using Controller = std::unique_ptr<IStateController>;

    /// A text that cannot be read is reported and leaves it without a configuration.
    explicit SKAdNetwork(std::string_view configJson, Controller controller = std::make_unique<StateControllerStub>());
    explicit SKAdNetwork(const std::optional<SKAdNetworkConfig>& config,
                         Controller controller = std::make_unique<StateControllerStub>());

    /// Follows the value until the connection is cut. The first handler is also told the value found at install time.
    QMetaObject::Connection OnConversionValueChanged(const QObject& context, const std::function<void(int)>& handler);

    int ConversionValue() const { return m_Controller->ConversionValue(); }
    void ApplyEvent(std::string_view eventType, int amount) { m_Controller->ApplyEvent(eventType, amount); }

private:
    Controller m_Controller;
    int m_InstallValue = 0;
};

} // namespace tavrin::skad
