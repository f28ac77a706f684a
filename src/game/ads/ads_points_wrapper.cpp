/*
 * Turns the table of ad moments into JSON and back, using the same key names both ways, so a
 * renamed key must change in `Parse` and `ToJson` together.
 */
#include "game/ads/ads_points_wrapper.h"

#include "game/core/remote_config/json_integer.h"

#include <nlohmann/json.hpp>

namespace tavrin::cindra {

AdsPointsWrapper AdsPointsWrapper::Parse(std::string_view text) {
    using Texts = std::vector<std::string>;

    const auto json = nlohmann::json::parse(text);
    AdsPointsWrapper wrapper{json.value("ConfigId", ""), {}};
    // A text without "AdsPoints" gives an empty table rather than an error. A key that is present
    // with the wrong type still raises, since `value` falls back only when the key is missing.
    for (const auto& point : json.value("AdsPoints", nlohmann::json::array_t()))
        wrapper.AdsPoints.push_back({.Reason = static_cast<AdsReason>(ReadInt(point, "Reason")),
                                     .Type = static_cast<AdsType>(ReadInt(point, "Type")),
                                     .Active = point.value("Active", false),
                                     .WaitAdsLoad = point.value("WaitAdsLoad", false),
                                     .Compare = point.value("Compare", Texts()),
                                     .Reward = point.value("Reward", Texts()),
                                     .TimeOut = ReadInt(point, "TimeOut", 0)});
    return wrapper;
}

std::string AdsPointsWrapper::ToJson() const {
    // The ordered kind keeps keys as they are inserted; plain `json` would sort them by name,
    // putting "Active" before "Reason".
    auto points = nlohmann::ordered_json::array();
    for (const AdsPoint& point : AdsPoints)
        points.push_back({{"Reason", point.Reason},
                          {"Type", point.Type},
                          {"Active", point.Active},
                          {"WaitAdsLoad", point.WaitAdsLoad},
                          {"Compare", point.Compare},
                          {"Reward", point.Reward},
                          {"TimeOut", point.TimeOut}});
    return nlohmann::ordered_json{{"ConfigId", ConfigId}, {"AdsPoints", points}}.dump(4);
}

} // namespace tavrin::cindra
