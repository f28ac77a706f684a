/*
 * Puts the store link together from the app's identifier, and looks the key up in the settings at
 * each call.
 */
#include "game/core/remote_config/constants.h"

#include "engine/app_info.h"
#include "engine/settings.h"

namespace tavrin::cindra::Constants {

std::string AppLink() {
    return "market://details?id=" + std::string(app_info::Identifier);
}

std::string ApplicationPrivateKey() {
    return Settings::Instance().Get("keys", "applicationPrivateKey");
}

} // namespace tavrin::cindra::Constants
