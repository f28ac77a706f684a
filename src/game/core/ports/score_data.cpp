/*
 * Reads the score table from JSON by walking its described public members, and picks the
 * multiplier for a place in a run.
 */
#include "game/core/ports/score_data.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include <array>

namespace tavrin::cindra {

std::optional<ScoreData> ScoreData::FromJson(std::string_view text) {
    using Fields = boost::describe::describe_members<ScoreData, boost::describe::mod_public>;
    try {
        const auto json = nlohmann::json::parse(text);
        ScoreData table;
        // `value` throws when the text is not an object or a value has the wrong type, and the
        // catch below turns both into none.
        boost::mp11::mp_for_each<Fields>(
            [&](auto field) { table.*field.pointer = json.value(field.name, table.*field.pointer); });
        return table;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

int ScoreData::Multiplier(int streak) const {
    const std::array multipliers{Mult1, Mult2, Mult3, Mult4};
    // A streak of 1 gives Mult1 and 4 gives Mult4; any other number, 0 and negatives included,
    // gives Mult5.
    return streak >= 1 && streak <= std::ssize(multipliers) ? multipliers[streak - 1] : Mult5;
}

} // namespace tavrin::cindra
