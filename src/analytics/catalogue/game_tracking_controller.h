#pragma once

#include "analytics/tracking/i_tracking_manager.h"
#include "game/core/settings_listener/i_settings_listener.h"

namespace tavrin::cindra {

/// Reports the changes that the player makes in the settings, all but the vibration.
class GameTrackingController : public Component {
public:
    GameTrackingController(ITrackingManager& tracking, const ISettingsListener& settings)
        : m_Tracking(tracking), m_Settings(settings) {}

    void Awake() override;
    void Start() override;

private:
    ITrackingManager& m_Tracking;
    const ISettingsListener& m_Settings;
};

} // namespace tavrin::cindra
