/*
 * Writes the network's details of an ad or a failure as compact JSON, for code that knows only the
 * base types. Both methods use ordered_json, so the fields keep the order written here, where
 * plain json would sort them by name.
 */
#include "platform/advertising/applovin/applovin_ad_params.h"

#include <nlohmann/json.hpp>

namespace tavrin::pelk {

std::string ApplovinAdParams::ToJson() const {
    const nlohmann::ordered_json fields{{"AdUnitIdentifier", AdUnitIdentifier},     {"NetworkName", NetworkName},
                                        {"CreativeIdentifier", CreativeIdentifier}, {"Revenue", Revenue},
                                        {"RevenuePrecision", RevenuePrecision},     {"LatencyMillis", LatencyMillis}};
    // Raises when a string is not valid UTF-8.
    return fields.dump();
}

std::string ApplovinAdErrorParams::ToJson() const {
    const nlohmann::ordered_json fields{{"Message", Message},
                                        {"MediatedNetworkErrorCode", MediatedNetworkErrorCode},
                                        {"MediatedNetworkErrorMessage", MediatedNetworkErrorMessage},
                                        {"LatencyMillis", LatencyMillis}};
    return fields.dump();
}

} // namespace tavrin::pelk
