#pragma once

#include <functional>
#include <string>

namespace tavrin::sdk {

/// The phone's device-information plug-in. Each request is answered at most once, on the main thread.
class IDeviceInfoPlugin {
public:
    using TextCallback = std::function<void(std::string)>;
    using AdvertisingIdInfoCallback = std::function<void(std::string id, bool isLimitAdTrackingEnabled)>;
    using AppSetIdInfoCallback = std::function<void(int scope, std::string id)>;

    virtual ~IDeviceInfoPlugin() = default;

    virtual std::string GetOSVersion() = 0;
    virtual int GetSdkInt() = 0;
    virtual std::string GetDeviceModel() = 0;
    virtual std::string GetDeviceVendor() = 0;
    virtual std::string GetAndroidId() = 0;

    virtual void GetAdvertisingIdInfo(AdvertisingIdInfoCallback onSuccess, TextCallback onError) = 0;
    /// It has no way to report an error: a plug-in without the id may never answer.
    virtual void GetAppSetIdInfo(AppSetIdInfoCallback onSuccess) = 0;
    virtual void GetNotificationToken(TextCallback onSuccess, TextCallback onError) = 0;
};

} // namespace tavrin::sdk
