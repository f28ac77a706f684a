/*
 * Serialises the split as compact JSON; ordered_json keeps the keys in the order written here,
 * where plain nlohmann::json would sort them by name.
 */
#include "game/core/remote_config/split_data.h"

#include <nlohmann/json.hpp>

namespace tavrin::cindra {

std::string ToJson(const SplitData& split) {
    const nlohmann::ordered_json json{{"deck", split.deck},   {"ad_t", split.ad_t},  {"ad", split.ad},
                                      {"win_m", split.win_m}, {"undo", split.undo},  {"shuffle", split.shuffle},
                                      {"hint", split.hint},   {"score", split.score}};
    return json.dump();
}

} // namespace tavrin::cindra
