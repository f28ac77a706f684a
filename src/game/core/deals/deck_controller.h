#pragma once

#include "game/core/records/deck_type.h"
#include "game/core/rules/deck_config.h"
#include "platform/core/logging/logger.h"

namespace tavrin::cindra {

class DeckDataManager;
struct DeskUserData;
struct GameUserData;

struct DeckControllerConfig {
    int WinShift = -5;
    int LoseShift = 15;
};

/// What the table asks for levels deals and winnable deals, and tells how they ended.
class DeckController {
public:
    DeckController(DeckDataManager& dataManager, DeskUserData& deskUserData, GameUserData& gameUserData);

    /// A new deal, which becomes the current one.
    DeckConfig GetDeckConfig(DeckType type);
    /// The current deal again.
    DeckConfig LoadDeckConfig(DeckType type);

    void HandleDeckCompleted();
    /// The player left the current deal for another. With `changeSubLevel` that counts as a lost attempt.
    void HandleDeckFailed(bool changeSubLevel);

private:
    void LogCurrentDeal(std::string_view action, DeckType type) const;

    DeckDataManager& m_DataManager;
    pelk::Logger m_Logger;
    GameUserData& m_GameUserData;
    DeskUserData& m_DeskUserData;
};

} // namespace tavrin::cindra
