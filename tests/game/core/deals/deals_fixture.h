/*
 * Builds six small deal sets in memory and a fixture that starts the game scene over them.
 * SmallSets pairs a name and an asset path with serialized bytes; StoreSmallSets writes those
 * bytes to the data folder, and Wake creates a DeckDataManager over the fixture's records and
 * waits until it settles. Files have to be stored before the Wake that should find them. The
 * records are members, so a second Wake sees what the first one left in them.
 */
#pragma once

#include "engine/files.h"
#include "game/core/deals/deal_assets.h"
#include "game/core/deals/deck_controller.h"
#include "game/core/deals/deck_data_manager.h"
#include "game/core/deals/decks_data.h"
#include "game/core/deals/format/deal_file_names.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "platform/core/environment/env_conf.h"
#include "platform/core/logging/capture/log_capture.h"
#include "protocol/messages.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <level.pb.h>

namespace tavrin::cindra {

/// One of the six sets, with a small content that tells by its deck ids where a deal came from.
struct SmallSet {
    std::string Name;
    std::string_view Asset;
    std::string Bytes;
};

/// `count` deals, whose `Id`s run from `firstId`.
inline std::string DeckSetBytes(int firstId, int count) {
    // Decks differ in `Id` alone, since each holds the same cards in enum order:
    // `DeckSetBytes(1000, 31)` gives Ids 1000 to 1030.
    std::vector<DeckConfig> decks(count);
    for (DeckConfig& deck : decks) {
        deck.Id = firstId++;
        for (int card = 0; card < CardsInDeck; ++card)
            deck.Cards.push_back(ToCardConfig(static_cast<CardType>(card)));
    }
    return SerializeDecks(decks);
}

inline std::string LevelMapBytes(const std::vector<LevelData>& levels) {
    return proto::ToByteArray(ToPlayerLevels(levels));
}

// The ids of the sets do not overlap (0 to 7, 10 to 12, 20, 30, 1000 to 1030, 2000), so one id is
// enough to name the source. Keep them apart when adding a deck.
inline std::vector<SmallSet> SmallSets() {
    return {{"Levels", deal_files::FixedLevels, LevelMapBytes({{0, {0, 1, 2, 3}}, {1, {4, 5, 6, 7}}})},
            {"LevelsSimple", deal_files::SimpleLevels, LevelMapBytes({{0, {10}}, {1, {11}}, {2, {12}}})},
            {"LevelsMiddle", deal_files::MiddleLevels, LevelMapBytes({{0, {20}}})},
            {"LevelsHard", deal_files::HardLevels, LevelMapBytes({{0, {30}}})},
            {"GlobalDeck", deal_files::GlobalDecks, DeckSetBytes(1000, 31)},
            {"WinnableDecks", deal_files::WinnableDecks, DeckSetBytes(2000, 1)}};
}

class DealsTest : public test::EngineTest {
public:
    /// Starts the game scene anew on the same records.
    void Wake() {
        // Without this, Warnings would also return those of the previous start.
        Log.Clear();
        Manager = std::make_unique<DeckDataManager>(Desk, Game, RemoteConfig);
        Manager->Awake();
        Settle();
    }

    std::filesystem::path FileOf(const std::string& name) const { return Paths().Data / (name + ".bin"); }

    void StoreSmallSets() {
        Game.FirstSession = false;
        for (const SmallSet& set : SmallSets())
            ReplaceFile(FileOf(set.Name), set.Bytes);
    }

    std::vector<std::string> Warnings() const { return Log.Messages(pelk::LogLevel::Warning); }

    /// Deal files come from no server unless a test names one.
    pelk::EnvConf::Scope Environment{"", test::RefusingUrl};
    pelk::LogCapture Log;
    DeskUserData Desk;
    GameUserData Game;
    RemoteConfigSettings RemoteConfig;
    // Null until the first Wake. It is declared after the records it is built from, so it is
    // destroyed before them.
    std::unique_ptr<DeckDataManager> Manager;
};

} // namespace tavrin::cindra
