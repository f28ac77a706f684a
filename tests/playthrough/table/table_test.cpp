/*
 * Plays whole games on a fixed deal through the real table and checks the score row, the saved
 * position and the finish. The deal files are written before the launch, so the same taps always
 * meet the same cards and the scores can be given as plain numbers.
 */
#include "game/core/table/driver/table_driver.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/table_view.h"
#include "playthrough/support/playthrough.h"

namespace tavrin::cindra {
namespace {

using enum CardType;

class AtTheTable : public test::Playthrough {
protected:
    AtTheTable() { test::WriteDealFiles(Paths(), test::ReversedDeal()); }

    test::TableDriver Open() {
        LaunchToGame();
        test::TableDriver player(*this, Get<SolitaireLogic>(), Get<TableView>());
        player.WaitForCards();
        return player;
    }

    void ExpectScoreRow(const char* score, const char* moves) {
        // Gives the score row time to catch up with the table before its text is read.
        Step(600ms);
        EXPECT_EQ(TextOf("hud/score"), score);
        EXPECT_EQ(TextOf("hud/moves"), moves);
    }
};

TEST_F(AtTheTable, AGameSurvivesClosingTheWindow) {
    auto player = Open();
    for (const CardType card : {HA, C2, CA, C2, DK})
        player.TapCard(card);
    ExpectScoreRow("40", "5");
    Tap("hud/undo");
    Step(3s);
    const hint::GameState position = Get<SolitaireLogic>().GameState();
    const std::string time = TextOf("hud/time");
    Close();

    Open();
    EXPECT_TRUE(Get<SolitaireLogic>().GameState() == position);
    // Undoing counts as a move: five taps and one undo make 6, and the second undo makes 7.
    ExpectScoreRow("40", "6");
    Step(1s);
    EXPECT_GT(TextOf("hud/time"), time);
    Screenshot("game-resumed");
    // The undo works on a move of the earlier run, so the history has to be saved along with the
    // position.
    Tap("hud/undo");
    ExpectScoreRow("20", "7");
}

TEST_F(AtTheTable, TheFinishButtonPlaysTheRestAndWins) {
    auto player = Open();
    player.PlayUntilFinishable();
    ExpectScoreRow("955", "95");
    Screenshot("game-finishable");
    Tap("hud/finish");
    WaitFor("winAnimation");
    Step(3s);
    Screenshot("game-won");
    // The button plays the remaining moves as ordinary turns: 34 more after the 95, bringing 430
    // points on top of 955.
    EXPECT_EQ(Get<SolitaireLogic>().TurnCount(), 129);
    EXPECT_EQ(Get<SolitaireLogic>().ScoreCount(), 1385);
    EXPECT_FALSE(IsShown("hud/finish"));
}

} // namespace
} // namespace tavrin::cindra
