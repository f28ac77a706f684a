#pragma once

#include "game/core/rules/saved_form.h"

namespace tavrin::cindra {

struct GameUserData;

struct SavedGameParams {
    int Score = 0;
    int MovesCount = 0;
    float RoundTime = 0; ///< In seconds.
};

struct SavedGame {
    std::optional<hint::GameState> GameState;
    SavedGameParams Params;
};

/// Keeps the running game as texts in `GameUserData`. They reach the disk with the next save of the records.
/// Loading reports a damaged text and raises `hint::SavedFormError`.
class SaveGameManager {
public:
    explicit SaveGameManager(GameUserData& gameUserData) : m_UserData(gameUserData) {}

    /// A game in which no move has been made is not worth resuming, and does not count.
    bool HasSavedGame() const;

    void SaveGame(const hint::GameState& gameState, int score, float roundTime, int movesCount);
    void SaveUndoItems(std::span<const hint::UndoItem> undoItems);
    void SaveStartGame(const hint::GameState& gameState);

    /// Without a current position it gives the one that was dealt.
    SavedGame LoadGame() const;
    std::vector<hint::UndoItem> LoadUndoItems() const;

    /// Keeps the position that was dealt.
    void ClearGameProgress();
    void ClearSavedGame();

private:
    GameUserData& m_UserData;
};

} // namespace tavrin::cindra
