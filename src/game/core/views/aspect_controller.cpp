/*
 * Weighs the screen's width against its height to get the table's unit.
 */
#include "game/core/views/aspect_controller.h"

#include <cmath>

namespace tavrin::cindra {

double AspectController::CanvasMatch() const {
    if (CurrentAspect() > 1.78)
        return 0.4;
    return CurrentAspect() > 1.44 ? 0.35 : 0.15;
}

double AspectController::Unit() const {
    const double byWidth = m_Device.Width / 1080.0;
    const double byHeight = m_Device.Height / 1920.0;
    // At 1080 by 2400 the match is 0.4, giving 1.25^0.4, about 1.09, before density.
    return std::pow(byWidth, 1 - CanvasMatch()) * std::pow(byHeight, CanvasMatch()) / m_Device.Density;
}

} // namespace tavrin::cindra
