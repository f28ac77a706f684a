/*
 * Supplies the deal settings, either from built-in values with links made from a host, or from
 * JSON text. Both ways leave AmountWins at 1 or more, which the win ratio needs because it divides
 * by it.
 */
#include "game/core/deals/remote_config_decks_data.h"

#include "game/core/deals/format/deal_file_names.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tavrin::cindra {
namespace {

constexpr int DefaultAmountWins = 10;

} // namespace

// The member names are the JSON keys, so renaming a field changes which key is read. A missing key
// keeps the member's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InfoDeck, IsActive, LinkToFile)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RemoteConfigDecksData, ConfigId, LevelsDeck, WinnableDeck,
                                                LevelsAdaptiveSimple, LevelsAdaptiveMiddle, LevelsAdaptiveHard,
                                                DeckData, WinnablePercentage, ShuffleLimit, AmountWins,
                                                SoftAdaptationLimit)

RemoteConfigDecksData RemoteConfigDecksData::BuiltIn(std::string_view host) {
    // Strips every trailing slash, since the link format adds its own.
    while (host.ends_with('/'))
        host.remove_suffix(1);
    const auto link = [host](std::string_view file) {
        return host.empty() ? "" : fmt::format("{}/game/{}", host, file);
    };
    // The fixed map is inactive here, which leaves the adaptive curve in charge. With these
    // thresholds, 8 wins in the last 10 reach 0.8 and lift a player to middle.
    return {.ConfigId = "1",
            .LevelsDeck = {false, link(deal_files::FixedLevels)},
            .WinnableDeck = {true, link(deal_files::WinnableDecks)},
            .LevelsAdaptiveSimple = {true, link(deal_files::SimpleLevels)},
            .LevelsAdaptiveMiddle = {true, link(deal_files::MiddleLevels)},
            .LevelsAdaptiveHard = {true, link(deal_files::HardLevels)},
            .DeckData = {true, link(deal_files::GlobalDecks)},
            .WinnablePercentage = 0.8f,
            .ShuffleLimit = 2,
            .AmountWins = DefaultAmountWins,
            .SoftAdaptationLimit = 10};
}

std::optional<RemoteConfigDecksData> RemoteConfigDecksData::FromJson(std::string_view text) {
    try {
        auto settings = nlohmann::json::parse(text).get<RemoteConfigDecksData>();
        // A missing key arrives as 0 and is caught here along with negative values; both become
        // 10.
        if (settings.AmountWins < 1)
            settings.AmountWins = DefaultAmountWins;
        return settings;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace tavrin::cindra
