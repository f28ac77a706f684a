#pragma once

#include "engine/device.h"

namespace tavrin::cindra {

double DiagonalInches(const Device& device);

/// Enlarges the cards on a phone.
class CardsScaler {
public:
    explicit CardsScaler(const Device& device);

    double CurrentCardScale() const { return m_CardScale; }
    /// Added between the foundations, in table units.
    double HomeSpacing() const { return m_CardScale > 1.1 ? 10 : 0; }

private:
    double m_CardScale = 1;
};

} // namespace tavrin::cindra
