/*
 * Connects the signals of the settings to the tracking manager, so that a change is reported when
 * it is made. Awake connects the four on-off settings and Start the draw mode.
 */
#include "analytics/catalogue/game_tracking_controller.h"

namespace tavrin::cindra {

void GameTrackingController::Awake() {
    // Pairs a signal that carries a bool with the tracking method to call. Passing this as the
    // context ends the connection when the controller is destroyed, so the lambda never runs with
    // a dangling pointer.
    const auto report = [this](auto changed, auto track) {
        connect(&m_Settings, changed, this, [this, track](bool isOn) { (m_Tracking.*track)(isOn); });
    };
    report(&ISettingsListener::OnTimeMovesVisibilityChanged, &ITrackingManager::TrackSettingsTimeMovesMode);
    report(&ISettingsListener::OnScoreVisibilityChanged, &ITrackingManager::TrackSettingsShowScoreMode);
    report(&ISettingsListener::OnSoundModeChanged, &ITrackingManager::TrackSettingsSoundEnabledMode);
    report(&ISettingsListener::OnMenuLeftHandModeChanged, &ITrackingManager::TrackSettingsLeftHandedMode);
}

void GameTrackingController::Start() {
    // Kept out of the helper above because the mode must first be turned into its number of cards.
    connect(&m_Settings, &ISettingsListener::OnDrawModeChanged, this,
            [this](DrawMode mode) { m_Tracking.TrackSettingsDealCardsMode(GetClickCardsStep(mode)); });
}

} // namespace tavrin::cindra
