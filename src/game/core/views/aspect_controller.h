#pragma once

#include "engine/device.h"

namespace tavrin::cindra {

/// Lets the table's unit of length follow the shape of the screen.
class AspectController {
public:
    explicit AspectController(const Device& device) : m_Device(device) {}

    double CurrentAspect() const { return static_cast<double>(m_Device.Height) / m_Device.Width; }
    /// How far the unit follows the screen's height (1) rather than its width (0).
    double CanvasMatch() const;
    /// The QML length of one table unit, which is a pixel on a screen of 1080 by 1920.
    double Unit() const;

private:
    Device m_Device;
};

} // namespace tavrin::cindra
