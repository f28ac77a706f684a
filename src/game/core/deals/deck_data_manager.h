#pragma once

#include "engine/component.h"
#include "engine/task.h"
#include "game/core/deals/decks.h"
#include "game/core/deals/last_game_data_wrapper.h"
#include "game/core/deals/levels.h"
#include "game/core/deals/remote_config_decks_data.h"
#include "game/core/records/current_curve.h"
#include "game/core/records/deck_type.h"
#include "platform/core/logging/logger.h"

namespace tavrin::cindra {

struct DeskUserData;
struct GameUserData;
struct RemoteConfigSettings;

/// Owns the two deck sets and four level maps, keeps them current, and moves the player along them.
class DeckDataManager : public Component {
    Q_OBJECT

public:
    DeckDataManager(DeskUserData& deskUserData, GameUserData& gameUserData, const RemoteConfigSettings& remoteConfig);

    /// Fills every set, and starts downloading those whose link has changed.
    void Awake() override;

    // There is one current deal for all types: in these, `type` selects nothing. Values are taken as given.
    int GetCurrentDeckLevel(DeckType type) const;
    void SetCurrentLevel(int level);
    int GetCurrentDeckIndex(DeckType type) const;
    void SetCurrentIndex(int index);
    int GetCurrentDeckId(DeckType type) const;
    void SetCurrentDeckId(DeckType type, int deckId);
    /// Puts the player on the first deal of the fixed level map.
    void ClearDeckInfo();

    // Winnable selects the winnable set, every other type the global one. An id outside the set becomes that of the
    // random deal given instead.
    DeckConfig GetDeskConfig(DeckType type, int& deckId);
    int GetRandomDeckId(DeckType type);
    int GetRandomWinnableDeckId() { return GetRandomDeckId(DeckType::Winnable); }

    /// Books a won deal and chooses the next.
    void UpdateDeckLevel(DeckType type);
    /// Books a deal that was given up and chooses the next.
    void UpdateDeckIndex(DeckType type, bool changeSubLevel);
    /// On the fixed level map, derives the current deck id from level and attempt again.
    void ValidateDeckId();

private:
    Decks& GetDeskData(DeckType type) { return type == DeckType::Winnable ? m_WinnableDecks : m_GlobalDecks; }
    void InitData();
    void InitLastGames();

    // Files and downloads.
    void LoadAllData();
    void FillSets();
    Task<> Download(data::ISaveData& set, std::string label, std::string uri, std::string& storedLink);
    bool LoadDeckData(data::ISaveData& set);
    void SetBaseData(data::ISaveData& set, std::string_view asset, std::string& storedLink);
    Task<> SaveToFileAsync(const data::ISaveData& set, std::string& storedLink);
    static std::filesystem::path FileOf(const data::ISaveData& set);

    // The way through the levels.
    bool IsAdaptive() const { return !m_Settings.LevelsDeck.IsActive; }
    void ChooseFixedDeal(std::string_view change, DeckType type);
    void ChangeLastGameStatus(bool isWin);
    float GetWinProbability() const;
    void SwitchAdaptiveCurve(bool isWin);
    void ValidateSimpleLevel();
    void ChangeAdaptiveCurve(CurrentCurve targetCurve, std::string_view reason);

    pelk::Logger m_Logger;
    Levels m_Levels{"Levels"};
    Levels m_LevelsSimple{"LevelsSimple"};
    Levels m_LevelsMiddle{"LevelsMiddle"};
    Levels m_LevelsHard{"LevelsHard"};
    Decks m_GlobalDecks{"GlobalDeck"};
    Decks m_WinnableDecks{"WinnableDecks"};
    DeskUserData& m_DeskUserData;
    GameUserData& m_GameUserData;
    const RemoteConfigSettings& m_RemoteConfig;
    RemoteConfigDecksData m_Settings; // fixed on waking for the whole run
    LastGameDataWrapper m_LastGames;
};

} // namespace tavrin::cindra
