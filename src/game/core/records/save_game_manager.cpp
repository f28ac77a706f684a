/*
 * Keeps the running game in the user record as separate texts for the position, the score values
 * and the undo steps, and turns them back into objects. An empty text stands for "nothing kept",
 * which `HasSavedGame` and the clearing methods rely on. Each load passes its text through
 * `ReadOrReport`, which prints a failure and raises it again, so callers have to handle
 * `hint::SavedFormError`.
 */
#include "game/core/records/save_game_manager.h"

#include "game/core/records/game_user_data.h"
#include "game/core/records/record_format.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tavrin::cindra {
namespace {

std::string ToJson(const SavedGameParams& params) {
    // Printed as the float it is: widened to a double, 0.1 would grow a tail of digits.
    auto seconds = fmt::to_string(params.RoundTime);
    // A whole number prints without a fraction, so 12 becomes "12.0", while "1.5" and "1e+20" stay
    // as they are.
    if (seconds.find_first_of(".e") == std::string::npos)
        seconds += ".0";
    return fmt::format(R"({{"Score":{},"MovesCount":{},"RoundTime":{}}})", params.Score, params.MovesCount, seconds);
}

SavedGameParams ReadParams(std::string_view text) {
    // With exceptions off, text that is not JSON gives a discarded value, which the next check
    // refuses. Empty text gives null, which has no items, so the defaults stand.
    const auto json = text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() && !json.is_null())
        throw hint::SavedFormError("the score, moves and time are not a JSON object");

    SavedGameParams params;
    for (const auto& item : json.items()) {
        // Keys match in any letter case and unknown ones are ignored: {"score":5} sets Score, but
        // {"Score":"5"} raises the error because a quoted value is no number.
        const auto read = [&, &value = item.value()](std::string_view member, auto& field) {
            if (record_format::IsWord(item.key(), member) &&
                !(value.is_number() && record_format::Parse(value.dump(), field)))
                throw hint::SavedFormError(fmt::format("{} is not a number in range", member));
        };
        read("Score", params.Score);
        read("MovesCount", params.MovesCount);
        read("RoundTime", params.RoundTime);
    }
    return params;
}

auto ReadOrReport(auto read, std::string_view text) {
    try {
        return read(text);
    } catch (const hint::SavedFormError& error) {
        std::puts(fmt::format("The saved game cannot be read: {}", error.what()).c_str());
        throw;
    }
}

} // namespace

bool SaveGameManager::HasSavedGame() const {
    return !m_UserData.GameState.empty() && !m_UserData.SavedGameParams.empty() && !m_UserData.UndoItems.empty();
}

void SaveGameManager::SaveGame(const hint::GameState& gameState, int score, float roundTime, int movesCount) {
    m_UserData.GameState = hint::ToJson(gameState);
    m_UserData.SavedGameParams = ToJson({.Score = score, .MovesCount = movesCount, .RoundTime = roundTime});
}

void SaveGameManager::SaveUndoItems(std::span<const hint::UndoItem> undoItems) {
    // No steps are kept as an empty text, not as an empty JSON list, since that is how
    // `HasSavedGame` tells that no move was made.
    m_UserData.UndoItems = undoItems.empty() ? "" : hint::ToJson(undoItems);
}

void SaveGameManager::SaveStartGame(const hint::GameState& gameState) {
    m_UserData.GameStartState = hint::ToJson(gameState);
}

SavedGame SaveGameManager::LoadGame() const {
    SavedGame game;
    game.Params = ReadOrReport(ReadParams, m_UserData.SavedGameParams);
    game.GameState = ReadOrReport(hint::ReadGameState, m_UserData.GameState);
    // Reached only when the read succeeds but gives no position. A damaged current position has
    // already raised its error and does not fall back to the dealt one.
    if (!game.GameState)
        game.GameState = ReadOrReport(hint::ReadGameState, m_UserData.GameStartState);
    return game;
}

std::vector<hint::UndoItem> SaveGameManager::LoadUndoItems() const {
    return ReadOrReport(hint::ReadUndoItems, m_UserData.UndoItems);
}

void SaveGameManager::ClearGameProgress() {
    m_UserData.GameState.clear();
    m_UserData.SavedGameParams.clear();
    m_UserData.UndoItems.clear();
}

void SaveGameManager::ClearSavedGame() {
    ClearGameProgress();
    m_UserData.GameStartState.clear();
}

} // namespace tavrin::cindra
