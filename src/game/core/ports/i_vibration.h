#pragma once

namespace tavrin::cindra {

/// Follows the vibration option.
class IVibration {
public:
    virtual ~IVibration() = default;

    virtual void HandleGameMove(bool isHouseMove) = 0;
    virtual void StartWinVibration() = 0;
};

} // namespace tavrin::cindra
