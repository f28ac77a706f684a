/*
 * Hands out deals and records which one is being played. A new deal settles the current id first
 * and then fetches the configuration, while a reload starts from the stored id. Both leave the
 * deal type in LastDeskType, which the completed and failed handlers later pass on, so a deal must
 * be fetched before its result is reported.
 */
#include "game/core/deals/deck_controller.h"

#include "game/core/deals/deck_data_manager.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "platform/core/logging/log_manager.h"

namespace tavrin::cindra {

DeckController::DeckController(DeckDataManager& dataManager, DeskUserData& deskUserData, GameUserData& gameUserData)
    : m_DataManager(dataManager), m_Logger(pelk::LogManager::ForChannel("DeckController")),
      m_GameUserData(gameUserData), m_DeskUserData(deskUserData) {}

DeckConfig DeckController::GetDeckConfig(DeckType type) {
    // Runs before the id is read below, since it can change the current id.
    if (type == DeckType::Levels)
        m_DataManager.ValidateDeckId();

    const bool isRandom =
        type == DeckType::Winnable || (type == DeckType::Levels && m_DataManager.GetCurrentDeckId(type) == NoDeckId);
    if (isRandom) {
        m_DataManager.SetCurrentDeckId(type, m_DataManager.GetRandomWinnableDeckId());
        m_Logger.Information("deck is random for {0} random id set to {1} ", type, m_DeskUserData.LastDeckId);
    }

    // A random id comes from the winnable set, so it must be looked up there even when levels were
    // asked for. LastDeckId is passed by reference, so an id outside the set is replaced in the
    // record too.
    DeckConfig deck = m_DataManager.GetDeskConfig(isRandom ? DeckType::Winnable : type, m_DeskUserData.LastDeckId);
    // Keeps the requested type: a levels deal that fell back to a random one is still booked as
    // Levels.
    m_GameUserData.LastDeskType = type;
    LogCurrentDeal("Start", type);
    return deck;
}

DeckConfig DeckController::LoadDeckConfig(DeckType type) {
    int deckId = m_DataManager.GetCurrentDeckId(type);
    DeckConfig deck = m_DataManager.GetDeskConfig(type, deckId);
    // GetDeskConfig may have replaced the local id, so it is written back to match the deal
    // returned.
    m_DataManager.SetCurrentDeckId(type, deckId);
    m_GameUserData.LastDeskType = type;
    LogCurrentDeal("Load", type);
    return deck;
}

void DeckController::HandleDeckCompleted() {
    m_DataManager.UpdateDeckLevel(m_GameUserData.LastDeskType);
}

void DeckController::HandleDeckFailed(bool changeSubLevel) {
    m_DataManager.UpdateDeckIndex(m_GameUserData.LastDeskType, changeSubLevel);
}

void DeckController::LogCurrentDeal(std::string_view action, DeckType type) const {
    if (type == DeckType::Winnable) {
        m_Logger.Information("{Action} winnable deck with id : {DeckId}", action, m_DeskUserData.LastDeckId);
        return;
    }
    m_Logger.Information("{Action} deck id : {DeckId}, deck level : {Level}, deck index : {Index}, deck type : {Type}",
                         action, m_DeskUserData.LastDeckId, m_DeskUserData.PlayerLevel, m_DeskUserData.PlayerSubLevel,
                         type);
}

} // namespace tavrin::cindra
