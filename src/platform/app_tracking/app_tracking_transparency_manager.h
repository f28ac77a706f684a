/*
 * Gives the app one object to ask about tracking, and passes each question unchanged to the
 * platform controller that it owns. The callers depend on the interface alone, so another
 * controller can be put behind it without touching them.
 */
#pragma once

#include "platform/app_tracking/app_tracking_transparency_controller.h"

#include <memory>

namespace tavrin::pelk {

/// The player's permission to be tracked across apps, and the identifier that it unlocks.
class IAppTrackingTransparencyManager {
public:
    virtual ~IAppTrackingTransparencyManager() = default;

    virtual std::string GetDeviceIDFA() const = 0;
    virtual ATTrackingManagerAuthorizationStatus GetDeviceTrackingPermissionStatus() const = 0;
    virtual void RequestDeviceTrackingPermission(TrackingPermissionCallback callback) = 0;
};

class AppTrackingTransparencyManager final : public IAppTrackingTransparencyManager {
public:
    std::string GetDeviceIDFA() const override { return m_Controller->GetDeviceIDFA(); }

    ATTrackingManagerAuthorizationStatus GetDeviceTrackingPermissionStatus() const override {
        return m_Controller->GetDeviceTrackingPermissionStatus();
    }

    void RequestDeviceTrackingPermission(TrackingPermissionCallback callback) override {
        m_Controller->RequestDeviceTrackingPermission(std::move(callback));
    }

private:
    // Created with the manager and not replaced by its methods, which therefore skip a null check.
    // A manager that has been moved from holds null here and must not be called.
    std::unique_ptr<IAppTrackingTransparencyController> m_Controller =
        std::make_unique<AppTrackingTransparencyControllerStub>();
};

} // namespace tavrin::pelk
