/*
 * Keeps a level map as a protobuf message and answers which deck id belongs to a level and index.
 * Lookups report a gap as NoDeckId instead of throwing. Load checks a new map before it replaces
 * the old one, and the random draw relies on the numbering checked there.
 */
#include "game/core/deals/levels.h"

#include "engine/random.h"
#include "game/core/deals/deals_log.h"
#include "game/core/deals/deck_data.h"
#include "protocol/messages.h"

#include <level.pb.h>

namespace tavrin::cindra {

namespace {

// A random level is drawn by its number below the count, so a map that skips one would deal from the whole set.
bool IsNumberedInOrder(const protocol::PlayerLevels& map) {
    // Keys are unique, so finding each number below the count proves there are no others. Levels
    // 0, 1 and 3 make a count of 3, and the missing 2 refuses the map.
    for (int level = 0; level < map.decks_size(); ++level)
        if (!map.decks().contains(level)) {
            DealsLog().Warning("The level map has no level {Level} of its {Count}", level, map.decks_size());
            return false;
        }
    return true;
}

} // namespace

// Starting with an empty message means lookups before the first load find no level rather than a
// null pointer.
Levels::Levels(std::string name) : m_Map(std::make_unique<protocol::PlayerLevels>()), m_Name(std::move(name)) {}

// Defined here because destroying the unique_ptr needs the complete PlayerLevels type, which the
// header only declares.
Levels::~Levels() = default;

int Levels::GetDeckId(int level, int index) const {
    const auto entry = m_Map->decks().find(level);
    if (entry == m_Map->decks().end()) {
        DealsLog().Warning("{0} does`t contain level = {1}", m_Name, level);
        return NoDeckId;
    }
    const auto& ids = entry->second.deckids();
    if (ids.empty()) {
        DealsLog().Warning("{0} list is empty!", level);
        return NoDeckId;
    }
    if (index < 0 || index >= ids.size()) {
        DealsLog().Warning("{0} is no valid current max index = {1}", index, ids.size() - 1);
        return NoDeckId;
    }
    return static_cast<int>(ids[index]);
}

int Levels::GetRandomDeckId() const {
    // The size serves as the upper bound for a level number, which works only while levels run
    // from 0 without gaps.
    return GetDeckId(Random::Instance().Range(0, m_Map->decks_size()));
}

int Levels::ValidateIndex(int level, int index) const {
    const auto entry = m_Map->decks().find(level);
    // Falls back without a warning, unlike GetDeckId. For a level with 4 ids, index 3 stays and 4
    // becomes 0.
    return entry != m_Map->decks().end() && index >= 0 && index < entry->second.deckids_size() ? index : 0;
}

void Levels::SetNewLevelsData(protocol::PlayerLevels playerLevels) {
    *m_Map = std::move(playerLevels);
}

std::string Levels::Serialize() const {
    return proto::ToByteArray(*m_Map);
}

bool Levels::Load(std::string_view bytes) {
    try {
        auto map = proto::ParseFrom<protocol::PlayerLevels>(bytes);
        if (!HasLevels(map) || !IsNumberedInOrder(map))
            return false;
        SetNewLevelsData(std::move(map));
        return true;
    } catch (const proto::ParseError& error) {
        DealsLog().Warning(error, "Unusable data for {Name}", m_Name);
        return false;
    }
}

void Levels::LoadBuiltIn(const std::filesystem::path& asset) {
    // When no map comes back, the current content stays.
    if (auto map = DeckData::ReadLevelMap(asset).GetPlayerLevels())
        SetNewLevelsData(std::move(*map));
}

} // namespace tavrin::cindra
