/*
 * Sets up the deal supply on waking and gives access to the current deal's level, index and id.
 * These three live in DeskUserData and not in the manager, so a change shows at once to others
 * that hold the same record. Settings and past results are copied into members on waking and
 * partly written back to GameUserData.
 */
#include "game/core/deals/deck_data_manager.h"

#include "engine/settings.h"
#include "game/core/deals/deals_log.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "platform/core/environment/env_conf.h"

namespace tavrin::cindra {
namespace {

std::string DealsHost() {
    // A host in the local settings wins; the environment's ServerUrl serves only when that is
    // empty.
    const std::string host = Settings::Instance().Get("deals", "host");
    return host.empty() ? pelk::EnvConf::GetValue("ServerUrl") : host;
}

} // namespace

DeckDataManager::DeckDataManager(DeskUserData& deskUserData, GameUserData& gameUserData,
                                 const RemoteConfigSettings& remoteConfig)
    : m_Logger(DealsLog().ForContext(typeid(DeckDataManager))), m_DeskUserData(deskUserData),
      m_GameUserData(gameUserData), m_RemoteConfig(remoteConfig) {}

void DeckDataManager::Awake() {
    // InitData replaces m_Settings as a whole, so steps that read the settings must come after it.
    InitData();
    InitLastGames();
    LoadAllData();
    FillSets();
}

void DeckDataManager::InitData() {
    if (const auto remote = RemoteConfigDecksData::FromJson(m_RemoteConfig.DeckData)) {
        m_Settings = *remote;
        m_Logger.Information("deck data from remote config. ConfigId = {ConfigId}", m_Settings.ConfigId);
    } else {
        // Empty remote data is an ordinary case and falls back without a warning; only text that
        // fails to parse is reported.
        if (!m_RemoteConfig.DeckData.empty())
            m_Logger.Warning("The remote deck data cannot be read");
        m_Settings = RemoteConfigDecksData::BuiltIn(DealsHost());
        m_Logger.Information("use local data");
    }
    m_GameUserData.DeckDataConfigId = m_Settings.ConfigId;
}

void DeckDataManager::InitLastGames() {
    // A reference into the user data, so the assignment at the end rewrites the stored text.
    // Unreadable text is thereby replaced with the JSON of an empty history.
    std::string& stored = m_GameUserData.LastGameDataWrapper;
    const auto lastGames = LastGameDataWrapper::FromJson(stored);
    if (!lastGames && !stored.empty())
        m_Logger.Warning("The results of the last games cannot be read");
    m_LastGames = lastGames.value_or(LastGameDataWrapper());
    stored = m_LastGames.ToJson();
}

int DeckDataManager::GetCurrentDeckLevel(DeckType) const {
    return m_DeskUserData.PlayerLevel;
}

void DeckDataManager::SetCurrentLevel(int level) {
    m_DeskUserData.PlayerLevel = level;
}

int DeckDataManager::GetCurrentDeckIndex(DeckType) const {
    return m_DeskUserData.PlayerSubLevel;
}

void DeckDataManager::SetCurrentIndex(int index) {
    m_DeskUserData.PlayerSubLevel = index;
}

int DeckDataManager::GetCurrentDeckId(DeckType) const {
    return m_DeskUserData.LastDeckId;
}

void DeckDataManager::SetCurrentDeckId(DeckType, int deckId) {
    m_DeskUserData.LastDeckId = deckId;
}

void DeckDataManager::ClearDeckInfo() {
    SetCurrentLevel(0);
    SetCurrentIndex(0);
    // Level and index count from 0, so (0, 0) is the first deal. The id is derived again here to
    // agree with the two values just reset.
    SetCurrentDeckId(DeckType::Levels, m_Levels.GetDeckId(0, 0));
}

// The id goes in and out: callers should keep the value it has after the call, as it names the
// deal actually returned.
DeckConfig DeckDataManager::GetDeskConfig(DeckType type, int& deckId) {
    return GetDeskData(type).GetDeskConfig(deckId);
}

int DeckDataManager::GetRandomDeckId(DeckType type) {
    // Only the id written through the reference matters here; the configuration that comes with it
    // is discarded, and a caller fetches it again by id.
    int deckId = NoDeckId;
    GetDeskData(type).GetRandomDeskConfig(deckId);
    return deckId;
}

} // namespace tavrin::cindra
