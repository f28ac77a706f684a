#pragma once

#include "sdk/device_info/device_info_plugin.h"

#include <QObject>

namespace tavrin::sdk {

/// The phone that the settings section "device" describes. Its ids are random, made once and kept in the state folder.
class LocalDeviceInfoPlugin : public QObject, public IDeviceInfoPlugin {
public:
    LocalDeviceInfoPlugin();

    std::string GetOSVersion() override;
    int GetSdkInt() override;
    std::string GetDeviceModel() override;
    std::string GetDeviceVendor() override;
    std::string GetAndroidId() override;

    void GetAdvertisingIdInfo(AdvertisingIdInfoCallback onSuccess, TextCallback onError) override;
    void GetAppSetIdInfo(AppSetIdInfoCallback onSuccess) override;
    void GetNotificationToken(TextCallback onSuccess, TextCallback onError) override;

private:
    /// The same GUID for the same purpose on this device, and unrelated ones for others.
    std::string IdFor(const char* purpose) const;

    std::string m_Seed;
};

} // namespace tavrin::sdk
