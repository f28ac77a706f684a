/*
 * Provides the install key, configures the marketing service and fills the parameters shared by
 * analytics events. InitMarketing runs before the server login and works with the user id stored
 * so far, while InitGlobalAnalyticsParam runs after it and reads the id again. Both go through
 * ClientInstallKey, as the Firebase steps do, so whichever asks first settles the key for all of
 * them.
 */
#include "analytics/marketing/i_marketing_manager.h"
#include "analytics/pipeline/analytics_context.h"
#include "analytics/pipeline/analytics_parameters.h"
#include "app/startup/game_core.h"
#include "diagnostics/debug_config/debug_config_storage.h"
#include "engine/app_info.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/save_load_controller.h"
#include "game/core/remote_config/constants.h"
#include "platform/core/device/device_info_manager.h"
#include "platform/core/environment/env_conf.h"

namespace tavrin::cindra {

std::string GameCore::ClientInstallKey() {
    // A reference, so the assignment below changes the user data itself and the save that follows
    // writes it. A key found in Preferences wins over a new one, which keeps an existing install's
    // identity.
    auto& key = m_Services.UserData.ClientInstallKey;
    if (key.empty()) {
        const auto olderKey = Preferences::Instance().GetString(Constants::ClientInstallIdKey);
        key = olderKey.empty() ? NewGuid() : olderKey;
        // The services are about to learn it: a run that ends early must not come back as another install.
        m_Services.SaveLoad.SaveAppearanceSettings();
    }
    return key;
}

void GameCore::InitMarketing() {
    Logger.Information("Start init Marketing");
    // Handed over before Init, because SetPushToken passes tokens on only once marketing is
    // initialized. One that is already stored would otherwise not reach it here.
    if (const auto token = PushToken(); !token.empty())
        m_Services.Marketing.SetDevicePushToken(token);
    m_Services.Marketing.Init(CreateMarketingConfig());
}

pelk::MarketingConfig GameCore::CreateMarketingConfig() {
    // DevMode needs the exact text "True": "true" or "1" leaves it off.
    return {
        .DevMode = pelk::EnvConf::GetValue("IsDev") == "True",
        .FacebookAppId = Settings::Instance().Get("keys", "facebookAppId"),
        .Platform = pelk::MarketingPlatform::Android,
        .Attributes = CreateBaseAttributes(),
    };
}

pelk::MarketingAttributes GameCore::CreateBaseAttributes() {
    namespace keys = pelk::MarketingCoreAttributeKeys;
    // The user id is added only when there is one, so a player who has never logged in gets two
    // attributes and a known player three.
    pelk::MarketingAttributes attributes{{keys::ClientInstallKey, ClientInstallKey()}};
    if (const auto& userId = m_Services.UserData.UserId; !userId.empty())
        attributes.emplace_back(keys::ProgressId, userId);
    attributes.emplace_back(keys::AndroidId, m_Services.Device.Android.AndroidId());

    std::vector<std::string> entries;
    // Only the log text is blanked. The attributes returned to the caller keep the real key.
    for (const auto& [key, value] : attributes) // The install key logs in: it is written blank, as tokens are.
        entries.push_back(fmt::format("{}={}", key, key == keys::ClientInstallKey ? "" : value));
    Logger.Information("Base attributes '{Attributes:l}'", fmt::to_string(fmt::join(entries, "; ")));
    return attributes;
}

Task<> GameCore::InitGlobalAnalyticsParam() {
    namespace keys = AnalyticsParameters;
    auto& context = m_Services.AnalyticsContext.GenericContext;
    const auto& device = m_Services.Device;

    // The parameters are set only after this request ends, so events sent before then go out
    // without them. A failed request still lets the rest be set.
    const auto advertisingId = co_await AdvertisingId();
    context.SetParameter(keys::Idfa, advertisingId);
    Logger.Debug("Global Analytics Parameter IDFA set to {Idfa}", advertisingId);

    using pelk::DebugConfigSharedKeys::DeviceInventoryName;
    context.SetParameter(keys::Udid, device.Android.AndroidId());
    context.SetParameter(keys::Idfv, "");
    context.SetParameter(keys::UserId, m_Services.UserData.UserId);
    context.SetParameter(keys::ClientInstallKey, ClientInstallKey());
    context.SetParameter(keys::AppVersion, app_info::Version());
    context.SetParameter(keys::OsVersion, device.OsVersion());
    context.SetParameter(keys::DeviceModel, device.DeviceModel());
    // One name serves both as the analytics parameter and as the key in the debug configuration.
    context.SetParameter(DeviceInventoryName, m_Services.DebugConfig.GetString(DeviceInventoryName));
}

/// A device that keeps its advertising id to itself is reported without one, like any other.
Task<std::string> GameCore::AdvertisingId() {
    try {
        // Caught here because InitFirebaseAnalytics and InitGlobalAnalyticsParam are started
        // without being awaited: an exception would end them half done, with the remaining values
        // unset.
        const auto info = co_await m_Services.Device.Android.GetAdvertisingIdInfoAsync();
        co_return info.Gaid;
    } catch (const std::exception& error) {
        Logger.Warning("Starting without an advertising id: {Reason}", error.what());
    }
    co_return "";
}

} // namespace tavrin::cindra
