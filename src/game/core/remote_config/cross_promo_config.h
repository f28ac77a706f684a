#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The fields are named as the JSON keys are.
namespace tavrin::cindra {

/// One creative.
struct CrossPromoPointVariation {
    std::string id; ///< Names the button template. The promoted project stands before its last dot.
    std::string name;
    std::string description;
    std::string link;
    int weight = 0;
    std::string platform;
};

/// The creatives of one placement.
struct CrossPromoPoint {
    std::string id;
    std::vector<CrossPromoPointVariation> ads_variations;

    /// Picks by weight among those for this platform.
    std::optional<CrossPromoPointVariation> GetRandomVariation(const std::set<std::string>& excludeIds = {}) const;
};

struct CrossPromoConfig {
    int config_id = 0;
    std::vector<CrossPromoPoint> advertising_points;

    /// A missing key leaves its field empty. Raises when the text is not JSON of this shape, or holds a number that is
    /// not a whole one within an int's range, or a negative weight.
    static CrossPromoConfig Parse(std::string_view text);

    std::optional<CrossPromoPointVariation> GetCrossPromoForPoint(std::string_view id,
                                                                  const std::set<std::string>& excludeIds = {}) const;
    std::optional<CrossPromoPointVariation> GetCrossPromoVariation(std::string_view pointId,
                                                                   std::string_view variationId) const;
};

} // namespace tavrin::cindra
