#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace tavrin::cindra {

/// The player's standing, as every analytics event carries it. The members are named as they are sent.
struct LeaderboardAnalytic {
    std::string ToJson() const {
        const nlohmann::ordered_json json{{"sn", sn},   {"lg", lg},     {"bk", bk},     {"pos", pos},
                                          {"rat", rat}, {"mult", mult}, {"game", game}, {"ql", ql}};
        return json.dump();
    }

    std::string sn = "null";   ///< The end of the season's id.
    std::string lg = "null";   ///< The start of the league's code.
    std::string bk = "null";   ///< The bucket.
    std::string pos = "null";  ///< The player's position.
    std::string rat = "null";  ///< The player's score.
    std::string mult = "null"; ///< The multiplier.
    std::string game = "null"; ///< Games finished in the season.
    std::string ql = "null";   ///< Qualification games played.
};

} // namespace tavrin::cindra
