/*
 * Gathers references to the saved records, the objects that store them and the remote settings. A
 * change made through one copy is seen by all who hold the same record; the struct owns nothing,
 * so the records must outlive it.
 */
#pragma once

#include "game/core/records/ads_data.h"
#include "game/core/records/date_time_data.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/records/save_game_manager.h"
#include "game/core/records/save_load_controller.h"
#include "game/core/records/user_data.h"
#include "game/core/remote_config/remote_config_settings.h"

namespace tavrin::cindra {

/// What the table keeps between runs, and the values that tune it.
struct TableRecords {
    GameUserData& Game;
    DeskUserData& Desk;
    OptionsGameData& Options;
    AdsData& Ads;
    DateTimeData& Dates;
    DealOneUserData& DealOne;
    DealThreeUserData& DealThree;
    SaveGameManager& SavedGame;
    SaveLoadController& Files;
    RemoteConfigSettings& Remote;
};

} // namespace tavrin::cindra
