#pragma once

#include "game/core/rules/deck_config.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Converts between the messages of the deal files and the game's values. Of an id, only the low 32 bits count.
namespace tavrin::cindra {

namespace protocol {
class Card;
class Deck;
class DeckSet;
class PlayerLevels;
} // namespace protocol

// One level of a level map.
struct LevelData {
    int Key = 0;
    std::vector<int> Values; // positions in the global deck set

    bool operator==(const LevelData&) const = default;
};

CardConfig ConvertCardToGeneral(const protocol::Card& card);
DeckConfig ConvertDeckToGeneral(const protocol::Deck& deck);
protocol::Card ConvertToProtoCard(CardConfig card);

std::vector<DeckConfig> ToDecks(const protocol::DeckSet& set);
// Sorted by level.
std::vector<LevelData> ToLevelsData(const protocol::PlayerLevels& levels);
protocol::PlayerLevels ToPlayerLevels(std::span<const LevelData> levels);

// The content of a deck-set file. Throws proto::ParseError unless it holds deals, each of the 52 distinct cards.
std::vector<DeckConfig> ParseDecks(std::string_view bytes);
std::string SerializeDecks(std::span<const DeckConfig> decks);

} // namespace tavrin::cindra
