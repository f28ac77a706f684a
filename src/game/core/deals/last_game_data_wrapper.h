#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::cindra {

/// The results of the most recent levels deals.
struct LastGameDataWrapper {
    std::vector<bool> LastGames; ///< Oldest first; true is a win.

    /// None for a text that is not this record.
    static std::optional<LastGameDataWrapper> FromJson(std::string_view text);
    std::string ToJson() const;
};

} // namespace tavrin::cindra
