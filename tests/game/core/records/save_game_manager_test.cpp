/*
 * Checks that a game in progress can be kept as texts inside GameUserData and resumed from them.
 * The fixture's constructor saves the starting deal, the position after one move and the list of
 * undo items; the tests then read these back, clear them or damage them. LoadGame prefers the
 * current position and falls back to the starting deal.
 */
#include "game/core/records/game_user_data.h"
#include "game/core/records/save_game_manager.h"

#include <gtest/gtest.h>

namespace tavrin::cindra {
namespace {

hint::GameState Deal() {
    DeckConfig deck;
    for (int card = 0; card < CardsInDeck; ++card)
        deck.Cards.push_back(ToCardConfig(static_cast<CardType>(card)));
    return {deck, 3};
}

struct SaveGame : testing::Test {
    SaveGame() {
        // The stock move in `Moves` was taken from the position before this call, as an undo item
        // needs it.
        Position.MakeMove(Moves.front().Move);
        Manager.SaveStartGame(Deal());
        Manager.SaveGame(Position, -20, 60, 1);
        Manager.SaveUndoItems(Moves);
    }

    // Must stay above `Moves`, whose initializer asks this position for its stock move.
    hint::GameState Position = Deal();
    std::vector<hint::UndoItem> Moves{{Position.GetTurnStockMove(), -20}};
    GameUserData Data;
    SaveGameManager Manager{Data};
};

TEST_F(SaveGame, SurvivesTheRecordFile) {
    EXPECT_EQ(Data.SavedGameParams, R"({"Score":-20,"MovesCount":1,"RoundTime":60.0})");
    Manager.SaveGame(Position, 15, 83.1F, 4);
    EXPECT_EQ(Data.SavedGameParams, R"({"Score":15,"MovesCount":4,"RoundTime":83.1})");

    GameUserData read;
    // Passes through the record's line form too, so the commas inside the JSON texts have to
    // survive it.
    read.Load(Data.Save());
    const SaveGameManager next(read);
    ASSERT_TRUE(next.HasSavedGame());
    const auto [position, params] = next.LoadGame();
    EXPECT_EQ(position, Position);
    EXPECT_EQ(std::tuple(params.Score, params.MovesCount, params.RoundTime), std::tuple(15, 4, 83.1F));
    EXPECT_EQ(next.LoadUndoItems(), Moves);
}

TEST_F(SaveGame, AGameWithoutAMoveIsNotResumed) {
    // The position is still stored here; the empty undo list alone makes HasSavedGame false.
    Manager.SaveUndoItems({});
    EXPECT_FALSE(Manager.HasSavedGame());
    EXPECT_TRUE(Manager.LoadUndoItems().empty());
}

TEST_F(SaveGame, FallsBackToTheDealUntilThatIsClearedToo) {
    Data.GameState = "null";
    EXPECT_EQ(Manager.LoadGame().GameState, Deal());
    // Drops the progress, so the score of -20 reads as 0, but keeps the starting deal.
    // ClearSavedGame removes that as well.
    Manager.ClearGameProgress();
    EXPECT_EQ(Manager.LoadGame().GameState, Deal());
    EXPECT_EQ(Manager.LoadGame().Params.Score, 0);
    Manager.ClearSavedGame();
    EXPECT_FALSE(Manager.LoadGame().GameState);
}

TEST_F(SaveGame, DamagedTextsAreUnreadable) {
    // In turn: an object that is not closed, an array in place of an object, a text where a number
    // belongs, and a number far beyond int.
    for (const char* params : {R"({"Score":1)", "[]", R"({"Score":"1"})", R"({"Score":1e30})"}) {
        Data.SavedGameParams = params;
        EXPECT_THROW(Manager.LoadGame(), hint::SavedFormError) << params;
    }
    Data.SavedGameParams = "{}";
    Data.GameState = R"({"CardsLocation":{},"ClickCardsStep":1})";
    EXPECT_THROW(Manager.LoadGame(), hint::SavedFormError);
    Data.UndoItems.pop_back();
    EXPECT_THROW(Manager.LoadUndoItems(), hint::SavedFormError);
}

} // namespace
} // namespace tavrin::cindra
