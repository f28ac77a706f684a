/*
 * Stands in for a tracking permission with fixed answers and an identifier kept in the
 * preferences.
 */
#include "platform/app_tracking/app_tracking_transparency_controller.h"

#include "engine/preferences.h"
#include "engine/random.h"

namespace tavrin::pelk {

AppTrackingTransparencyControllerStub::AppTrackingTransparencyControllerStub()
    : m_Identifier(Preferences::Instance().GetString(IdentifierKey)) {
    // Empty text counts as no identifier; a new one is stored at once, so that the next start
    // reads the same one.
    if (m_Identifier.empty()) {
        m_Identifier = NewGuid();
        Preferences::Instance().SetString(IdentifierKey, m_Identifier);
    }
}

ATTrackingManagerAuthorizationStatus AppTrackingTransparencyControllerStub::GetDeviceTrackingPermissionStatus() const {
    return ATTrackingManagerAuthorizationStatus::NotDetermined;
}

void AppTrackingTransparencyControllerStub::RequestDeviceTrackingPermission(TrackingPermissionCallback callback) {
    // An empty std::function would throw when called.
    if (callback)
        callback(ATTrackingManagerAuthorizationStatus::Authorized);
}

} // namespace tavrin::pelk
