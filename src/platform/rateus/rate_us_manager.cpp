#include "platform/rateus/rate_us_manager.h"

#include "platform/rateus/store_links.h"

#include <stdexcept>

namespace tavrin::pelk {

void RateUsManager::Init(std::string appIdentifier, std::string title, std::string message, std::string rate,
                         std::string remind, std::string declined) {
    m_AppIdentifier = std::move(appIdentifier);
    m_NativePopupController = std::make_unique<rateus::ControllerAndroid>(m_Plugin);
    m_NativePopupController->Init(
        {std::move(title), std::move(message), std::move(rate), std::move(remind), std::move(declined)}, AppLink());
}

std::string RateUsManager::AppLink() const {
    return StorePageLink(m_AppIdentifier);
}

void RateUsManager::ShowRatePopup(rateus::PopupCallback callback) {
    if (!m_NativePopupController)
        throw std::logic_error("RateUsManager is not initialised");
    m_NativePopupController->Show(std::move(callback));
}

} // namespace tavrin::pelk
