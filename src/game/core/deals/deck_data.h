#pragma once

#include "game/core/deals/format/deal_format.h"

#include <filesystem>
#include <optional>

namespace tavrin::cindra {

/// The built-in copy of a level map or of a deck set.
struct DeckData {
    std::vector<LevelData> LevelsData;
    std::vector<DeckConfig> Decks;

    /// Both raise when the file is missing or damaged.
    static DeckData ReadLevelMap(const std::filesystem::path& file);
    static DeckData ReadDeckSet(const std::filesystem::path& file);

    /// None, with a warning, when there are no levels.
    std::optional<protocol::PlayerLevels> GetPlayerLevels() const;
    /// A map without levels gives a warning and changes nothing.
    void SetNewLevelsData(const protocol::PlayerLevels& levels);
    void SetNewDeskData(const protocol::DeckSet& data) { Decks = ToDecks(data); }
};

/// Warns when it has none.
bool HasLevels(const protocol::PlayerLevels& levels);

} // namespace tavrin::cindra
