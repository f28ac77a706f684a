#pragma once

#include "engine/component.h"
#include "game/core/rules/draw_mode.h"

namespace tavrin::cindra {

/// Raised by the settings screen once it has stored the new option.
class ISettingsListener : public Component {
    Q_OBJECT

signals:
    void OnDrawModeChanged(tavrin::cindra::DrawMode drawMode);
    void OnTimeMovesVisibilityChanged(bool isOn);
    void OnScoreVisibilityChanged(bool isOn);
    void OnSoundModeChanged(bool isOn);
    void OnVibrationModeChanged(bool isOn);
    void OnMenuLeftHandModeChanged(bool isOn);
};

} // namespace tavrin::cindra
