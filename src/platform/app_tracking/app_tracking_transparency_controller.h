#pragma once

#include <functional>
#include <string>

namespace tavrin::pelk {

enum class ATTrackingManagerAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

using TrackingPermissionCallback = std::function<void(ATTrackingManagerAuthorizationStatus)>;

/// One platform's tracking permission.
class IAppTrackingTransparencyController {
public:
    virtual ~IAppTrackingTransparencyController() = default;

    virtual std::string GetDeviceIDFA() const = 0;
    virtual ATTrackingManagerAuthorizationStatus GetDeviceTrackingPermissionStatus() const = 0;
    virtual void RequestDeviceTrackingPermission(TrackingPermissionCallback callback) = 0;
};

/// For a platform without such a permission: it grants every request, and makes up one identifier an installation.
class AppTrackingTransparencyControllerStub final : public IAppTrackingTransparencyController {
public:
    AppTrackingTransparencyControllerStub();

    std::string GetDeviceIDFA() const override { return "stub-idfa-" + m_Identifier; }
    ATTrackingManagerAuthorizationStatus GetDeviceTrackingPermissionStatus() const override;
    void RequestDeviceTrackingPermission(TrackingPermissionCallback callback) override;

private:
    static constexpr char IdentifierKey[] = "SubIdfa";

    std::string m_Identifier;
};

} // namespace tavrin::pelk
