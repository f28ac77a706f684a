/*
 * Gathers the identity message that a login sends, from the saved user data, the device and the
 * marketing service. Build runs the fill steps in turn on one message in its own coroutine frame.
 * The device step suspends for two platform lookups, so the message must outlive them, which the
 * awaiting Build guarantees. The attribution step also writes to the user data, so a tracking id
 * learnt now is there for later logins.
 */
#include "app/account/identity_builder.h"

#include "analytics/marketing/i_marketing_manager.h"
#include "engine/app_info.h"
#include "game/core/records/game_user_data.h"
#include "platform/core/device/device_info_manager.h"
#include "protocol/messages.h"

#include <tavrin/pelkplatform/protocol/auth/auth.pb.h>

namespace tavrin::cindra {

using proto::auth::Identity;

Task<Identity> IdentityBuilder::Build() {
    Identity identity;
    FillInstall(identity);
    co_await FillDeviceData(&identity);
    FillAttribution(identity);
    // Without a stored id the user part is left out altogether, rather than sent with an empty
    // uuid.
    if (!m_UserData.UserId.empty())
        identity.mutable_user()->set_uuid(m_UserData.UserId);
    m_Logger.Information("{Identity:l}", proto::ToLogString(identity));
    co_return identity;
}

void IdentityBuilder::FillInstall(Identity& identity) const {
    using Install = Identity::Install;
    Install& install = *identity.mutable_install();
    install.set_client_platform(Install::CLIENT_PLATFORM_ANDROID);
    install.set_distribution_platform(Install::DISTRIBUTION_PLATFORM_GOOGLEPLAY);
    install.set_distribution_platform_source(Install::DISTRIBUTION_PLATFORM_SOURCE_MARKET);
    install.set_client_install_key(m_UserData.ClientInstallKey);
    install.set_client_install_key_source(Install::CLIENT_INSTALL_KEY_SOURCE_DEVICE);
}

Task<> IdentityBuilder::FillDeviceData(Identity* identity) const {
    // Both lookups finish before the device part is begun, so nothing is written to the message
    // while this coroutine is suspended.
    const std::string advertisingId = co_await AdvertisingId();
    const auto appSet = co_await m_Device.Android.GetAppSetIdInfoAsync();

    identity->mutable_device()->set_app_version(app_info::Version());
    auto& android = *identity->mutable_device()->mutable_device_android();
    android.set_gaid(advertisingId);
    android.set_udid(m_Device.Android.AndroidId());
    android.set_model(m_Device.Android.DeviceModel());
    android.set_os_version(m_Device.OsVersionedName());
    android.set_device_registration_id(m_UserData.PushToken);
    android.set_app_set_id(appSet.Id);
}

// A failed lookup must not stop the login: the exception ends here as a warning, and the empty
// string returned below goes out as the gaid.
Task<std::string> IdentityBuilder::AdvertisingId() const {
    try {
        const auto info = co_await m_Device.Android.GetAdvertisingIdInfoAsync();
        co_return info.Gaid;
    } catch (const std::exception& error) {
        m_Logger.Warning("Identifying without an advertising id: {Reason}", error.what());
    }
    co_return "";
}

void IdentityBuilder::FillAttribution(Identity& identity) {
    // A fresh id replaces the stored one, and a missing or empty one leaves it alone. With "a1"
    // stored, an answer of "b2" stores and sends "b2", while no answer sends "a1" again.
    if (const auto id = m_Marketing.GetMarketingId().value_or(""); !id.empty())
        m_UserData.TrackingId = id;
    // Returning before the mutable calls matters, since they would create an empty attribution
    // part in the message.
    if (m_UserData.TrackingId.empty())
        return;

    auto& marketing = *identity.mutable_attribution()->mutable_marketing();
    marketing.set_tracking_system(Identity::Attribution::TRACKING_SYSTEM_ADJUST);
    marketing.set_tracking_id(m_UserData.TrackingId);
    if (const auto& attribution = m_Marketing.AttributionData()) {
        marketing.set_partner(attribution->network);
        marketing.set_campaign(attribution->campaign);
        marketing.set_place(attribution->creative);
    }
}

} // namespace tavrin::cindra
