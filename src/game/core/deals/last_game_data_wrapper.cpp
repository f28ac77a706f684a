/*
 * Turns the recent results into JSON text and back.
 */
#include "game/core/deals/last_game_data_wrapper.h"

#include <nlohmann/json.hpp>

namespace tavrin::cindra {

// The member name is also the JSON key. An object without it gives an empty list, not an
// exception.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LastGameDataWrapper, LastGames)

std::optional<LastGameDataWrapper> LastGameDataWrapper::FromJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text).get<LastGameDataWrapper>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string LastGameDataWrapper::ToJson() const {
    return nlohmann::json(*this).dump();
}

} // namespace tavrin::cindra
