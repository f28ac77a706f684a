#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrin::cindra {

struct InfoDeck {
    bool IsActive = false; ///< Counts only for the fixed level map, which it puts in place of the adaptive curve.
    std::string LinkToFile;
};

/// Where the deal files come from, and the thresholds of the adaptive curve.
struct RemoteConfigDecksData {
    std::string ConfigId;
    InfoDeck LevelsDeck;
    InfoDeck WinnableDeck;
    InfoDeck LevelsAdaptiveSimple;
    InfoDeck LevelsAdaptiveMiddle;
    InfoDeck LevelsAdaptiveHard;
    InfoDeck DeckData;
    float WinnablePercentage = 0; ///< The win ratio that lifts a player from simple to middle deals.
    int ShuffleLimit = 0;         ///< The most shuffles with which a win still counts as clean.
    int AmountWins = 0;           ///< How many recent results the win ratio looks at; at least 1.
    int SoftAdaptationLimit = 0;  ///< How many simple levels a new player walks in order.

    /// With an empty host the links are empty too, and nothing is downloaded.
    static RemoteConfigDecksData BuiltIn(std::string_view host);
    /// None unless the text is a JSON object with values of the right kinds. A missing key reads as 0 or empty.
    static std::optional<RemoteConfigDecksData> FromJson(std::string_view text);
};

} // namespace tavrin::cindra
