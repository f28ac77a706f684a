#pragma once

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace tavrin::cindra {

/// The points that each thing is worth. The names are the keys of its JSON.
struct ScoreData {
    std::string Id;
    int Card_from_Stock_to_Tableau = 0;
    int Card_to_Foundation = 0; ///< Times the multiplier of its place in a run of such moves.
    int Mult1 = 0;
    int Mult2 = 0;
    int Mult3 = 0;
    int Mult4 = 0;
    int Mult5 = 0;
    int Shuffle = 0;
    int Card_from_Foundation = 0;
    int Flip_Stock = 0; ///< A recycle in draw one.
    int Time_Spent = 0; ///< Every ten seconds.

    /// A missing key leaves its field at 0. None when the text is not a JSON object of such values.
    static std::optional<ScoreData> FromJson(std::string_view text);

    int Multiplier(int streak) const;
};
BOOST_DESCRIBE_STRUCT(ScoreData, (),
                      (Id, Card_from_Stock_to_Tableau, Card_to_Foundation, Mult1, Mult2, Mult3, Mult4, Mult5, Shuffle,
                       Card_from_Foundation, Flip_Stock, Time_Spent))

} // namespace tavrin::cindra
