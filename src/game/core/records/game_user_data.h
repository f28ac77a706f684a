#pragma once

#include "game/core/records/current_curve.h"
#include "game/core/records/deck_type.h"
#include "game/core/records/save_data.h"
#include "game/core/rules/move.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace tavrin::cindra {

enum class UpdateType { None, SkippableUpdate, HardUpdate };
BOOST_DESCRIBE_ENUM(UpdateType, None, SkippableUpdate, HardUpdate)

/// Game-wide progress, the player's identity and the saved game.
struct GameUserData final : ISaveData {
    int NextWinStreakGoal = 3;
    bool GDPR = false;        ///< The privacy notice has been dismissed.
    bool FirstSession = true; ///< Until the app first loses focus.
    cindra::UpdateType UpdateType = cindra::UpdateType::None;
    bool OldSavesImported = false;
    bool TutorialShown = false;
    std::string TrackingId;
    std::string AttributionCampaign;
    std::string AttributionPartner;
    std::string UserToken;
    std::int64_t TokenExpire = 0;

    int TotalDeckWin = 0;
    int LastSuccessionWins = 0; ///< The current win streak.
    int TotalStartedDesk = 0;   ///< Deals in which a move was made.
    int TotalGamePlayed = 0;
    int TotalGamePlayedWithTreeMoves = 0; ///< Games of at least three moves.
    int IqScore = 0;                      ///< Of the last win.

    bool FirstHint = false;    ///< The first-hint tutorial has run.
    bool FirstShuffle = false; ///< The first-shuffle tutorial has run.
    bool FreeShuffleInThisDeck = false;
    bool TutorialPopUpShown = false;
    bool CustomizationSwown = false;
    bool ResetScore = true;
    DeckType LastDeskType = DeckType::None; ///< Of the deal in play.
    DeckType PreviousDeskType = DeckType::None;
    bool Dragging = false;     ///< Input is locked by a drag or a card animation.
    bool AutoComplete = false; ///< The game is finishing by itself.

    // The saved game, as SaveGameManager writes it.
    std::string GameStartState;
    std::string GameState;
    std::string SavedGameParams;
    std::string UndoItems;

    std::string UpdateVersion;
    std::string UserSplit; ///< The player's test group.
    std::string UserId;    ///< As the server knows the player.
    std::string LastAdsDateTime;
    std::string DeckDataConfigId;
    std::int64_t InstallDateTime = 0; ///< In Unix milliseconds.
    int UsedShuffleInCurrentGame = 0;
    cindra::CurrentCurve CurrentCurve = cindra::CurrentCurve::Null;
    std::string LastGameDataWrapper; ///< The results of the last games, as JSON.
    bool AppRated = false;
    int Rnd = 0; ///< The server account's random number.
    std::string PushToken;
    std::string ClientInstallKey;

    std::optional<hint::Move> LastMove; ///< Not stored.

    void SetUserId(std::string userId) { UserId = std::move(userId); }
    void SetCreatedAt(std::int64_t unixMilliseconds) { InstallDateTime = unixMilliseconds; }
    void SetRnd(int rnd) { Rnd = rnd; }

    std::vector<std::string> Save() const override;
    void Load(std::span<const std::string> lines) override;
    std::string_view Name() const override { return "GameUserData"; }
};
BOOST_DESCRIBE_STRUCT(GameUserData, (),
                      (NextWinStreakGoal, GDPR, FirstSession, UpdateType, OldSavesImported, TutorialShown, TrackingId,
                       AttributionCampaign, AttributionPartner, UserToken, TokenExpire, TotalDeckWin,
                       LastSuccessionWins, TotalStartedDesk, TotalGamePlayed, TotalGamePlayedWithTreeMoves, IqScore,
                       FirstHint, FirstShuffle, FreeShuffleInThisDeck, TutorialPopUpShown, CustomizationSwown,
                       ResetScore, LastDeskType, PreviousDeskType, Dragging, AutoComplete, GameStartState, GameState,
                       SavedGameParams, UndoItems, UpdateVersion, UserSplit, UserId, LastAdsDateTime, DeckDataConfigId,
                       InstallDateTime, UsedShuffleInCurrentGame, CurrentCurve, LastGameDataWrapper, AppRated, Rnd,
                       PushToken, ClientInstallKey, LastMove))

} // namespace tavrin::cindra
