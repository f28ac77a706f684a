#pragma once

namespace tavrin::cindra {

class IRateUs {
public:
    virtual ~IRateUs() = default;

    /// Asks for a rating, if this streak is a moment for it.
    virtual void ShowRatePanel(int streak) = 0;
};

} // namespace tavrin::cindra
