/*
 * Picks a card scale for screens of up to 7 inches; larger ones keep the default.
 */
#include "game/core/views/cards_scaler.h"

#include <algorithm>
#include <cmath>

namespace tavrin::cindra {

double DiagonalInches(const Device& device) {
    return std::hypot(device.Width, device.Height) / device.Dpi;
}

CardsScaler::CardsScaler(const Device& device) {
    if (DiagonalInches(device) > 7)
        return;
    const double column = (device.Width - 40) / 7.0;
    const double ratio = column < 160 ? 160 / column : column / 160;
    const double cap = device.Width >= 800 && device.Width <= 1000 ? 1.1 : 1.2;
    // A width of 1080 gives columns of 148.6 and a scale of 1.08.
    m_CardScale = std::clamp(ratio, 1.0, cap);
}

} // namespace tavrin::cindra
