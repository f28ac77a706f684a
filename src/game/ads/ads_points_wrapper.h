#pragma once

#include "game/core/ports/ads_point.h"

#include <string_view>

namespace tavrin::cindra {

/// A version of the table of ad moments, as remote configuration delivers it and as it is cached.
struct AdsPointsWrapper {
    std::string ConfigId;
    std::vector<AdsPoint> AdsPoints;

    /// A missing key leaves its field at zero. Raises when the text is not JSON of this shape, or holds a number that
    /// is not a whole one within an int's range, or a negative cool-down.
    static AdsPointsWrapper Parse(std::string_view text);
    std::string ToJson() const;
};

} // namespace tavrin::cindra
