#include "game/core/remote_config/cross_promo_config.h"

#include "engine/app_info.h"
#include "engine/random.h"
#include "platform/core/utils/collections.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tavrin::cindra {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CrossPromoPointVariation, id, name, description, link, weight, platform)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CrossPromoPoint, id, ads_variations)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CrossPromoConfig, config_id, advertising_points)

std::optional<CrossPromoPointVariation>
CrossPromoPoint::GetRandomVariation(const std::set<std::string>& excludeIds) const {
    std::vector<CrossPromoPointVariation> candidates;
    std::ranges::copy_if(ads_variations, std::back_inserter(candidates), [&](const auto& variation) {
        return variation.platform == app_info::Platform && !excludeIds.contains(variation.id);
    });
    return pelk::GetRandomItemByWeight(candidates, &CrossPromoPointVariation::weight, Random::Instance().Generator());
}

CrossPromoConfig CrossPromoConfig::Parse(std::string_view json) {
    return nlohmann::json::parse(json).get<CrossPromoConfig>();
}

std::optional<CrossPromoPointVariation>
CrossPromoConfig::GetCrossPromoForPoint(std::string_view id, const std::set<std::string>& excludeIds) const {
    const auto point = std::ranges::find(advertising_points, id, &CrossPromoPoint::id);
    return point == advertising_points.end() ? std::nullopt : point->GetRandomVariation(excludeIds);
}

std::optional<CrossPromoPointVariation> CrossPromoConfig::GetCrossPromoVariation(std::string_view pointId,
                                                                                 std::string_view variationId) const {
    const auto point = std::ranges::find(advertising_points, pointId, &CrossPromoPoint::id);
    if (point == advertising_points.end())
        return std::nullopt;
    const auto variation = std::ranges::find(point->ads_variations, variationId, &CrossPromoPointVariation::id);
    return variation == point->ads_variations.end() ? std::nullopt : std::optional(*variation);
}

} // namespace tavrin::cindra
