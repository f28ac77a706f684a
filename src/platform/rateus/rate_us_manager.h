#pragma once

#include "platform/rateus/native_popup_controllers.h"

#include <memory>

namespace tavrin::pelk {

/// Shows the platform's dialog that asks for a rating, and reports the player's answer.
class RateUsManager {
public:
    explicit RateUsManager(sdk::IRateUsPlugin& plugin) : m_Plugin(plugin) {}

    void Init(std::string appIdentifier, std::string title, std::string message, std::string rate, std::string remind,
              std::string declined);

    std::string AppLink() const;

    /// Raises before `Init`. When the dialog cannot be shown, `callback` is never called.
    void ShowRatePopup(rateus::PopupCallback callback);

private:
    sdk::IRateUsPlugin& m_Plugin;
    std::string m_AppIdentifier;
    std::unique_ptr<rateus::NativePopupControllerBase> m_NativePopupController;
};

} // namespace tavrin::pelk
