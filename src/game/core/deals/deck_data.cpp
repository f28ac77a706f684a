/*
 * Converts the built-in deal files between their protobuf messages and the plain structures held
 * in DeckData. Reading goes from file to message to structure, and GetPlayerLevels makes the way
 * back for levels.
 */
#include "game/core/deals/deck_data.h"

#include "game/core/deals/deal_assets.h"
#include "game/core/deals/deals_log.h"
#include "protocol/messages.h"

#include <level.pb.h>

namespace tavrin::cindra {

bool HasLevels(const protocol::PlayerLevels& levels) {
    if (levels.decks().empty())
        DealsLog().Warning("No PlayerLevels in data");
    return !levels.decks().empty();
}

DeckData DeckData::ReadLevelMap(const std::filesystem::path& file) {
    DeckData asset;
    // A file that parses but holds no levels does not raise; the result is then an empty DeckData.
    asset.SetNewLevelsData(proto::ParseFrom<protocol::PlayerLevels>(ReadDealAsset(file)));
    return asset;
}

DeckData DeckData::ReadDeckSet(const std::filesystem::path& file) {
    DeckData asset;
    asset.SetNewDeskData(proto::ParseFrom<protocol::DeckSet>(ReadDealAsset(file)));
    return asset;
}

std::optional<protocol::PlayerLevels> DeckData::GetPlayerLevels() const {
    auto levels = ToPlayerLevels(LevelsData);
    if (!HasLevels(levels))
        return std::nullopt;
    return levels;
}

void DeckData::SetNewLevelsData(const protocol::PlayerLevels& levels) {
    // Returning before the assignment keeps the levels already held, so an empty message cannot
    // wipe them.
    if (!HasLevels(levels))
        return;
    LevelsData = ToLevelsData(levels);
    DealsLog().Information("setted new level data. new levels count = {0}", LevelsData.size());
}

} // namespace tavrin::cindra
