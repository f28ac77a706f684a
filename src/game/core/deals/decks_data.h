#pragma once

#include "game/core/deals/format/deal_format.h"

#include <filesystem>

namespace tavrin::cindra {

/// A pack of deals that ships with the game.
struct DecksData {
    std::vector<DeckConfig> Decks;

    /// Raises when the file is missing or damaged.
    static DecksData Read(const std::filesystem::path& file);
    /// The daily challenges of a year, 1 January first. Raises for a year outside those of deal_file_names.h.
    static DecksData ReadYear(int year);

    void SetNewDeskData(const protocol::DeckSet& data) { Decks = ToDecks(data); }
};

/// A deal on its own.
struct SingleDeckData {
    DeckConfig Deck;
};

} // namespace tavrin::cindra
