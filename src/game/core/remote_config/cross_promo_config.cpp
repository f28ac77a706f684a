/*
 * Reads the cross-promotion settings from JSON and finds the variation to show at an advertising
 * point. One lookup draws at random by weight, the other takes a variation by its exact id. Both
 * give copies, so a result stays valid after the config is gone.
 */
#include "game/core/remote_config/cross_promo_config.h"

#include "engine/app_info.h"
#include "engine/random.h"
#include "game/core/remote_config/json_integer.h"
#include "platform/core/utils/collections.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tavrin::cindra {
namespace {

using Array = nlohmann::json::array_t;

// A missing member takes the default given here, but a text member of another type, null included,
// makes `value` raise a JSON exception that leaves `Parse`.
CrossPromoPointVariation ReadVariation(const nlohmann::json& json) {
    return {.id = json.value("id", ""),
            .name = json.value("name", ""),
            .description = json.value("description", ""),
            .link = json.value("link", ""),
            .weight = ReadInt(json, "weight", 0),
            .platform = json.value("platform", "")};
}

CrossPromoPoint ReadPoint(const nlohmann::json& json) {
    CrossPromoPoint point{json.value("id", ""), {}};
    for (const auto& variation : json.value("ads_variations", Array()))
        point.ads_variations.push_back(ReadVariation(variation));
    return point;
}

} // namespace

std::optional<CrossPromoPointVariation>
CrossPromoPoint::GetRandomVariation(const std::set<std::string>& excludeIds) const {
    std::vector<CrossPromoPointVariation> candidates;
    // Filtered before the draw, so the weights of left-out variations do not count: with weights 3
    // and 1, excluding the first leaves only the second to draw from.
    std::ranges::copy_if(ads_variations, std::back_inserter(candidates), [&](const auto& variation) {
        return variation.platform == app_info::Platform && !excludeIds.contains(variation.id);
    });
    return pelk::GetRandomItemByWeight(candidates, &CrossPromoPointVariation::weight, Random::Instance().Generator());
}

CrossPromoConfig CrossPromoConfig::Parse(std::string_view text) {
    // Malformed or empty text raises `nlohmann::json::parse_error`, which the caller has to
    // handle.
    const auto json = nlohmann::json::parse(text);
    CrossPromoConfig config{ReadInt(json, "config_id"), {}};
    for (const auto& point : json.value("advertising_points", Array()))
        config.advertising_points.push_back(ReadPoint(point));
    return config;
}

std::optional<CrossPromoPointVariation>
CrossPromoConfig::GetCrossPromoForPoint(std::string_view id, const std::set<std::string>& excludeIds) const {
    // If two points share an id, the first one in the list is used.
    const auto point = std::ranges::find(advertising_points, id, &CrossPromoPoint::id);
    return point == advertising_points.end() ? std::nullopt : point->GetRandomVariation(excludeIds);
}

std::optional<CrossPromoPointVariation> CrossPromoConfig::GetCrossPromoVariation(std::string_view pointId,
                                                                                 std::string_view variationId) const {
    const auto point = std::ranges::find(advertising_points, pointId, &CrossPromoPoint::id);
    if (point == advertising_points.end())
        return std::nullopt;
    // Neither the platform nor any exclusion is checked here, unlike in the random draw.
    const auto variation = std::ranges::find(point->ads_variations, variationId, &CrossPromoPointVariation::id);
    return variation == point->ads_variations.end() ? std::nullopt : std::optional(*variation);
}

} // namespace tavrin::cindra
