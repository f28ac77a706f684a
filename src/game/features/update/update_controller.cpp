/*
 * Compares the app's version with the minimum in the remote setting and, when it is older, opens a
 * prompt that leads to the store page. `IsOutdated` must run first, since it also stores the
 * configuration that decides whether the prompt offers a later button.
 */
#include "game/features/update/update_controller.h"

#include "engine/app_info.h"
#include "engine/lifecycle.h"
#include "engine/text.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "game/features/update/version.h"
#include "game/features/widgets/popup_container.h"
#include "platform/core/logging/log_manager.h"
#include "platform/rateus/store_links.h"

#include <nlohmann/json.hpp>

namespace tavrin::cindra {
namespace {

constexpr auto UpdatePopUpPath = "Cindra.Widgets/UpdateOffer";

UpdateConfig ReadUpdateConfig(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    // A missing `minVersion` throws, as malformed text does, and `IsOutdated` catches both; a
    // missing `isForce` means the update can be put off.
    return {.MinVersion = json.at("minVersion"), .IsForce = json.value("isForce", false)};
}

} // namespace

bool UpdateController::NeedUpdate(std::function<void()> onLater) {
    if (!IsOutdated())
        return false;
    ShowUpdatePopUp(std::move(onLater));
    return true;
}

std::string UpdateController::UpdateAppLink() {
    return pelk::StorePageLink(app_info::Identifier);
}

bool UpdateController::IsOutdated() {
    try {
        m_CurrentUpdateConfig = ReadUpdateConfig(m_Settings.UpdateConfig);
        // Strictly newer: an app exactly at the minimum version is not asked.
        return Version(m_CurrentUpdateConfig.MinVersion) > Version(app_info::Version());
    } catch (const std::exception& error) {
        pelk::LogManager::ForChannel("Update").Error(error, "Can't read the update setting");
        return false;
    }
}

void UpdateController::ShowUpdatePopUp(std::function<void()> onLater) {
    PopupWithMessage& popup = PopupContainer::Open(*this, UpdatePopUpPath);
    popup.SecondButton.SetVisible(!m_CurrentUpdateConfig.IsForce);
    m_StorePage.Url = ToQString(UpdateAppLink());
    popup.AddFirstButtonClickHandler([this] {
        m_StorePage.GoToURL();
        // Choosing to update also quits the app, so `onLater` does not run on this path.
        Lifecycle::Instance().Quit();
    });
    popup.AddSecondButtonClickHandler([&popup, onLater = std::move(onLater)] {
        // Calling an empty `std::function` would throw.
        if (onLater)
            onLater();
        popup.Close();
    });
    // Dismissing goes through the second button's click, so it shares that button's handler.
    popup.SetDismissHandler([&popup] { popup.SecondButton.Click(); });
}

} // namespace tavrin::cindra
