#include "game/core/table/autocomplete_handler.h"

#include "engine/wait.h"
#include "game/core/records/game_user_data.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/card.h"
#include "game/core/views/table_view.h"

namespace tavrin::cindra {

AutocompleteHandler::AutocompleteHandler(SolitaireLogic& logic, TableView& table, GameUserData& gameUserData)
    : m_Logic(logic), m_Table(table), m_GameUserData(gameUserData) {
    // The deal may be declared won, or be replaced, from elsewhere: a deal that starts, as an offer reached from code
    // may start one, ends the finish before its next move, which would be looked for among the new deal's.
    const auto abandon = [this] {
        m_Routine.Stop();
        m_BlockingScreen.SetVisible(false);
    };
    connect(&logic, &ICardGameCore::OnGameFinish, this, abandon);
    connect(&logic, &ICardGameCore::OnDeal, this, abandon);
    connect(&logic, &ICardGameCore::OnNewGame, this, abandon);
}

void AutocompleteHandler::AutoComplete() {
    if (!m_Logic.AcceptsInput() || m_Routine.IsRunning())
        return;
    m_Logic.SaveGame();
    m_BlockingScreen.SetVisible(true);
    m_Routine = PlayMoves();
}

Task<> AutocompleteHandler::PlayMoves() {
    std::optional<hint::Move> lastMove;
    while (!m_Logic.IsGameComplete()) {
        // Set before every move, since losing the focus clears it.
        m_GameUserData.AutoComplete = true;
        co_await NextFrame();
        if (m_Logic.IsNoHints()) {
            End();
            m_Logic.Hint();
            co_return;
        }
        if (lastMove && IsDeckContainer(lastMove->Target))
            lastMove.reset();
        co_await NextFrame();

        // The best useful move but the last one played; where that leaves none, the first of the list, such as a card
        // that has just left its foundation. With neither, the next round looks at the moves again.
        std::optional<hint::Move> move = m_Logic.GetMove(0, lastMove);
        if (!move && !m_Logic.PossibleMoves().empty())
            move = m_Logic.PossibleMoves().front();
        if (!move) {
            lastMove.reset();
            continue;
        }
        lastMove = move;
        Play(*lastMove);
        co_await WaitForSignal(&m_Logic, &SolitaireLogic::OnCardMoved);
    }
    End();
    m_Logic.CheatWining();
}

void AutocompleteHandler::Play(const hint::Move& move) {
    if (IsDeckContainer(move.Target))
        m_Logic.TurnStock();
    else
        m_Table.GetCard(move.ActionCard->CardType).Touch().Click();
}

void AutocompleteHandler::End() {
    m_GameUserData.AutoComplete = false;
    m_BlockingScreen.SetVisible(false);
}

} // namespace tavrin::cindra
