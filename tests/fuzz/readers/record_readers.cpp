#include "game/core/records/ads_data.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/date_time_data.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/records/record_format.h"
#include "game/core/records/save_game_manager.h"
#include "game/core/records/user_data.h"
#include "game/core/rules/hint_manager.h"
#include "readers.h"

#include <algorithm>
#include <bitset>

namespace tavrin::cindra::fuzz {
namespace {

// What a record loads, it must write back so that the next start reads the same.
template <class Record>
void ReadAndWriteBack(std::span<const std::string> lines) {
    Record first;
    first.Load(lines);
    const auto written = first.Save();
    Record second;
    second.Load(written);
    Expect(second.Save() == written, "a record reads back what it wrote of a loaded file");
}

void ExpectWholeDeck(const hint::GameState& state) {
    std::bitset<CardsInDeck> seen;
    std::size_t count = 0;
    for (const auto key : hint::GameState::GetCardContainerKeys())
        for (const auto& card : state.GetCardsContainer(key)) {
            const auto bit = static_cast<std::size_t>(card.CardType);
            Expect(bit < seen.size() && !seen[bit], "each card lies once");
            seen.set(bit);
            ++count;
        }
    Expect(count == seen.size(), "the table holds 52 cards");
}

} // namespace

void ReadRecordFile(std::string_view bytes) {
    RequireServices();
    const auto lines = record_format::SplitLines(bytes);
    ReadAndWriteBack<DealOneUserData>(lines);
    ReadAndWriteBack<DealThreeUserData>(lines);
    ReadAndWriteBack<AdsData>(lines);
    ReadAndWriteBack<DateTimeData>(lines);
    ReadAndWriteBack<DailyChallengeGameData>(lines);
    ReadAndWriteBack<OptionsGameData>(lines);
    ReadAndWriteBack<GameUserData>(lines);
    ReadAndWriteBack<DeskUserData>(lines);
}

// The pieces are the position, the score, moves and time, the moves that can be undone, and the dealt position.
void ReadSavedGame(std::string_view bytes) {
    const auto pieces = Pieces(bytes);
    const auto piece = [&](std::size_t index) { return std::string(index < pieces.size() ? pieces[index] : ""); };
    GameUserData records;
    records.GameState = piece(0);
    records.SavedGameParams = piece(1);
    records.UndoItems = piece(2);
    records.GameStartState = piece(3);

    const SaveGameManager manager(records);
    SavedGame game;
    std::vector<hint::UndoItem> undoItems;
    try {
        game = manager.LoadGame();
        undoItems = manager.LoadUndoItems();
    } catch (const hint::SavedFormError&) {
        return;
    }
    if (!game.GameState)
        return;

    // The game goes on from there: it looks for moves, and the player may take back every saved one.
    hint::GameState state = *game.GameState;
    ExpectWholeDeck(state);
    for (const auto& move : hint::HintManager::GetValidMoves(state, true)) {
        hint::GameState trial = state;
        trial.MakeMove(move);
        ExpectWholeDeck(trial);
    }
    // Reversed in place: clang 14, which builds the fuzzers, cannot iterate a reverse view over GCC 12's ranges.
    std::ranges::reverse(undoItems);
    for (const auto& item : undoItems) {
        state.UndoMove(item.Move);
        ExpectWholeDeck(state);
    }
    hint::HintManager::GetValidMoves(state, true);
}

} // namespace tavrin::cindra::fuzz
