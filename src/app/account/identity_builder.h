#pragma once

#include "platform/core/logging/log_manager.h"
#include "platform/networking/authorization/identity_builder.h"

namespace tavrin::pelk {
class DeviceInfoManager;
class IMarketingManager;
} // namespace tavrin::pelk

namespace tavrin::cindra {

struct GameUserData;

/// Tells the server who is logging in. A fact that the device does not give is sent empty.
class IdentityBuilder final : public pelk::IIdentityBuilder {
public:
    IdentityBuilder(pelk::DeviceInfoManager& device, pelk::IMarketingManager& marketing, GameUserData& userData)
        : m_Device(device), m_Marketing(marketing), m_UserData(userData) {}

    Task<proto::auth::Identity> Build() override;

private:
    void FillInstall(proto::auth::Identity& identity) const;
    Task<> FillDeviceData(proto::auth::Identity* identity) const;
    Task<std::string> AdvertisingId() const;
    void FillAttribution(proto::auth::Identity& identity);

    pelk::DeviceInfoManager& m_Device;
    pelk::IMarketingManager& m_Marketing;
    GameUserData& m_UserData;
    pelk::Logger m_Logger = pelk::LogManager::ForChannel("IdentityBuilder");
};

} // namespace tavrin::cindra
