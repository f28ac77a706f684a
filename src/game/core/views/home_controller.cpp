/*
 * Checks the last move in the shared game data each time the pile reports OnMoved, and signals the
 * sparkle if the card came from elsewhere.
 */
#include "game/core/views/home_controller.h"

#include "game/core/records/game_user_data.h"

namespace tavrin::cindra {

HomeController::HomeController(hint::CardsContainer container, QQuickItem& table, QSizeF cardSize,
                               const GameUserData& gameUserData)
    : CardsContainerController(container, table, cardSize), m_GameUserData(gameUserData) {
    CreateLooks("ace");
    connect(this, &HomeController::OnMoved, this, &HomeController::PlayEffect);
}

void HomeController::PlayEffect() {
    // LastMove may hold nothing, so it is tested before its key is read.
    const auto& move = m_GameUserData.LastMove;
    if (move && !m_GameUserData.AutoComplete && HasGrown() && !IsHomeContainer(move->ActionCardContainerKey))
        emit homePut();
}

} // namespace tavrin::cindra
